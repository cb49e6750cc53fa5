/*
 * Reads and writes PersScores rows as RoundRecord values over one database connection. Every read
 * goes through select, which appends a WHERE clause with ? placeholders to a SELECT *, orders by
 * DataID and maps each row with fromQuery. Writes bind the kColumns values from columnValues.
 * insert first takes its DataID from NextIds::round. The update methods pass kGoneText to
 * WriteErrors::rewriteBound.
 */
#include "store/scorestore.h"

#include "store/connections.h"
#include "store/nextids.h"
#include "store/writeerrors.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

// This order must match columnValues and the SET list in update; insert puts DataID in front,
// giving 13 placeholders for these 12 columns.
const char *const kColumns =
    "GolferID, plCourseID, EvID, GroupID, DateOfRound, GrossScores, netScores, scoresByPar, scoreDist, "
    "WeeklyHdcps, Partners, WeeklyWinnings";

const QString kGoneText = QStringLiteral("The score record no longer exists.");

// The columns of kColumns, in its order (an empty text is bound as '': Sql::boundValue).
QVariantList columnValues(const RoundRecord &r)
{
    return {r.golferID,      r.courseID,  r.eventID,     r.groupID,  r.dateOfRound, r.grossScores,
            r.netScores,     r.scoresByPar, r.scoreDist, r.weeklyHdcps, r.partners, r.weeklyWinnings};
}

} // namespace

RoundRecord ScoreStore::fromQuery(const QSqlQuery &q)
{
    const QSqlRecord rec = q.record();
    // Columns are looked up by name in the row's record, so the column order of SELECT * does not
    // matter here.
    auto text = [&](const char *name) { return q.value(rec.indexOf(QLatin1String(name))).toString(); };
    auto integer = [&](const char *name) { return q.value(rec.indexOf(QLatin1String(name))).toLongLong(); };
    RoundRecord r;
    r.dataID = integer("DataID");
    r.golferID = integer("GolferID");
    r.courseID = integer("plCourseID");
    r.eventID = integer("EvID");
    r.groupID = int(integer("GroupID"));
    r.dateOfRound = text("DateOfRound");
    r.grossScores = text("GrossScores");
    r.netScores = text("netScores");
    r.scoresByPar = text("scoresByPar");
    r.scoreDist = text("scoreDist");
    r.weeklyHdcps = text("WeeklyHdcps");
    r.partners = text("Partners");
    r.weeklyWinnings = q.value(rec.indexOf(QLatin1String("WeeklyWinnings"))).toDouble();
    return r;
}

QList<RoundRecord> ScoreStore::select(const QString &where, const QVariantList &values, QSqlError *error) const
{
    QList<RoundRecord> out;
    QSqlQuery q(db_);
    if (!Sql::execRead(q, QStringLiteral("SELECT * FROM PersScores") + where + QStringLiteral(" ORDER BY DataID"),
                          values, error))
        return out;
    while (q.next())
        out << fromQuery(q);
    // When Sql::readToEnd reports a failure, the rows already gathered are dropped and an empty
    // list is returned.
    return Sql::readToEnd(q, error) ? out : QList<RoundRecord>();
}

ScoreStore ScoreStore::league() { return ScoreStore(Connections::league()); }

// An empty where clause selects every row.
QList<RoundRecord> ScoreStore::all(QSqlError *error) const { return select(QString(), {}, error); }

QList<RoundRecord> ScoreStore::byEvent(qint64 eventID, QSqlError *error) const
{
    return select(QStringLiteral(" WHERE EvID = ?"), {eventID}, error);
}

QList<RoundRecord> ScoreStore::byEventGroup(qint64 eventID, int groupID, QSqlError *error) const
{
    return select(QStringLiteral(" WHERE EvID = ? AND GroupID = ?"), {eventID, groupID}, error);
}

QList<RoundRecord> ScoreStore::byGolfer(qint64 golferID, QSqlError *error) const
{
    return select(QStringLiteral(" WHERE GolferID = ?"), {golferID}, error);
}

