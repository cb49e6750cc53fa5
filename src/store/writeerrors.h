#pragma once
// The record writes the stores share, each answering a Sql::WriteOutcome: an insert under a new
// id (NoNewId when none could be had), the rewrite of one stored row (Gone when it is no longer
// there), and a save that inserts a new record or rewrites a stored one. The windows switch on
// the outcome's kind to say the right thing (DBCtrl::reportWriteError, store/dbctrlgui.h).

#include "store/sql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace WriteErrors {

// A store's insert of a new row under `id` (the first value; `columns` are the rest, in the
// order of `sql`), as one unit: NoNewId when no id could be had (`id` below 1).
inline Sql::WriteOutcome insertUnder(const QSqlDatabase &db, qint64 id, const QString &sql, const QVariantList &columns)
{
    if (id < 1)
        return Sql::WriteOutcome::noNewId();
    QVariantList values{id};
    values << columns;
    return Sql::write(db, sql, values);
}

// A store's rewrite of one stored row, as one unit: Gone (`goneText`) when no row was changed.
inline Sql::WriteOutcome rewrite(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                                 const QString &goneText)
{
    int rows = 0;
    const Sql::WriteOutcome out = Sql::write(db, sql, values, &rows);
    if (out && rows == 0)
        return Sql::WriteOutcome::gone(goneText);
    return out;
}

// The same inside the caller's transaction (no unit of its own: Sql::execBound).
inline Sql::WriteOutcome rewriteBound(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                                      const QString &goneText)
{
    QSqlQuery q(db);
    QSqlError error;
    if (!Sql::execBound(q, sql, values, &error))
        return Sql::WriteOutcome::failed(error);
    if (q.numRowsAffected() < 1)
        return Sql::WriteOutcome::gone(goneText);
    return Sql::WriteOutcome::written();
}

// A statement inside the caller's transaction (no unit of its own): Written or Failed.
inline Sql::WriteOutcome bound(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    QSqlError error;
    return Sql::execBound(q, sql, values, &error) ? Sql::WriteOutcome::written() : Sql::WriteOutcome::failed(error);
}

// What a store's save does: insert for a record with id 0 (the insert sets its new id), update
// otherwise. A record that cannot be rewritten (an id below 0, or no connection) is Gone, like
// an update of a row that is no longer there.
template <class Store, class Record>
Sql::WriteOutcome insertOrUpdate(const Store &store, Record &rec, bool connected, const QString &goneText)
{
    if (rec.id == 0)
        return store.insert(rec);
    if (rec.id < 0 || !connected)
        return Sql::WriteOutcome::gone(goneText);
    return store.update(rec);
}

} // namespace WriteErrors
