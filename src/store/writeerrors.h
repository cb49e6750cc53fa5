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

} // namespace WriteErrors
