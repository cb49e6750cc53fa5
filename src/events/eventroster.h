#pragma once
// What the event window reads of the roster and of the event's course: the golfers a participant
// list offers, the tee preferences and indexes behind their course handicaps, and the course's
// slopes. Every value is bound; nothing prompts. The forms without a connection read the open
// league (DBCtrl::VextData()) and the course library (DBCtrl::CourseData()).

#include "grouping/coursehandicap.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace EventRoster {

struct Golfer
{
    qint64 golferID = 0;
    QString name;   // FName + " " + LName
    bool operator==(const Golfer &) const = default;
};

// The golfers of the league (team "": everybody; otherwise those whose UDef1 is `team`), in
// the order the database keeps them, leaving out the ids in `exclude`.
QList<Golfer> golfers(const QSqlDatabase &league, const QString &team, const QSet<qint64> &exclude = {},
                      QSqlError *error = nullptr);
QList<Golfer> golfers(const QString &team, const QSet<qint64> &exclude = {}, QSqlError *error = nullptr);

struct HdcpInfo
{
    qint64 teePref1 = 0;   // tee slots 0 to 4
    qint64 teePref2 = 0;
    double index = 0;
};
// Tee preferences and handicap index of every golfer, read in one pass.
QHash<qint64, HdcpInfo> hdcpInfo(const QSqlDatabase &league, QSqlError *error = nullptr);
QHash<qint64, HdcpInfo> hdcpInfo(QSqlError *error = nullptr);

// The slopes of the course's five tees (slots 0 to 4); empty when the course is not found.
QList<qint64> courseSlopes(const QSqlDatabase &courses, const QString &courseID);
QList<qint64> courseSlopes(const QString &courseID);

// The course handicap text of one golfer on a course with `slopes` whose tees `withPars` have
// pars (CourseHandicap::forPreferences; a golfer missing from `info` reads tee slot 0, index 0).
QString courseHandicap(const QList<qint64> &slopes, const CourseHandicap::TeesWithPars &withPars,
                       const QHash<qint64, HdcpInfo> &info, qint64 golferID);

} // namespace EventRoster
