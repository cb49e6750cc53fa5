#pragma once
// A real league for the event window tests: golfers with tee preferences and indexes, two teams,
// a complete course and an incomplete one, and the event window brought up the way the program
// brings it up (the Open Event dialog answered by the test).

#include "app/globals2.h"
#include "events/eventscrn.h"
#include "events/finalizestartscrn.h"
#include "events/openeventscrn.h"
#include "grouping/groupctr.h"
#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "store/prefs.h"
#include "store/scorestore.h"
#include "testlib/dbfixture.h"
#include "testlib/gestures.h"
#include "testlib/league.h"
#include "testlib/testenv.h"
#include "ui/mrwcheckbox.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"
#include "ui/printinglb.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <memory>

namespace EventFixture {

using TestSupport::execSql;
using TestSupport::League;

inline QSqlDatabase league() { return DBCtrl::VextData(); }

inline const QString kPars = QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4");
inline const QString kRanks = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");

// Course 1 "Dunes": tees 1 and 3 have pars, ranks and slopes 113 and 120; the others no slope.
// Course 2 "Unfinished": no tee with pars and ranks.
inline void addCourses()
{
    League()
        .course({.id = 1,
                 .name = "Dunes",
                 .tees = {{1, {.pars = kPars, .ranks = kRanks, .rating = 70.1, .slope = 113}},
                          {2, {.slope = 0}},
                          {3, {.pars = kPars, .ranks = kRanks, .rating = 71.5, .slope = 120}},
                          {4, {.slope = 0}},
                          {5, {.slope = 0}}}})
        .course({.id = 2, .name = "Unfinished", .tees = {{1, {.slope = 125}}}});
}

// Ann 11, Bo 13 (second tee), Cy "--", Di -1, Ed 5, Flo 24, Gus 10 at Dunes.
inline void addRoster()
{
    League().golfers({
        {1, "Ann", "Lee", 10.5, 0, 0, "Hawks"},
        {2, "Bo", "Li", 12.3, 1, 2, "Hawks"},
        {3, "Cy", "Young", 20.0, 3, 4, "Owls"},
        {4, "Di", "Ng", -1.2, 0, 0, "Owls"},
        {5, "Ed", "Ox", 5.0, 0, 0, "Hawks"},
        {6, "Flo", "Po", 24.0, 0, 0, "Owls"},
        {7, "Gus", "Ry", 9.0, 2, 0, ""},
    });
}

// A fresh league with the roster and courses, and settings for the teams and notices.
inline bool freshLeague(bool showNotices = false)
{
    if (!TestSupport::freshDatabases(QStringLiteral("Events_2026")))
        return false;
    addCourses();
    addRoster();
    Globals2::gPrefs->UDFVals[0] = QStringLiteral("Hawks^Owls");
    Globals2::gPrefs->prShowNotice = showNotices;
    Globals2::gPrefs->prMinScores = 5;
    Globals2::gCurCourse.reset();
    Globals2::gPartiDict.clear();
    return true;
}

inline void chooseCourse(EventScrn *w, const QString &name)
{
    w->CoursePop->setCurrentIndex(w->CoursePop->findText(name));
}

// The event window with the Open Event dialog driven by `choose` (nullptr: "Create").
inline EventScrn *openWindow(TestSupport::Prompts &prompts, std::function<void(OpenEventScrn *)> choose = {})
{
    EventScrn *w = EventScrn::instance();
    w->show();
    w->openTimer->stop();
    prompts.pushDialog([choose](QDialog *d) {
        auto *dlg = qobject_cast<OpenEventScrn *>(d);
        QVERIFY(dlg);
        if (choose)
            choose(dlg);
        else
            dlg->createBtn_MouseUp();
    });
    w->openTimer_Action();
    return w;
}

// The event window on a new event at Dunes, its name and date typed in (not yet stored).
inline EventScrn *newEvent(TestSupport::Prompts &prompts, const QString &name, const QString &date)
{
    EventScrn *w = openWindow(prompts);
    TestSupport::typeInto(w->EventNmFld, name);
    chooseCourse(w, QStringLiteral("Dunes"));
    TestSupport::typeInto(w->dateFld, date);
    return w;
}

// Opens the stored event `recID` in the dialog, as a click on its row and on Open do.
inline std::function<void(OpenEventScrn *)> openRow(qint64 recID)
{
    return [recID](OpenEventScrn *d) {
        for (int r = 0; r < d->eventList()->rowCount(); ++r)
            if (d->eventList()->rowTag(r).toLongLong() == recID)
                d->eventList()->setListIndex(r);
        d->openBtn_MouseUp();
    };
}

// Closes the window without a question (its changes dropped) and removes it and the main window
// it brings back.
inline void closeWindow(EventScrn *w)
{
    QPointer<EventScrn> guard(w);
    w->setDirty(false);
    w->close();
    QTRY_VERIFY(guard.isNull());
}

// After a test: the event window (its changes dropped) and the main window it brought back.
inline void closeWindows()
{
    if (EventScrn *w = EventScrn::existing())
        closeWindow(w);
    delete mainScrn::existing();
}

// Answers the next Finalize dialog with Continue, the missing-score check skipped or not.
inline void chooseFinalize(TestSupport::Prompts &prompts, bool skipCheck)
{
    prompts.pushDialog([skipCheck](QDialog *d) {
        auto *f = qobject_cast<finalizeStartScrn *>(d);
        QVERIFY(f);
        f->noCheckBox()->value = skipCheck;
        TestSupport::press(f->OK_CancelCtr1()->myOKBtn());
    });
}

inline QSqlRecord eventRow(qint64 recID)
{
    QSqlQuery q(league());
    q.prepare("SELECT * FROM Events WHERE recID = ?");
    q.addBindValue(recID);
    return q.exec() && q.next() ? q.record() : QSqlRecord();
}

inline int eventCount()
{
    QSqlQuery q(league());
    return q.exec("SELECT COUNT(*) FROM Events") && q.next() ? q.value(0).toInt() : -1;
}

// "name:handicap:ticked" for every participant row.
inline QStringList rows(printingLB *list)
{
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r)
        out << list->cell(r, 1) + u':' + list->cell(r, 2) + u':' + (list->cellCheck(r, 0) ? u'x' : u'-');
    return out;
}

// Ticks or unticks a participant row the way a click in its box does.
inline void tick(printingLB *list, int row, bool on)
{
    list->rowItem(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

inline int rowOf(printingLB *list, const QString &name)
{
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->cell(r, 1) == name)
            return r;
    return -1;
}

// Drags participant `name` from the list and drops it on box `boxNumber`, as the mouse does:
// the drag carries what the list puts on it, the box's list takes the drop.
inline bool dropInto(EventScrn *w, const QString &name, int boxNumber)
{
    std::unique_ptr<QMimeData> mime(w->partiList_DragRow(rowOf(w->partiList, name)));
    return mime && TestSupport::dropOn(w->cc.at(boxNumber - 1)->groupLB()->viewport(), mime.get());
}

// What the window said: notices, messages and questions, in order (the dialogs left out).
inline QStringList said(const TestSupport::Prompts &prompts)
{
    QStringList out;
    for (const auto &s : prompts.seen())
        if (s.kind == Modal::Kind::Notice || s.kind == Modal::Kind::Message || s.kind == Modal::Kind::Question)
            out << s.message;
    return out;
}

} // namespace EventFixture
