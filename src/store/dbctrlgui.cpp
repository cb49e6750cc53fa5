#include "store/dbctrlgui.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "store/dbctrl.h"
#include "store/writeerrors.h"

#include <QApplication>

namespace DBCtrl {

void reportDBError(const QSqlError &error) { Globals2::gShowNotice(dbErrorNotice(error)); }

void reportWriteError(const QSqlError &error, QWidget *parent)
{
    if (WriteErrors::isGone(error))
        Modal::message(QStringLiteral("Unable to update record"), parent);
    else if (const QString cause = WriteErrors::noNewIdCause(error); !cause.isEmpty())
        Globals2::gShowMsg(true, error.databaseText(), cause);
    else if (WriteErrors::isNoNewId(error))
        QApplication::beep();
    else
        reportDBError(error);
}

bool askCreateNewDBFile(const QString &name)
{
    const bool exists = leagueFileExists(name);
    if (exists) {
        const int answer = Globals2::gShowMsgDlog(
            QStringLiteral("Cancel"), QStringLiteral("Overwrite"), false,
            QStringLiteral("That database already exists. Should Vext overwrite that file?"),
            QStringLiteral("If the DB is overwritten, all data in that DB will be lost."),
            Modal::kActionButton);
        if (answer == 0)
            return false;
    }
    Notice problem;
    if (createNewDBFile(name, &problem, exists))
        return true;
    Globals2::gShowNotice(problem);
    return false;
}

} // namespace DBCtrl
