// The group boxes of the event window: golfers dropped from the participant list, Undo Move, the
// groups stored with their box positions and read back, the recount that never hides a filled
// box, the team filter, the results picture, the score-card button and finalising with the
// missing-score check and the new handicap indexes.

#include "eventfixture.h"

#include "events/finalizestartscrn.h"
#include "grouping/groupctr.h"
#include "grouping/groupingoptsscrn.h"
#include "mainwindow/mainscrn.h"
#include "results/tmpresultsscrn.h"
#include "scorecard/scorecard.h"
#include "testlib/gestures.h"
#include "ui/mrwcheckbox.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"

#include <QAction>
#include <algorithm>
#include <memory>
#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace EventFixture;
using TestSupport::press;
using TestSupport::Prompts;
using TestSupport::typeInto;

namespace {

const QString k18 = "4,5,3,4,4,5,3,4,4,4,5,3,4,4,5,3,4,4";

// "id:handicap:tee" of every golfer in box `n`.
QStringList boxRows(EventScrn *w, int n)
{
    QStringList out;
    groupCtr *box = w->cc.at(n - 1);
    for (int r = 0; r < box->countMyGolfers(); ++r)
        out << box->rowGolferID(r) + u':' + box->rowCrsHdcp(r) + u':' + box->rowTee(r);
    return out;
}

int shownBoxes(EventScrn *w)
{
    int n = 0;
    for (groupCtr *box : w->cc)
        n += box->isHidden() ? 0 : 1;
    return n;
}

// A stored event (recID 1) at Dunes with 12 participants, in manual grouping mode.
EventScrn *manualEvent(Prompts &prompts)
{
    EventScrn *w = newEvent(prompts, "Groups Day", "June 6, 2026");
    QTest::mouseClick(w->manCreateGroupsBtn, Qt::LeftButton);   // stores the event first
    return w;
}


} // namespace

