#pragma once
// The two failures of a record write that are not the database's own: the row to rewrite is no
// longer there, or no new id could be had for a new row. The stores hand them back as a
// QSqlError like any other; the windows tell them apart to say the right thing
// (DBCtrl::reportWriteError, store/dbctrlgui.h).

#include "store/dbctrl.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace WriteErrors {

inline QSqlError gone(const QString &what)
{
    return QSqlError(QString(), what, QSqlError::StatementError, QStringLiteral("12"));
}

inline bool isGone(const QSqlError &error)
{
    return error.type() == QSqlError::StatementError && error.nativeErrorCode() == QLatin1String("12")
           && error.driverText().isEmpty();   // the driver always says what it was doing
}

inline bool isNoNewId(const QSqlError &error)
{
    return error.nativeErrorCode() == DBCtrl::noNewIdError().nativeErrorCode();
}

// Why no new id could be had, for the user ("" when there is nothing to say).
inline QString noNewIdCause(const QSqlError &error)
{
    return isNoNewId(error) ? error.driverText() : QString();
}

// A store's insert of a new row under `id` (the first value; `columns` are the rest, in the
// order of `sql`): false with DBCtrl::noNewIdError() when no id could be had (`id` below 1).
inline bool insertUnder(const QSqlDatabase &db, qint64 id, const QString &sql, const QVariantList &columns,
                        QSqlError *error)
{
    if (id < 1) {
        if (error)
            *error = DBCtrl::noNewIdError();
        return false;
    }
    QVariantList values{id};
    values << columns;
    return DBCtrl::execWrite(db, sql, values, error);
}

// A store's rewrite of one stored row: false with gone(goneText) when no row was changed.
inline bool rewrite(const QSqlDatabase &db, const QString &sql, const QVariantList &values, const QString &goneText,
                    QSqlError *error)
{
    int rows = 0;
    if (!DBCtrl::execWrite(db, sql, values, error, &rows))
        return false;
    if (rows == 0) {
        if (error)
            *error = gone(goneText);
        return false;
    }
    return true;
}

// The same inside the caller's transaction (no unit of its own: DBCtrl::execBound); false with
// `missing` when no row was changed.
inline bool rewriteBound(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                         const QSqlError &missing, QSqlError *error)
{
    QSqlQuery q(db);
    if (!DBCtrl::execBound(q, sql, values, error))
        return false;
    if (q.numRowsAffected() < 1) {
        if (error)
            *error = missing;
        return false;
    }
    return true;
}

// What a store's save does: insert for a record with id 0 (the insert sets its new id), update
// otherwise. A record that cannot be rewritten (an id below 0, or no connection) fails with
// gone(goneText), like an update of a row that is no longer there.
template <class Store, class Record>
bool insertOrUpdate(const Store &store, Record &rec, bool connected, const QString &goneText, QSqlError *error)
{
    if (rec.id == 0)
        return store.insert(rec, error);
    if (rec.id < 0 || !connected) {
        if (error)
            *error = gone(goneText);
        return false;
    }
    return store.update(rec, error);
}

} // namespace WriteErrors