std::optional<RoundRecord> ScoreStore::byId(qint64 dataID, QSqlError *error) const
{
    const QList<RoundRecord> rows = select(QStringLiteral(" WHERE DataID = ?"), {dataID}, error);
    // DataID is the primary key, so at most one row matches.
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QList<RoundRecord> ScoreStore::byEventGolfers(qint64 eventID, qint64 courseID, const QList<qint64> &golferIDs,
                                              QSqlError *error) const
{
    // Returns no rows without running a query when no golfer ids are given.
    if (golferIDs.isEmpty())
        return {};
    QVariantList values{eventID, courseID};
    QStringList marks;
    // One ? per id; e.g. three ids give "GolferID IN (?,?,?)", bound after eventID and courseID in
    // the same order.
    for (qint64 id : golferIDs) {
        values << id;
        marks << QStringLiteral("?");
    }
    return select(QStringLiteral(" WHERE EvID = ? AND plCourseID = ? AND GolferID IN (") + marks.join(u',')
                      + QStringLiteral(")"),
                  values, error);
}

std::optional<RoundRecord> ScoreStore::find(qint64 golferID, qint64 courseID, qint64 eventID, QSqlError *error) const
{
    const QList<RoundRecord> rows =
        select(QStringLiteral(" WHERE GolferID = ? AND plCourseID = ? AND EvID = ?"), {golferID, courseID, eventID}, error);
    if (rows.isEmpty())
        return std::nullopt;
    // Several rows can match the triple; with the DataID ordering, the one with the highest DataID
    // is returned.
    return rows.last();
}

Sql::WriteOutcome ScoreStore::insert(RoundRecord &rec) const
{
    QSqlError error;
    const qint64 id = NextIds::round(db_, &error);
    // An id below 1 means none was allocated: a set error is reported as a failure, otherwise the
    // result is noNewId.
    if (id < 1)
        return error.isValid() ? Sql::WriteOutcome::failed(error) : Sql::WriteOutcome::noNewId();
    QVariantList values{id};
    values += columnValues(rec);
    const Sql::WriteOutcome out = WriteErrors::bound(
        db_, QStringLiteral("INSERT INTO PersScores (DataID, ") + QLatin1String(kColumns)
                 + QStringLiteral(") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        values);
    // The record's dataID is set only after the insert succeeded, so a failed write leaves it
    // unchanged.
    if (out)
        rec.dataID = id;
    return out;
}

Sql::WriteOutcome ScoreStore::update(const RoundRecord &rec) const
{
    QVariantList values = columnValues(rec);
    // DataID goes last to fill the WHERE placeholder after the twelve SET values.
    values << rec.dataID;
    return WriteErrors::rewriteBound(db_,
                                     QStringLiteral("UPDATE PersScores SET GolferID = ?, plCourseID = ?, EvID = ?, "
                                                    "GroupID = ?, DateOfRound = ?, GrossScores = ?, netScores = ?, "
                                                    "scoresByPar = ?, scoreDist = ?, WeeklyHdcps = ?, Partners = ?, "
                                                    "WeeklyWinnings = ? WHERE DataID = ?"),
                                     values, kGoneText);
}

Sql::WriteOutcome ScoreStore::updateWinnings(qint64 dataID, double amount) const
{
    // Changes only WeeklyWinnings, leaving the rest of the row as stored.
    return WriteErrors::rewriteBound(db_, QStringLiteral("UPDATE PersScores SET WeeklyWinnings = ? WHERE DataID = ?"),
                                     {amount, dataID}, kGoneText);
}

Sql::WriteOutcome ScoreStore::removeEvent(qint64 eventID) const
{
    // Deletes every round of the event in one statement; it uses bound rather than rewriteBound,
    // so no gone text is given.
    return WriteErrors::bound(db_, QStringLiteral("DELETE FROM PersScores WHERE EvID = ?"), {eventID});
}
