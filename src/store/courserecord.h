#pragma once
// One course of the course library: a Courses row as it is stored.
//   uRating      the organiser's own rating 1 to 5 (the rating pop-up's index + 1)
//   tees[i]      tee position i + 1: its colour as stored (myCourse::colorSlotToText), the 18 pars
//                and the 18 handicap ranks as comma lists, the course rating and the slope

#include <QString>
#include <QtGlobal>
#include <array>

struct CourseTeeRecord
{
    QString color;
    QString pars;
    QString ranks;
    double rating = 0.0;
    qint64 slope = 0;

    bool operator==(const CourseTeeRecord &) const = default;
};

struct CourseRecord
{
    qint64 id = 0;   // CourseID; 0 while not stored
    QString name;
    QString street;
    QString city;
    QString state;
    QString zip;
    QString webSite;
    QString phoneNo;
    qint64 uRating = 1;
    std::array<CourseTeeRecord, 5> tees;
    QString notes;   // CrsNotes

    bool operator==(const CourseRecord &) const = default;
};
