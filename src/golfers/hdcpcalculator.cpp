/*
 * Computes and stores a golfer's handicap index. The calculation runs differentialOf, then
 * usedDifferentials, then indexFromStored: the newest stored texts are filtered to numbers and
 * sorted ascending, and the lowest few are averaged. newestStored and newestStoredOf fetch those
 * texts from PersScores. calcNewIndex joins the read to the calculation and passes a non-empty
 * index to saveNewHdcp, which writes it through GolferStore and turns a failure into a stop
 * notice.
 */
#include "golfers/hdcpcalculator.h"

#include "app/globals2.h"
#include "store/dbctrl.h"
#include "store/golferstore.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {
// Caps both the SQL LIMIT and the rows walked in memory.
constexpr int kNewestRows = 20;
}

// For example, 5 differentials use the lowest 1, 8 use 2, 12 use 5, and 20 use 10.
int HdcpCalculator::numScoresToUse(int count)
{
    if (count < 7)
        return 1;
    if (count < 9)
        return 2;
    if (count < 11)
        return 3;
    if (count < 13)
        return 5;
    if (count < 15)
        return 6;
    if (count < 17)
        return 8;
    if (count < 20)
        return 9;
    return 10;
}

int HdcpCalculator::calcNumScoresToUse(int count) const { return numScoresToUse(count); }

std::optional<double> HdcpCalculator::differentialOf(const QString &stored)
{
    // Accepts "-12", "12." and ".5" after trimming, but not "+3", "1e2" or "12 x". Only the exact
    // text "0" is dropped, so "0.0" counts as a differential of 0.
    static const QRegularExpression number(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = stored.trimmed();
    if (t.isEmpty() || t == QLatin1String("0") || !number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

HdcpCalculator::UsedDifferentials HdcpCalculator::usedDifferentials(const QStringList &newestFirst, int minScores)
{
    UsedDifferentials out;
    // Rows, not values, count toward the 20: a skipped row still uses up a slot.
    for (int row = 0; row < newestFirst.size() && row < kNewestRows; ++row) {
        if (const auto v = differentialOf(newestFirst.at(row)))
            out.values << *v;
    }
    std::sort(out.values.begin(), out.values.end());
    const int count = int(out.values.size());
    // used stays 0 with no values at all, even when minScores is 0 or less.
    if (count > 0 && count >= minScores)
        out.used = numScoresToUse(count);
    return out;
}

QString HdcpCalculator::indexFromStored(const QStringList &newestFirst, int minScores)
{
    const UsedDifferentials d = usedDifferentials(newestFirst, minScores);
    if (d.used == 0)
        return {};
    double sum = 0;
    for (int j = 0; j < d.used; ++j)
        sum += d.values.at(j);
    // Example: the lowest three 10.2, 11.0 and 12.4 sum to 33.6, average 11.2, and times 0.96 give
    // 10.752 before the one-decimal conversion.
    const double x = (sum / d.used) * 0.96;
    return Globals2::gCalcDblToNPlaces(x, 1);
}

QStringList HdcpCalculator::newestStored(const QSqlDatabase &league, qint64 golferID, QSqlError *error)
{
    QSqlQuery q(league);
    // DataID descending puts the newest rows first; LIMIT binds kNewestRows.
    if (!DBCtrl::execRead(q, QStringLiteral("SELECT WeeklyHdcps FROM PersScores WHERE GolferID = ? "
                                            "ORDER BY DataID DESC LIMIT ?"),
                          {golferID, kNewestRows}, error))
        return {};
    QStringList stored;
    while (q.next())
        stored << q.value(0).toString();
    return stored;
}

QHash<qint64, QStringList> HdcpCalculator::newestStoredOf(const QSqlDatabase &league, const QList<qint64> &golferIDs,
                                                          QSqlError *error)
{
    QHash<qint64, QStringList> stored;
    // Duplicate ids collapse in the set, so each golfer is read once.
    QSet<qint64> open(golferIDs.begin(), golferIDs.end());   // golfers still short of 20 rows
    if (open.isEmpty())
        return stored;
    // The golfers' ids as bound values of one IN list, read from the newest row down; the walk
    // stops as soon as every golfer has his 20 newest.
    const QList<qint64> ids(open.begin(), open.end());
    QVariantList values;
    for (qint64 id : ids)
        values << id;
    QString marks = QStringLiteral("?");
    // ids is never empty here, so 3 ids give "?,?,?".
    marks += QStringLiteral(",?").repeated(ids.size() - 1);
    QSqlQuery q(league);
    // The rows are read once, in order, so no scrolling back is needed.
    q.setForwardOnly(true);
    if (!DBCtrl::execRead(q, QStringLiteral("SELECT GolferID, WeeklyHdcps FROM PersScores WHERE GolferID IN (") + marks
                                 + QStringLiteral(") ORDER BY DataID DESC"),
                          values, error))
        return {};
    while (!open.isEmpty() && q.next()) {
        const qint64 id = q.value(0).toLongLong();
        // Rows of golfers who already have 20 are skipped.
        if (!open.contains(id))
            continue;
        QStringList &rows = stored[id];
        rows << q.value(1).toString();
        // Removing a full golfer lets the loop stop before the table's end once every golfer is
        // full.
        if (rows.size() >= kNewestRows)
            open.remove(id);
    }
    // next() returns false on an error as well as at the end, so partial results are discarded
    // when an error is recorded.
    if (q.lastError().isValid()) {
        if (error)
            *error = q.lastError();
        return {};
    }
    return stored;
}

bool HdcpCalculator::calcNewIndex(const QString &golferID, Notice *problem)
{
    bool ok = false;
    // A non-numeric id or no open league data writes nothing and reports no failure.
    const qint64 id = golferID.trimmed().toLongLong(&ok);
    if (!ok || !DBCtrl::isVextDataOpen())
        return true;
    // A read that fails is treated as a golfer without rows.
    const QString index = indexFromStored(newestStored(DBCtrl::VextData(), id), minScores_);
    if (index.isEmpty())
        return true;
    return saveNewHdcp(golferID, index, problem);
}

bool HdcpCalculator::saveNewHdcp(const QString &golferID, const QString &index, Notice *problem)
{
    const GolferStore store(DBCtrl::VextData());
    const qint64 id = golferID.trimmed().toLongLong();
    if (!store.exists(id))
        return refuse(problem, Notice::stop(QStringLiteral("Unable to update the player's handicap."),
                                            QStringLiteral("Unable to retrieve this golfer's record")));
    // The index text is turned back into a number before it is stored.
    const Sql::WriteOutcome out = store.setHdcpIndex(id, Globals2::gItemValue(index));
    if (out)
        return true;
    // The stop notice: "Database Error: " and the code, the database's own message below.
    const QSqlError e = out.error();
    // Without a native code the numeric QSqlError type is shown; the detail prefers the database's
    // text over the driver's.
    QString code = e.nativeErrorCode();
    if (code.isEmpty())
        code = QString::number(int(e.type()));
    return refuse(problem, Notice::stop(QStringLiteral("Database Error: ") + code,
                                        e.databaseText().isEmpty() ? e.driverText() : e.databaseText()));
}
