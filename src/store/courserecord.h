#pragma once
// One course of the course library: a Courses row as it is stored.
//   uRating      the organiser's own rating 1 to 5 (the rating pop-up's index + 1)
//   tees[i]      tee position i + 1: its colour as stored (myCourse::colorSlotToText), the 18 pars
//                and the 18 handicap ranks as comma lists, the course rating and the slope
//
// The rating and the slope keep the value exactly as the row holds it (a number, a text, or
// nothing at all), so that a course is shown as it is stored: a tee without a rating shows an
// empty cell, not "0". ratingValue() / slopeValue() read them as numbers.

#include "app/globals2.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <array>

struct CourseTeeRecord
{
    QString color;
    QString pars;
    QString ranks;
    QVariant rating = 0.0;
    QVariant slope = qint64(0);

    // The number the stored value begins with (0 for nothing, or for a text that is no number).
    double ratingValue() const { return numberOf(rating); }
    // The slope cut toward zero to a whole number.
    qint64 slopeValue() const
    {
        const int type = slope.typeId();
        if (type == QMetaType::LongLong || type == QMetaType::Int)
            return slope.toLongLong();
        return Globals2::gWholeNumber(numberOf(slope));
    }
    static double numberOf(const QVariant &v)
    {
        switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::LongLong:
        case QMetaType::Int:
            return v.toDouble();
        default:
            return Globals2::gItemValue(v.toString());
        }
    }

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
