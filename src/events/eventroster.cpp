/*
 * Reads roster and course facts for the event window: golfers filtered from GolferStore's list,
 * each golfer's tee preferences and index from PersData, and one course's five tee slopes. Each
 * reader has a second form that uses the open league or course library through DBCtrl, and
 * courseHandicap joins slopes and HdcpInfo through CourseHandicap.
 */
#include "events/eventroster.h"

#include "events/eventtexts.h"
#include "store/dbctrl.h"
#include "store/golferstore.h"

#include <QSqlQuery>
#include <QVariant>

namespace EventRoster {

namespace {
void setError(QSqlError *error, const QSqlError &e)
{
    if (error)
        *error = e;
}
} // namespace

QList<Golfer> golfers(const QSqlDatabase &league, const QString &team, const QSet<qint64> &exclude, QSqlError *error)
{
    QList<Golfer> out;
    for (const GolferStore::ListEntry &g : GolferStore(league).list(team, error))
        if (!exclude.contains(g.id))
            out.append({g.id, g.firstName + u' ' + g.lastName});
    return out;
}

QHash<qint64, HdcpInfo> hdcpInfo(const QSqlDatabase &league, QSqlError *error)
{
    QHash<qint64, HdcpInfo> out;
    QSqlQuery q(league);
    q.setForwardOnly(true);
    // On a failed query the error goes to `error` and the map comes back empty.
    if (!q.exec(QStringLiteral("SELECT GolferID, TeePref1, TeePref2, HdcpIndex FROM PersData"))) {
        setError(error, q.lastError());
        return out;
    }
    // QHash::insert replaces, so a GolferID seen twice keeps its last row.
    while (q.next())
        out.insert(q.value(0).toLongLong(), {q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toDouble()});
    return out;
}

QList<qint64> courseSlopes(const QSqlDatabase &courses, const QString &courseID)
{
    bool ok = false;
    // A course id that is not a whole number after trimming, or a closed library, gives no slopes
    // and reports no error.
    const qint64 id = courseID.trimmed().toLongLong(&ok);
    if (!ok || !courses.isOpen())
        return {};
    QSqlQuery q(courses);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT TeeSlope1, TeeSlope2, TeeSlope3, TeeSlope4, TeeSlope5 FROM Courses "
                             "WHERE CourseID = ?"));
    q.addBindValue(id);
    // No matching course row also gives an empty list.
    if (!q.exec() || !q.next())
        return {};
    QList<qint64> slopes;
    for (int i = 0; i < 5; ++i)
        slopes << q.value(i).toLongLong();
    return slopes;
}

QList<Golfer> golfers(const QString &team, const QSet<qint64> &exclude, QSqlError *error)
{
    return golfers(DBCtrl::VextData(), team, exclude, error);
}

QHash<qint64, HdcpInfo> hdcpInfo(QSqlError *error) { return hdcpInfo(DBCtrl::VextData(), error); }

QList<qint64> courseSlopes(const QString &courseID) { return courseSlopes(DBCtrl::CourseData(), courseID); }

QString courseHandicap(const QList<qint64> &slopes, const CourseHandicap::TeesWithPars &withPars,
                       const QHash<qint64, HdcpInfo> &info, qint64 golferID)
{
    // QHash::value gives a default HdcpInfo, tee slot 0 and index 0, for a golfer missing from
    // `info`.
    const HdcpInfo g = info.value(golferID);
    return CourseHandicap::forPreferences(slopes, withPars, g.teePref1, g.teePref2, g.index);
}

} // namespace EventRoster
