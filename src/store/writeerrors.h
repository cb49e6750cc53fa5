#pragma once
// The two failures of a record write that are not the database's own: the row to rewrite is no
// longer there, or no new id could be had for a new row. The stores hand them back as a
// QSqlError like any other; the windows tell them apart to say the right thing
// (DBCtrl::reportWriteError, store/dbctrlgui.h).

#include "store/dbctrl.h"

#include <QSqlError>
#include <QString>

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
