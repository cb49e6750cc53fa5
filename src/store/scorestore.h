#pragma once
// ScoreStore: the PersScores rows of one league database.
//
// Built from the connection it works on; every value is bound. Reads return the rows in DataID
// order and fill `error` (when given) on failure, answering an empty list or none. Writes do not
// open a transaction of their own: callers that write several rows wrap them in one
// Sql::Transaction and report success only after its commit.

#include "store/roundrecord.h"
#include "store/sql.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <optional>

class QSqlQuery;

class ScoreStore
{
public:
    explicit ScoreStore(const QSqlDatabase &db) : db_(db) {}
    // The store of the open league (Connections::league()).
    static ScoreStore league();

    QList<RoundRecord> all(QSqlError *error = nullptr) const;
    QList<RoundRecord> byEvent(qint64 eventID, QSqlError *error = nullptr) const;
    QList<RoundRecord> byEventGroup(qint64 eventID, int groupID, QSqlError *error = nullptr) const;
    QList<RoundRecord> byGolfer(qint64 golferID, QSqlError *error = nullptr) const;
    std::optional<RoundRecord> byId(qint64 dataID, QSqlError *error = nullptr) const;
    // The rows of the given golfers' rounds on one course in one event, found in one walk of the
    // table; none for an empty list.
    QList<RoundRecord> byEventGolfers(qint64 eventID, qint64 courseID, const QList<qint64> &golferIDs,
                                      QSqlError *error = nullptr) const;
    // The row of one golfer's round on one course in one event (the newest when several exist).
    std::optional<RoundRecord> find(qint64 golferID, qint64 courseID, qint64 eventID,
                                    QSqlError *error = nullptr) const;

    // Inserts the row under a new id (its dataID is ignored: NextIds::round) and sets rec.dataID
    // to it.
    Sql::WriteOutcome insert(RoundRecord &rec) const;
    // Rewrites every column of the row rec.dataID; Gone when the row is no longer there.
    Sql::WriteOutcome update(const RoundRecord &rec) const;
    // Rewrites WeeklyWinnings of the row dataID; Gone when the row is no longer there.
    Sql::WriteOutcome updateWinnings(qint64 dataID, double amount) const;
    // Deletes every row of the event.
    Sql::WriteOutcome removeEvent(qint64 eventID) const;

    // The record of the current row of a "SELECT * FROM PersScores ..." query.
    static RoundRecord fromQuery(const QSqlQuery &q);

private:
    QList<RoundRecord> select(const QString &where, const QVariantList &values, QSqlError *error) const;
    QSqlDatabase db_;
};
