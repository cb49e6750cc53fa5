/*
 * Reads courses from the course database and score rows from the league database, reduces each
 * GrossScores value to a round total, and turns totals into list cells and histogram counts. On a
 * closed database or a failed query each reader returns an empty result ("0", an empty list or
 * nullopt). Only the first failure is kept in the caller's QSqlError. The overloads without a
 * database argument use DBCtrl::CourseData or DBCtrl::VextData.
 */
#include "courses/coursecomparestats.h"

#include "app/globals2.h"
#include "store/dbctrl.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <algorithm>

namespace {

// First error wins: an error already kept is not overwritten, and a null pointer is ignored.
void keepError(QSqlError *error, const QSqlQuery &q)
{
    if (error && !error->isValid())
        *error = q.lastError();
}

} // namespace

qint64 CourseCompareStats::roundTotal(const QString &grossScores)
{
    return Globals2::gParseTotsOfCSVArray(grossScores);
}

qint64 CourseCompareStats::coursePar(const QString &teePars3, const QString &teePars2)
{
    const qint64 par = Globals2::gParseTotsOfCSVArray(teePars3);
    // A TeePars3 total of 0 falls back to TeePars2.
    return par != 0 ? par : Globals2::gParseTotsOfCSVArray(teePars2);
}

QList<CourseCompareStats::CourseRow> CourseCompareStats::courses(const QSqlDatabase &courseDb, QSqlError *error)
{
    QList<CourseRow> out;
    // A closed database gives an empty list and sets no error.
    if (!courseDb.isOpen())
        return out;
    QSqlQuery q(courseDb);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM Courses"))) {
        keepError(error, q);
        return out;
    }
    while (q.next()) {
        CourseRow r;
        r.courseID = q.value(QStringLiteral("CourseID")).toLongLong();
        r.name = q.value(QStringLiteral("Name")).toString();
        r.userRating = q.value(QStringLiteral("URating")).toString();
        r.par = QString::number(coursePar(q.value(QStringLiteral("TeePars3")).toString(),
                                          q.value(QStringLiteral("TeePars2")).toString()));
        out << r;
    }
    return out;
}

QString CourseCompareStats::totEvents(const QSqlDatabase &leagueDb, qint64 courseID, QSqlError *error)
{
    if (!leagueDb.isOpen())
        return QStringLiteral("0");
    QSqlQuery q(leagueDb);
    q.setForwardOnly(true);
    // DISTINCT EvID counts events, not score rows: three players in one event count 1.
    if (!q.prepare(QStringLiteral("SELECT COUNT(DISTINCT EvID) FROM PersScores WHERE plCourseID = ?"))) {
        keepError(error, q);
        return QStringLiteral("0");
    }
    q.addBindValue(courseID);
    if (!q.exec()) {
        keepError(error, q);
        return QStringLiteral("0");
    }
    // No result row gives "0".
    if (!q.next())
        return QStringLiteral("0");
    return QString::number(q.value(0).toLongLong());
}

std::optional<QList<qint64>> CourseCompareStats::scoresByCourse(const QSqlDatabase &leagueDb, qint64 courseID,
                                                                 QSqlError *error)
{
    if (!leagueDb.isOpen())
        return std::nullopt;
    QSqlQuery q(leagueDb);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT GrossScores FROM PersScores WHERE plCourseID = ?"))) {
        keepError(error, q);
        return std::nullopt;
    }
    q.addBindValue(courseID);
    if (!q.exec()) {
        keepError(error, q);
        return std::nullopt;
    }
    // Tells "no rows at all" (nullopt) apart from "rows, but none qualifying" (empty list), which
    // summarize shows as "---".
    bool anyRow = false;
    QList<qint64> totals;
    while (q.next()) {
        anyRow = true;
        const qint64 t = roundTotal(q.value(0).toString());
        if (isQualifying(t))
            totals << t;
    }
    if (!anyRow)
        return std::nullopt;
    return totals;
}

CourseCompareStats::Summary CourseCompareStats::summarize(const std::optional<QList<qint64>> &scores)
{
    Summary s;
    if (!scores)
        return s;
    if (scores->isEmpty()) {
        s.low = s.high = s.avg = QStringLiteral("---");
        return s;
    }
    qint64 low = scores->first(), high = scores->first(), sum = 0;
    for (qint64 t : *scores) {
        low = std::min(low, t);
        high = std::max(high, t);
        sum += t;
    }
    s.low = QString::number(low);
    s.high = QString::number(high);
    // Example: totals 80, 85 and 91 sum to 256, and 256 / 3 = 85.33… is passed with 1.
    s.avg = Globals2::gCalcDblToNPlaces(double(sum) / double(scores->size()), 1);
    return s;
}

bool CourseCompareStats::fillDrawScores(const std::optional<QList<qint64>> &scores, QList<qint64> &drawScores)
{
    if (!scores)
        return false;
    // A list of the wrong size is replaced by kSlots zeros; slots that are already the right size
    // are not cleared here.
    if (drawScores.size() != kSlots)
        drawScores = QList<qint64>(kSlots, 0);
    QList<qint64> sorted = *scores;
    std::sort(sorted.begin(), sorted.end());
    // Counts each run of equal totals in the sorted list. For [72, 72, 75], slot 72 - kFirstTotal
    // gets 2 and slot 75 - kFirstTotal gets 1. Totals outside the slots are dropped.
    for (qsizetype i = 0; i < sorted.size();) {
        qsizetype j = i;
        while (j < sorted.size() && sorted.at(j) == sorted.at(i))
            ++j;
        const qint64 slot = sorted.at(i) - kFirstTotal;
        if (slot >= 0 && slot < kSlots)
            drawScores[slot] = j - i;
        i = j;
    }
    // True even for an empty list, so the caller still repaints.
    return true;
}

QList<CourseCompareStats::CourseRow> CourseCompareStats::courses(QSqlError *error)
{
    return courses(DBCtrl::CourseData(), error);
}

QString CourseCompareStats::totEvents(qint64 courseID, QSqlError *error)
{
    return totEvents(DBCtrl::VextData(), courseID, error);
}

std::optional<QList<qint64>> CourseCompareStats::scoresByCourse(qint64 courseID, QSqlError *error)
{
    return scoresByCourse(DBCtrl::VextData(), courseID, error);
}