class TestEventGroups : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(freshLeague());
        // Five more golfers, all with a usable first tee: twelve in all, three boxes.
        for (int i = 8; i <= 12; ++i)
            League().golfer({i, "Golfer", QString::number(i), 10.0, 0, 0, "Hawks"});
        delete mainScrn::existing();
    }
    void cleanup() { closeWindows(); }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void theThirtyBoxes()
    {
        Prompts prompts;
        EventScrn *w = openWindow(prompts);
        QCOMPARE(w->cc.size(), 30);
        QCOMPARE(w->cc.at(0)->objectName(), QString("cc(0)"));
        QCOMPARE(w->cc.at(0)->index, 1);
        QCOMPARE(w->cc.at(15)->parentWidget(), w->myTabPanel->widget(1));
        // Five a row, 170 apart across and 154 down, from 10, 28 of the tab panel.
        const auto inPanel = [w](int n) { return w->cc.at(n - 1)->mapTo(w->myTabPanel, QPoint(0, 0)); };
        w->myTabPanel->setCurrentIndex(0);
        QCOMPARE(inPanel(1), QPoint(10, 28));
        QCOMPARE(inPanel(7), QPoint(180, 182));
        QCOMPARE(inPanel(15), QPoint(690, 336));
        QCOMPARE(w->cc.at(0)->size(), QSize(160, 143));
        // The fifth column lies wholly inside the page, clear of the panel's frame.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (int n : {5, 15})
            QVERIFY(w->myTabPanel->widget(0)->rect().contains(w->cc.at(n - 1)->geometry()));
        // Twelve participants need three boxes.
        QCOMPARE(w->totalPartiFld->text(), QString("12"));
        QCOMPARE(shownBoxes(w), 3);
        // 9 golfers: three boxes; none: no box, both buttons off.
        for (int r = 0; r < 3; ++r)
            tick(w->partiList, r, false);
        QTRY_COMPARE(w->totalPartiFld->text(), QString("9"));
        QCOMPARE(shownBoxes(w), 3);
        QTest::mouseClick(w->selAllBtn, Qt::LeftButton);
        QCOMPARE(w->totalPartiFld->text(), QString("0"));
        QCOMPARE(shownBoxes(w), 0);
        QVERIFY(!w->manCreateGroupsBtn->isEnabled() && !w->autoCreateGroupsBtn->isEnabled());
    }

    void dropsAndUndoMove()
    {
        Prompts prompts;
        EventScrn *w = manualEvent(prompts);
        QVERIFY(w->createGroupsON());
        QVERIFY(w->totalPartiFld->isHidden());
        QVERIFY(!w->isDirty());

        // Outside manual mode, or for an unticked participant, no drag starts.
        tick(w->partiList, rowOf(w->partiList, "Ed Ox"), false);
        QVERIFY(!w->partiList_DragRow(rowOf(w->partiList, "Ed Ox")));

        QVERIFY(dropInto(w, "Ann Lee", 1));
        QVERIFY(dropInto(w, "Bo Li", 1));
        QCOMPARE(boxRows(w, 1), QStringList({"1:11:1", "2:13:3"}));
        QCOMPARE(rowOf(w->partiList, "Bo Li"), -1);
        QVERIFY(w->isDirty());
        QCOMPARE(w->lastGroupDrop(), 1);
        w->Event_EnableMenuItems();
        QAction *undo = w->menuItem("EditUndo");
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QString("Undo Move"));

        // Undo Move puts back only the golfer dropped last, even after the box was reordered.
        w->cc.at(0)->reinitLB();
        w->cc.at(0)->loadMyPlayers("2^13^3,1^11^1");
        press(w->actionBtn);
        QVERIFY(!w->isDirty());
        undo->trigger();
        QCOMPARE(boxRows(w, 1), QStringList({"1:11:1"}));
        QCOMPARE(rows(w->partiList).last(), QString("Bo Li:13:x"));
        QVERIFY(w->isDirty());
        w->Event_EnableMenuItems();
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->text(), QString("Undo Move"));

        // Any other change of the boxes forgets the move: a golfer taken out of a box.
        QVERIFY(dropInto(w, "Di Ng", 2));
        prompts.pushButton(0);   // "Remove"
        w->cc.at(0)->hndlRemovePlayer(0);
        QCOMPARE(rows(w->partiList).last(), QString("Ann Lee:11:x"));
        QVERIFY(!w->myGolfer());
        undo->trigger();
        QCOMPARE(boxRows(w, 2), QStringList({"4:-1:1"}));

        // A drop that did not come from the list removes no participant.
        const int before = w->partiList->rowCount();
        QVERIFY(w->cc.at(2)->groupLB_DropObject("Ed Ox", "5"));
        QCOMPARE(w->partiList->rowCount(), before);
    }

    void groupsKeepTheirBoxes()
    {
        Prompts prompts;
        EventScrn *w = manualEvent(prompts);
        QCOMPARE(shownBoxes(w), 3);
        QVERIFY(dropInto(w, "Ann Lee", 1));
        QVERIFY(dropInto(w, "Gus Ry", 1));
        QVERIFY(dropInto(w, "Di Ng", 3));
        press(w->actionBtn);
        QCOMPARE(eventRow(1).value("Groups").toString(), QString("1^11^1,7^10^3\t\t4^-1^1"));
        QCOMPARE(eventRow(1).value("ParticList").toString(),
                 QString("2^13,3^--,5^5,6^24,8^10,9^10,10^10,11^10,12^10"));

        // Leaving manual mode, then unticking: the count falls, box 3 stays shown and counted.
        QTest::mouseClick(w->manCreateGroupsBtn, Qt::LeftButton);
        QVERIFY(!w->createGroupsON());
        QVERIFY(w->totalPartiFld->isVisible());
        QTest::mouseClick(w->selAllBtn, Qt::LeftButton);   // Deselect All
        QCOMPARE(w->totalPartiFld->text(), QString("3"));
        QCOMPARE(shownBoxes(w), 3);
        QCOMPARE(w->getGroups(), QString("1^11^1,7^10^3\t\t4^-1^1"));
        QCOMPARE(w->getAnyPrevPlacements(), QStringList({"1,7", "", "4"}));
        QVERIFY(w->checkIfPlayerInGroupOrList("4"));
        QVERIFY(w->checkIfPlayerInGroupOrList("2"));   // listed, unticked
        QVERIFY(!w->checkIfPlayerInGroupOrList("99"));

        // The team filter never lists a golfer who is already in a box.
        w->selectTeamPop->setCurrentIndex(2);   // Owls: Cy, Di (in box 3), Flo
        QCOMPARE(rows(w->partiList), QStringList({"Cy Young:--:-", "Flo Po:24:-"}));
        w->selectTeamPop->setCurrentIndex(0);

        // Reopened: every group in the box it was saved from, the empty box kept.
        closeWindow(w);
        delete mainScrn::existing();
        w = openWindow(prompts, openRow(1));
        QCOMPARE(boxRows(w, 1), QStringList({"1:11:1", "7:10:3"}));
        QVERIFY(boxRows(w, 2).isEmpty());
        QCOMPARE(boxRows(w, 3), QStringList({"4:-1:1"}));
        QCOMPARE(shownBoxes(w), 3);
        QCOMPARE(w->totalPartiFld->text(), QString("12"));
        QCOMPARE(w->partiList->rowCount(), 9);
        QVERIFY(!w->isDirty());
    }

    // Opening an event shows its first page of groups, whatever page the window showed, and a
    // golfer whom the stored event names both in its list and in a box is shown and counted once,
    // in his box.
    void anOpenedEventShowsItsFirstPageAndEachGolferOnce()
    {
        Prompts prompts;
        execSql(league(), "INSERT INTO Events (recID, EventName, CourseID, EventDate, EventTime, HoleTot, ParticList, "
                          "Groups, Notes, isFinal) VALUES (1, 'Doubled', '1', 'June 6, 2026', '9:00', 0, ?, ?, '', 0)",
                {"1^11,2^13,5^5,8^10,6^24", "2^13^3,3^21^3,8^10^1\t4^-1^1\t5^5^1"});
        EventScrn *w = openWindow(prompts);
        w->myTabPanel->setCurrentIndex(1);   // "Groups 16-30"
        prompts.pushDialog([](QDialog *d) { openRow(1)(qobject_cast<OpenEventScrn *>(d)); });
        w->menuItem("FileOpen")->trigger();
        QTRY_COMPARE(w->EventNmFld->text(), QString("Doubled"));
        QCOMPARE(w->myTabPanel->currentIndex(), 0);
        QCOMPARE(rows(w->partiList), QStringList({"Ann Lee:11:x", "Flo Po:24:x"}));
        QCOMPARE(boxRows(w, 1), QStringList({"2:13:3", "3:21:3", "8:10:1"}));
        QCOMPARE(boxRows(w, 3), QStringList({"5:5:1"}));
        QCOMPARE(w->totalPartiFld->text(), QString("7"));
        QCOMPARE(shownBoxes(w), 3);
        QVERIFY(!w->isDirty());
        QCOMPARE(w->getParticipants(), QString("1^11,6^24"));
        QCOMPARE(prompts.unexpected(), 0);
    }

    void aCourseChangeRecomputesTheBoxes()
    {
        Prompts prompts;
        EventScrn *w = manualEvent(prompts);
        QVERIFY(dropInto(w, "Bo Li", 1));
        QCOMPARE(boxRows(w, 1), QStringList({"2:13:3"}));
        execSql(DBCtrl::CourseData(), "UPDATE Courses SET TeeSlope3 = 140 WHERE CourseID = 1");
        chooseCourse(w, "Unfinished");   // refused: back to no course
        chooseCourse(w, "Dunes");
        QCOMPARE(boxRows(w, 1), QStringList({"2:15:3"}));
        QCOMPARE(rows(w->partiList).at(rowOf(w->partiList, "Gus Ry")), QString("Gus Ry:11:x"));
    }

    // The participant list and the group boxes pick a golfer's tee by one rule (his first
    // preferred tee with pars and a slope above 0) and so show the same course handicap; a
    // change of the course re-checks the golfers already in boxes.
    void listAndBoxesAgree_data()
    {
        QTest::addColumn<QString>("change");     // made to Dunes before the event
        QTest::addColumn<QStringList>("list");   // Ann (tee 1), Bo (tees 2, 3), Gus (tees 3, 1)
        QTest::addColumn<QString>("later");      // made to Dunes with them in box 1
        QTest::addColumn<QStringList>("box");    // box 1 once Dunes is chosen again
        QTest::newRow("every tee complete") << "" << QStringList{"Ann Lee:11", "Bo Li:13", "Gus Ry:10"}
                                            << "TeePars3 = ''" << QStringList{"1:11:1", "2:--:3", "7:9:1"};
        QTest::newRow("tee 2 with a slope but no pars")
            << "TeeSlope2 = 130" << QStringList{"Ann Lee:11", "Bo Li:13", "Gus Ry:10"} << "TeeSlope1 = 0"
            << QStringList{"1:--:1", "2:13:3", "7:10:3"};
        QTest::newRow("tee 1 without pars") << "TeePars1 = '', TeeRanks1 = ''"
                                            << QStringList{"Ann Lee:--", "Bo Li:13", "Gus Ry:10"} << "TeeSlope3 = 0"
                                            << QStringList{"2:--:3", "7:--:3"};
        QTest::newRow("tee 3 without slope") << "TeeSlope3 = 0" << QStringList{"Ann Lee:11", "Bo Li:--", "Gus Ry:9"}
                                             << "TeeSlope3 = 120" << QStringList{"1:11:1", "7:9:1"};
        QTest::newRow("tee 3 without either") << "TeeSlope3 = 0, TeePars3 = ''"
                                              << QStringList{"Ann Lee:11", "Bo Li:--", "Gus Ry:9"}
                                              << "TeeSlope1 = 125" << QStringList{"1:12:1", "7:10:1"};
    }
    void listAndBoxesAgree()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, list);
        QFETCH(QString, later);
        QFETCH(QStringList, box);
        if (!change.isEmpty())
            execSql(DBCtrl::CourseData(), "UPDATE Courses SET " + change + " WHERE CourseID = 1");
        Prompts prompts;
        EventScrn *w = manualEvent(prompts);
        QStringList shown;
        for (const QString &item : list) {
            const QString name = item.section(u':', 0, 0);
            shown << name + u':' + w->partiList->cell(rowOf(w->partiList, name), 2);
        }
        QCOMPARE(shown, list);
        for (const QString &item : list) {
            const QString name = item.section(u':', 0, 0), hdcp = item.section(u':', 1);
            if (hdcp == QStringLiteral("--"))
                continue;   // no usable tee: the tee chooser would ask
            QVERIFY(dropInto(w, name, 1));
            QCOMPARE(w->cc.at(0)->rowCrsHdcp(w->cc.at(0)->countMyGolfers() - 1), hdcp);
        }
        execSql(DBCtrl::CourseData(), "UPDATE Courses SET " + later + " WHERE CourseID = 1");
        chooseCourse(w, "Unfinished");   // refused: back to no course
        chooseCourse(w, "Dunes");
        QCOMPARE(boxRows(w, 1), box);
        QCOMPARE(prompts.unexpected(), 0);
    }

    void automaticGrouping()
    {
        Prompts prompts;
        EventScrn *w = newEvent(prompts, "Auto Day", "June 6, 2026");
        tick(w->partiList, rowOf(w->partiList, "Cy Young"), false);

        // Cancel in the options: nothing grouped, the non-participant is out of the list.
        prompts.pushDialog([](QDialog *d) { qobject_cast<GroupingOptsScrn *>(d)->OK_CancelCtr1_CancelClicked(); });
        QTest::mouseClick(w->autoCreateGroupsBtn, Qt::LeftButton);
        QCOMPARE(rowOf(w->partiList, "Cy Young"), -1);
        QCOMPARE(w->partiList->rowCount(), 11);
        QCOMPARE(eventCount(), 0);
        QVERIFY(w->isDirty());

        // Ann already placed by hand stays in box 1; the event is stored before grouping.
        QTest::mouseClick(w->manCreateGroupsBtn, Qt::LeftButton);
        QCOMPARE(w->evIDFld->text(), QString("1"));
        QVERIFY(dropInto(w, "Ann Lee", 1));
        QTest::mouseClick(w->manCreateGroupsBtn, Qt::LeftButton);   // manual mode off
        prompts.pushDialog([](QDialog *d) { qobject_cast<GroupingOptsScrn *>(d)->OK_CancelCtr1_OKClicked(); });
        QTest::mouseClick(w->autoCreateGroupsBtn, Qt::LeftButton);
        QCOMPARE(w->partiList->rowCount(), 0);
        QVERIFY(!w->autoCreateGroupsBtn->isEnabled() && !w->manCreateGroupsBtn->isEnabled());
        QVERIFY(w->isDirty());
        QVERIFY(w->cc.at(0)->getMyPlayerIDsAsArray().value().contains("1"));
        QStringList placed;
        int boxes = 0;
        for (groupCtr *box : w->boxesInUse()) {
            ++boxes;
            QVERIFY(box->countMyGolfers() >= 3 && box->countMyGolfers() <= 4);
            placed += box->getMyPlayerIDsAsArray().value_or(QStringList());
        }
        QCOMPARE(boxes, 3);
        std::sort(placed.begin(), placed.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        QCOMPARE(placed, QStringList({"1", "2", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
        QCOMPARE(w->totalPartiFld->text(), QString("11"));
        press(w->actionBtn);
        QCOMPARE(eventRow(1).value("Groups").toString().split('\t').size(), 3);
        QCOMPARE(eventRow(1).value("ParticList").toString(), QString());
        QCOMPARE(prompts.unexpected(), 0);
    }

    void moreThanThirtyGroupsAreRefused()
    {
        for (int i = 100; i < 220; ++i)
            League().golfer({i, "Extra", QString::number(i), 10.0, 0, 0, "Owls"});
        Prompts prompts;
        EventScrn *w = newEvent(prompts, "Crowd", "June 6, 2026");
        QCOMPARE(w->totalPartiFld->text(), QString("132"));
        QCOMPARE(w->boxesInUse().size(), 30);
        prompts.clear();
        QTest::mouseClick(w->autoCreateGroupsBtn, Qt::LeftButton);   // refused before the options
        QCOMPARE(said(prompts), QStringList{"Too many golfers for the group boxes."});
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(w->partiList->rowCount(), 132);
        for (groupCtr *box : w->cc)
            QCOMPARE(box->countMyGolfers(), 0);
    }

    void theScoreCardButtonStoresTheEventFirst()
    {
        Prompts prompts;
        EventScrn *w = newEvent(prompts, "Card Day", "June 6, 2026");
        w->cc.at(1)->setMyPlayers("1,2");
        w->cc.at(1)->setVisible(true);
        QTest::mouseClick(w->totalHolesBtn(1), Qt::LeftButton);
        qint64 cardEvent = -1;
        int cardGroup = 0;
        bool card9 = false;
        prompts.pushDialog([&](QDialog *d) {
            auto *card = qobject_cast<scoreCard *>(d);
            QVERIFY(card);
            cardEvent = card->mEvID;
            cardGroup = card->mGroupID;
            card9 = card->is9;
            QCOMPARE(card->PlayersIDArray, QStringList({"1", "2"}));
            QCOMPARE(card->plCrsHdcp, QList<int>({11, 13}));
            card->reject();
        });
        press(w->cc.at(1)->scBtn());
        QCOMPARE(w->evIDFld->text(), QString("1"));
        QCOMPARE(eventRow(1).value("Groups").toString(), QString("\t1^11^1,2^13^3"));
        QCOMPARE(cardEvent, 1);
        QCOMPARE(cardGroup, 2);
        QVERIFY(card9);
        QCOMPARE(prompts.unexpected(), 0);
    }

    void theResultsPicture()
    {
        Prompts prompts;
        EventScrn *w = newEvent(prompts, "Money Day", "June 6, 2026");
        w->cc.at(0)->setMyPlayers("1,2");
        w->cc.at(0)->setVisible(true);
        prompts.clear();
        press(w->viewResultsCnv);
        // The event is stored first; the missing scores stop it there.
        QCOMPARE(w->evIDFld->text(), QString("1"));
        QCOMPARE(said(prompts), QStringList{"Group #1 has no scores entered."});
        League()
            .round({.golferID = 1, .eventID = 1, .groupID = 1, .grossScores = k18, .weeklyHdcps = "10.0"})
            .round({.golferID = 2, .eventID = 1, .groupID = 1, .grossScores = k18, .weeklyHdcps = "10.0"});
        press(w->viewResultsCnv);
        tmpResultsScrn *money = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<tmpResultsScrn *>(t); m && m->isVisible())
                money = m;
        QVERIFY(money);
        QCOMPARE(money->myEvName, QString("Money Day"));
        QCOMPARE(money->myEvID, QString("1"));
        money->close();
    }

    void finalisingChecksAndRecomputesTheGroupedGolfers()
    {
        Prompts prompts;
        EventScrn *w = manualEvent(prompts);
        QVERIFY(dropInto(w, "Ann Lee", 1));
        QVERIFY(dropInto(w, "Bo Li", 1));
        QVERIFY(dropInto(w, "Di Ng", 2));
        // Older rounds: five differentials each for Ann and Di, one for Bo.
        for (int i = 0; i < 5; ++i) {
            League()
                .round({.golferID = 1, .eventID = 90, .groupID = 1,
                        .grossScores = k18, .weeklyHdcps = QString::number(20 + i) + ".0"})
                .round({.golferID = 4, .eventID = 90, .groupID = 1, .grossScores = k18, .weeklyHdcps = "3.0"});
        }
        League().round({.golferID = 1, .eventID = 1, .groupID = 1, .grossScores = k18, .weeklyHdcps = "8.0"});

        auto attempt = [&](const QString &expected) {
            prompts.clear();
            chooseFinalize(prompts, false);
            QTest::mouseClick(w->finalizeBtn, Qt::LeftButton);
            QCOMPARE(said(prompts), QStringList{expected});
            QCOMPARE(eventRow(1).value("isFinal").toInt(), 0);
        };
        // The unsaved drops are stored before the dialog.
        attempt("At least 1 golfer in Group #1 has no scores");
        QCOMPARE(eventRow(1).value("Groups").toString(), QString("1^11^1,2^13^3\t4^-1^1"));
        League().round({.golferID = 2, .eventID = 1, .groupID = 1,
                        .grossScores = "4,5,,4,4,5,3,4,4,4,5,3,4,4,5,3,4,4", .weeklyHdcps = "10.0"});
        attempt("There are missing scores in Group #1");
        QVERIFY(prompts.seen().last().explanation == "Correct then try again to finalize");
        League().round({.golferID = 2, .eventID = 1, .groupID = 1, .grossScores = k18, .weeklyHdcps = ""});
        attempt("Group #2 has no scores entered.");
        QVERIFY(prompts.seen().last().isStop);

        // With the check skipped it goes through: indexes of the grouped golfers, then the flag.
        prompts.clear();
        chooseFinalize(prompts, true);
        QTest::mouseClick(w->finalizeBtn, Qt::LeftButton);
        QCOMPARE(said(prompts), QStringList());
        QCOMPARE(eventRow(1).value("isFinal").toInt(), 1);
        QSqlQuery q(league());
        QVERIFY(q.exec("SELECT GolferID, HdcpIndex FROM PersData WHERE GolferID IN (1, 2, 4, 5) ORDER BY GolferID"));
        QStringList indexes;
        while (q.next())
            indexes << q.value(0).toString() + "=" + QString::number(q.value(1).toDouble());
        // Ann: six differentials, the lowest (8.0) x 0.96; Bo: one, too few; Di: 3.0 x 0.96; Ed: not grouped.
        QCOMPARE(indexes, QStringList({"1=7.6", "2=12.3", "4=2.8", "5=5"}));
        QVERIFY(w->resultsFinal());
        QVERIFY(w->cc.at(0)->resultsFinal() && w->cc.at(1)->resultsFinal());
        QVERIFY(w->ResFinalCnv->isVisible() && w->finalizeBtn->isHidden());
        QVERIFY(!w->partiList_DragRow(0));
        QCOMPARE(prompts.unexpected(), 0);
    }
};

TOLVANE_TEST_MAIN(TestEventGroups)
#include "tst_eventgroups.moc"
