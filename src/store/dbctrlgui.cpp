/*
 * Turns the data store's outcomes into prompts for the user. reportWriteError sorts a WriteOutcome
 * by its kind and hands database failures on to reportDBError. askCreateNewDBFile confirms an
 * overwrite before calling createNewDBFile, and shows the Notice that call fills when creation
 * fails.
 */
#include "store/dbctrlgui.h"

#include "app/globals2.h"
#include "app/globals2gui.h"
#include "app/modal.h"
#include "store/dbctrl.h"

#include <QApplication>

namespace DBCtrl {

void reportDBError(const QSqlError &error) { Globals2::gShowNotice(dbErrorNotice(error)); }

void reportWriteError(const Sql::WriteOutcome &outcome, QWidget *parent)
{
    // Written returns without showing anything. Failed and NotOpen break out to the shared
    // reportDBError call after the switch.
    switch (outcome.kind()) {
    case Sql::WriteOutcome::Kind::Written:
        return;
    case Sql::WriteOutcome::Kind::Gone:
        Modal::message(QStringLiteral("Unable to update record"), parent);
        return;
    case Sql::WriteOutcome::Kind::NoNewId:
        // An empty text means no cause was recorded, so the user gets a beep rather than a box
        // with no detail.
        if (outcome.text().isEmpty())
            QApplication::beep();
        else
            Globals2::gShowMsg(true, QStringLiteral("Unable to create a new record."), outcome.text());
        return;
    case Sql::WriteOutcome::Kind::Failed:
    case Sql::WriteOutcome::Kind::NotOpen:
        break;
    }
    reportDBError(outcome.error());
}

QString getPlayersTeePref(const QString &golferID)
{
    // Uses the course currently held in Globals2::gCurCourse.
    return getPlayersTeePref(golferID, Globals2::gCurCourse.get());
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
        // An answer of 0 keeps the existing file and returns before anything is created.
        if (answer == 0)
            return false;
    }
    Notice problem;
    // exists is passed on so the existing file is replaced only after the user agreed. On failure,
    // problem is filled and shown below.
    if (createNewDBFile(name, &problem, exists))
        return true;
    Globals2::gShowNotice(problem);
    return false;
}

} // namespace DBCtrl
