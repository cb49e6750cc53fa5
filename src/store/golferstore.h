#pragma once
// GolferStore: the PersData rows (golfers) of one league database.
//
// Built from the connection it works on; every value is bound. Reads fill `error` (when given) on
// failure and answer an empty list or none. Each write is one unit of its own (a savepoint when
// the caller already holds a Sql::Transaction on the connection) and answers Written only once it
// is committed (or released into the caller's transaction).

#include "store/golferrecord.h"
#include "store/sql.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <cstddef>
#include <optional>

class QSqlQuery;

class GolferStore
{
public:
    explicit GolferStore(const QSqlDatabase &db) : db_(db) {}
    // The store of the open league (Connections::league()); whether a league has been looked for
    // (the connection exists, connected or not), whether a league file is connected, and that
    // file's full path ("" when none is connected).
    static GolferStore league();
    static bool isLeagueChosen();
    static bool isLeagueOpen();
    static QString leagueFile();

    // One row of the golfer list: id, first and last name.
    struct ListEntry {
        qint64 id = 0;
        QString firstName;
        QString lastName;
    };
    // Every golfer (team "" ) or the golfers whose UDef1 is `team`, in the table's order.
    QList<ListEntry> list(const QString &team = QString(), QSqlError *error = nullptr) const;
    int count(QSqlError *error = nullptr) const;   // -1 when it cannot be read
    std::optional<GolferRecord> golfer(qint64 id, QSqlError *error = nullptr) const;
    QList<GolferRecord> all(QSqlError *error = nullptr) const;
    bool exists(qint64 id, QSqlError *error = nullptr) const;
    // Whether a golfer of that last name has that first name (letter case ignored).
    bool hasName(const QString &firstName, const QString &lastName, QSqlError *error = nullptr) const;

    // Stores a new golfer under a new id (never one in use or referenced: NextIds::golfer)
    // and sets rec.id to it.
    Sql::WriteOutcome insert(GolferRecord &rec) const;
    // Rewrites every column of the golfer rec.id; false (with an error) when the row is gone.
    Sql::WriteOutcome update(const GolferRecord &rec) const;
    // Sets the golfer's handicap index; false (with an error) when the row is gone.
    Sql::WriteOutcome setHdcpIndex(qint64 id, double index) const;
    // Deletes the golfer's own row (his rounds stay as the league's history).
    Sql::WriteOutcome remove(qint64 id) const;
    // What the golfer editor's Save does: insert for rec.id 0 (rec.id set to the new id), update
    // otherwise; a golfer that cannot be rewritten (gone, no league open) is Gone.
    Sql::WriteOutcome save(GolferRecord &rec) const;

    // The record of the current row of a "SELECT * FROM PersData ..." query.
    static GolferRecord fromQuery(const QSqlQuery &q);

    // A golfer read from the current row of a PersData result set, or none (no query, or one not
    // positioned on a row): what the golfer editor is filled from.
    class QueryRow
    {
    public:
        QueryRow(std::nullptr_t) {}
        QueryRow(const QSqlQuery *q);
        QueryRow(const QSqlQuery &q) : QueryRow(&q) {}
        const std::optional<GolferRecord> &record() const { return rec_; }

    private:
        std::optional<GolferRecord> rec_;
    };

private:
    QSqlDatabase db_;
};
