#include "grouping/groupctr.h"
#include "grouping/selectteescrn.h"
#include "groupingfixture.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"
#include "ui/printinglb.h"

#include <QComboBox>
#include <QLabel>
#include <QMimeData>

using namespace GroupingFixture;

namespace {

const std::array<QString, 5> kAllPars{kPars, kPars, kPars, kPars, kPars};
const std::array<qint64, 5> kSlopes{120, 125, 130, 135, 140};

// Drops `mime` on the box's list, as the participant list's drag would, and lets the box place
// the golfer.
bool dropOn(groupCtr *box, QMimeData *mime)
{
    const bool taken = TestSupport::dropOn(box->groupLB()->viewport(), mime);
    delete mime;
    return taken;
}

// Answers the next tee chooser with row `pick`; `rows` receives the rows it offered.
void answerChooser(TestSupport::Prompts &prompts, int pick, QStringList *rows, QString *player = nullptr)
{
    prompts.pushDialog([pick, rows, player](QDialog *d) {
        auto *w = qobject_cast<SelectTeeScrn *>(d);
        QVERIFY(w);
        for (int i = 0; i < w->teeSelPop()->count(); ++i)
            *rows << w->teeSelPop()->itemText(i);
        if (player)
            *player = w->playerFld()->text();
        w->teeSelPop()->setCurrentIndex(pick);
        TestSupport::press(w->acceptBtn());
    });
}

} // namespace

class TestGroupCtr : public QObject
{
    Q_OBJECT

    FakeHost host;

private slots:
    void initTestCase() { QVERIFY(TestSupport::freshDatabases(QStringLiteral("Groups_2026"))); }

    void init()
    {
        TestSupport::execSql(DBCtrl::VextData(), QStringLiteral("DELETE FROM PersData"));
        Globals2::gPartiDict.clear();
        host = FakeHost();
        host.slopes = QList<qint64>(kSlopes.begin(), kSlopes.end());
        setCourse(QStringLiteral("Merrowind"), kAllPars, kSlopes);
    }

    void layout()
    {
        groupCtr box(3, &host);
        QCOMPARE(box.objectName(), QString("cc(2)"));
        QCOMPARE(box.index, 3);
        QCOMPARE(box.size(), QSize(160, 143));
        QCOMPARE(box.GrTitleLbl()->text(), QString("Group 3"));
        QCOMPARE(box.GrTitleLbl()->geometry(), QRect(8, 4, 86, 20));
        QVERIFY(box.GrTitleLbl()->font().bold());
        QCOMPARE(box.scBtn()->geometry(), QRect(124, 4, 24, 20));
        QCOMPARE(box.scBtn()->toolTip(), QString("Open scorecard for this group"));
        QCOMPARE(box.groupLB()->geometry(), QRect(4, 28, 138, 107));
        QCOMPARE(box.groupLB()->headings(), QStringList({"Golfer", "H"}));
        for (int n = 0; n < 4; ++n) {
            QWidget *icon = box.findChild<QWidget *>(QStringLiteral("removeCnv(%1)").arg(n));
            QVERIFY(icon);
            QCOMPARE(icon->geometry(), QRect(142, 46 + 20 * n, 18, 18));
            QVERIFY(!icon->isVisibleTo(&box));
        }
    }

    // A golfer dropped on the box: his tee and the course handicap of that tee.
    void drop_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("pref1");
        QTest::addColumn<int>("pref2");
        QTest::addColumn<QStringList>("pars");
        QTest::addColumn<QList<qint64>>("slopes");
        QTest::addColumn<int>("pick");            // chooser row to accept; -1: no chooser expected
        QTest::addColumn<QStringList>("offered"); // the chooser's rows
        QTest::addColumn<QString>("tee");
        QTest::addColumn<QString>("crsHdcp");

        const QStringList all{kPars, kPars, kPars, kPars, kPars};
        const QList<qint64> slopes{120, 125, 130, 135, 140};
        QTest::newRow("first preference") << "12.4" << 2 << 0 << all << slopes << -1 << QStringList() << "3" << "14";
        QTest::newRow("first preference without pars: second")
            << "12.4" << 1 << 3 << QStringList{kPars, "", kPars, kPars, kPars} << slopes << -1 << QStringList()
            << "4" << "15";
        QTest::newRow("first preference without slope: second")
            << "10.0" << 0 << 1 << all << QList<qint64>{0, 125, 130, 135, 140} << -1 << QStringList() << "2" << "11";
        QTest::newRow("negative index keeps its sign")
            << "-2.0" << 0 << 0 << all << QList<qint64>{113, 0, 0, 0, 0} << -1 << QStringList() << "1" << "-2";
        QTest::newRow("half goes away from zero")
            << "2.5" << 0 << 0 << all << QList<qint64>{113, 0, 0, 0, 0} << -1 << QStringList() << "1" << "3";
        QTest::newRow("negative half goes away from zero")
            << "-2.5" << 0 << 0 << all << QList<qint64>{113, 0, 0, 0, 0} << -1 << QStringList() << "1" << "-3";
        QTest::newRow("no slopes loaded") << "12.4" << 2 << 0 << all << QList<qint64>() << -1 << QStringList()
                                          << "3" << "";
        QTest::newRow("chooser: tee 5 uses the fifth slope")
            << "12.4" << 0 << 2 << QStringList{"", kPars, "", "", kPars} << slopes << 1
            << QStringList{"2 Senior", "5 Championship"} << "5" << "15";
        QTest::newRow("chooser: tee 1 uses the first slope")
            << "12.4" << 1 << 2 << QStringList{kPars, "", "", "", kPars} << slopes << 0
            << QStringList{"1 Forward", "5 Championship"} << "1" << "13";
        QTest::newRow("no tee with pars and slope: nothing to choose")
            << "12.4" << 0 << 1 << QStringList{"", "", "", kPars, ""} << QList<qint64>{120, 125, 130, 0, 140} << -1
            << QStringList() << "" << "--";
        QTest::newRow("pars \"0\" make no usable tee")
            << "12.4" << 0 << 0 << QStringList{"0", "", kPars, "", ""} << slopes << 0 << QStringList{"3 Regular"}
            << "3" << "14";
    }
    void drop()
    {
        QFETCH(QString, index);
        QFETCH(int, pref1);
        QFETCH(int, pref2);
        QFETCH(QStringList, pars);
        QFETCH(QList<qint64>, slopes);
        QFETCH(int, pick);
        QFETCH(QStringList, offered);
        QFETCH(QString, tee);
        QFETCH(QString, crsHdcp);

        addGolfer(12, "Ann", "Lee", index, pref1, pref2);
        std::array<QString, 5> p;
        std::array<qint64, 5> s{};
        for (int i = 0; i < 5; ++i) {
            p[size_t(i)] = pars.at(i);
            // With no slopes loaded in the window yet, the course itself still has its slopes.
            s[size_t(i)] = slopes.isEmpty() ? kSlopes[size_t(i)] : slopes.at(i);
        }
        setCourse(QStringLiteral("Merrowind"), p, s);
        host.slopes = slopes;

        TestSupport::Prompts prompts;
        QStringList rows;
        QString player;
        if (pick >= 0)
            answerChooser(prompts, pick, &rows, &player);
        groupCtr box(2, &host);
        box.show();
        QVERIFY(dropOn(&box, groupCtr::mimeForGolfer("Ann Lee", "12")));
        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(prompts.unexpected(), 0);
        QCOMPARE(rows, offered);
        if (pick >= 0)
            QCOMPARE(player, QString("Ann Lee"));
        QCOMPARE(box.countMyGolfers(), 1);
        QCOMPARE(box.rowName(0), QString("Ann Lee"));
        QCOMPARE(box.rowGolferID(0), QString("12"));
        QCOMPARE(box.rowTee(0), tee);
        QCOMPARE(box.rowCrsHdcp(0), crsHdcp);
        QCOMPARE(host.removedFromBox, QList<int>{2});
    }

    // A change of the event's course re-checks the boxes: a golfer on a tee the new course cannot
    // use moves to his first usable preferred tee, or shows "--" when he has none, so his card
    // never opens on a tee without pars or slope.
    void courseChangeRechecksRows_data()
    {
        QTest::addColumn<QStringList>("pars");
        QTest::addColumn<QList<qint64>>("slopes");
        QTest::addColumn<QString>("info");
        const QStringList all{kPars, kPars, kPars, kPars, kPars};
        const QList<qint64> slopes{120, 125, 130, 135, 140};
        QTest::newRow("every tee usable") << all << slopes << "12^14^3,7^11^1";
        QTest::newRow("tee 3 without pars: second preference")
            << QStringList{kPars, kPars, "", kPars, kPars} << slopes << "12^13^1,7^11^1";
        QTest::newRow("tee 3 without slope: second preference") << all << QList<qint64>{120, 125, 0, 135, 140}
                                                                << "12^13^1,7^11^1";
        QTest::newRow("no usable preference: --") << QStringList{"", kPars, "", kPars, kPars}
                                                  << QList<qint64>{120, 125, 0, 135, 140} << "12^--^3,7^--^1";
        QTest::newRow("tee 1 without either") << QStringList{"", kPars, kPars, kPars, kPars}
                                              << QList<qint64>{0, 125, 130, 135, 140} << "12^14^3,7^--^1";
    }
    void courseChangeRechecksRows()
    {
        QFETCH(QStringList, pars);
        QFETCH(QList<qint64>, slopes);
        QFETCH(QString, info);
        addGolfer(12, "Ann", "Lee", "12.4", 2, 0);   // tees 3, then 1
        addGolfer(7, "Bob", "Ray", "10.0", 0, 0);    // tee 1 only
        groupCtr box(1, &host);
        box.setMyPlayers("12,7");
        QCOMPARE(box.getMyPlayerInfo(), QString("12^14^3,7^11^1"));

        std::array<QString, 5> p;
        std::array<qint64, 5> s{};
        for (int i = 0; i < 5; ++i) {
            p[size_t(i)] = pars.at(i);
            s[size_t(i)] = slopes.at(i);
        }
        setCourse(QStringLiteral("Dunes"), p, s);
        host.slopes = slopes;
        TestSupport::Prompts prompts;   // a re-check never asks
        box.updateMyHdcps();
        QCOMPARE(prompts.seen().size(), 0);
        QCOMPARE(box.getMyPlayerInfo(), info);
    }

    void dropsRefused()
    {
        addGolfer(12, "Ann", "Lee", "12.4", 2, 0);
        groupCtr box(1, &host);
        box.show();

        // Text from another program, or a golfer drag without a usable id.
        auto *text = new QMimeData;
        text->setText(QStringLiteral("Ann Lee;12"));
        QVERIFY(!dropOn(&box, text));
        QVERIFY(!dropOn(&box, groupCtr::mimeForGolfer("Ann Lee", "")));
        QVERIFY(!dropOn(&box, groupCtr::mimeForGolfer("Ann Lee", "x12")));
        QVERIFY(!dropOn(&box, groupCtr::mimeForGolfer("Ann Lee", "-3")));
        auto *noSeparator = new QMimeData;
        noSeparator->setData(GroupBoxHost::kGolferMimeType, QByteArray("Ann Lee 12"));
        QVERIFY(!dropOn(&box, noSeparator));
        QCOMPARE(box.countMyGolfers(), 0);
        QVERIFY(host.removedFromBox.isEmpty());

        // A name that holds the separator of the older drag text is carried whole.
        addGolfer(5, "Jo;Anne", "Fox", "3.0", 2, 0);
        QVERIFY(dropOn(&box, groupCtr::mimeForGolfer("Jo;Anne Fox", "5")));
        QCOMPARE(box.rowName(0), QString("Jo;Anne Fox"));
        QCOMPARE(box.rowGolferID(0), QString("5"));

        // A full box takes no fifth golfer, and the participant list keeps him.
        for (int id = 20; id < 24; ++id)
            addGolfer(id, "G", QString::number(id), "10.0", 2, 0);
        for (int id = 20; id < 23; ++id)
            QVERIFY(dropOn(&box, groupCtr::mimeForGolfer("G", QString::number(id))));
        QCOMPARE(box.countMyGolfers(), 4);
        host.removedFromBox.clear();
        QVERIFY(!dropOn(&box, groupCtr::mimeForGolfer("G 23", "23")));
        QVERIFY(!box.groupLB_DropObject("G 23", "23"));
        QCOMPARE(box.countMyGolfers(), 4);
        QVERIFY(host.removedFromBox.isEmpty());
    }

    void unknownGolfer()
    {
        groupCtr box(1, &host);
        QVERIFY(box.groupLB_DropObject("Gone Golfer", "999"));
        QCOMPARE(box.rowTee(0), QString());
        QCOMPARE(box.rowCrsHdcp(0), QString("--"));
        QCOMPARE(box.getMyPlayerIDs(), QString("999^"));
    }

    void removeIcon()
    {
        addGolfer(12, "Ann", "Lee", "12.4", 2, 0);
        addGolfer(7, "Bob", "Ray", "10.0", 0, 0);
        host.slopes = {0, 125, 130, 135, 140};
        groupCtr box(1, &host);
        box.show();
        box.loadMyPlayers("12^14^3,7^--^1");
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        auto iconShown = [&box] {
            QList<int> shown;
            for (int n = 0; n < 4; ++n)
                if (box.removeCnv(n)->isVisibleTo(&box))
                    shown << n;
            return shown;
        };
        QCOMPARE(iconShown(), QList<int>());
        TestSupport::clickRow(box.groupLB(), 1);
        QCOMPARE(iconShown(), QList<int>{1});
        TestSupport::clickRow(box.groupLB(), 0);
        QCOMPARE(iconShown(), QList<int>{0});
        if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS"))
            box.grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/groupctr.png");
        box.groupLB()->setListIndex(-1);
        QCOMPARE(iconShown(), QList<int>());

        // Cancel leaves everything as it was.
        TestSupport::Prompts prompts;
        TestSupport::clickRow(box.groupLB(), 1);
        prompts.pushButton(1);
        TestSupport::press(box.removeCnv(1));
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().first().kind, Modal::Kind::Question);
        QCOMPARE(prompts.seen().first().message, QString("Are you sure you wish to remove Bob Ray from this group?"));
        QCOMPARE(prompts.seen().first().explanation, QString("This player will be placed back in the participant's list"));
        QCOMPARE(prompts.seen().first().buttons, QStringList({"Remove", "Cancel"}));
        QCOMPARE(box.countMyGolfers(), 2);
        QCOMPARE(box.groupLB()->listIndex(), 1);
        QVERIFY(host.givenBack.isEmpty());

        // Remove: the golfer goes back with the course handicap the row showed; the tee stays behind.
        prompts.pushButton(0);
        TestSupport::press(box.removeCnv(1));
        QCOMPARE(box.getMyPlayerInfo(), QString("12^14^3"));
        QCOMPARE(host.givenBack, QStringList{"7^--"});
        QCOMPARE(host.givenBackDirty, QList<bool>{true});
        QCOMPARE(iconShown(), QList<int>());
    }

    // The texts of a box and their rebuilding, with the examples of the group texts.
    void texts()
    {
        addGolfer(12, "Ann", "Lee", "12.4", 2, 0);   // tee 3, slope 130: 14
        addGolfer(7, "Bob", "Ray", "10.0", 0, 0);    // tee 1
        host.slopes = {0, 125, 130, 135, 140};       // tee 1 has no slope: "--"
        groupCtr box(1, &host);

        // Empty box.
        QCOMPARE(box.getMyPlayerIDs(), QString());
        QCOMPARE(box.getMyPlayerInfo(), QString());
        QVERIFY(!box.getMyPlayerIDsAsArray().has_value());
        GolferInfo none = box.getGolferInfo();
        QCOMPARE(none.count(), 0);
        QVERIFY(none.mTees.isEmpty() && none.mCrsHdcp.isEmpty());
        QCOMPARE(none.mostCommTee, 1);

        box.setMyPlayers("12,7");
        QCOMPARE(box.getMyPlayerIDs(), QString("12^3,7^1"));
        QCOMPARE(box.getMyPlayerInfo(), QString("12^14^3,7^--^1"));
        QCOMPARE(box.getMyPlayerIDsAsArray(), std::optional<QStringList>(QStringList{"12", "7"}));
        const GolferInfo info = box.getGolferInfo();
        QCOMPARE(info.mNames, QStringList({"Ann Lee", "Bob Ray"}));
        QCOMPARE(info.mTees, QList<int>({3, 1}));
        QCOMPARE(info.mCrsHdcp, QStringList({"14", "--"}));

        // Unknown ids are skipped; the empty text empties the box.
        box.setMyPlayers("12,99");
        QCOMPARE(box.getMyPlayerIDs(), QString("12^3"));
        box.setMyPlayers("");
        QCOMPARE(box.countMyGolfers(), 0);
        box.setMyPlayers("98,99");
        QCOMPARE(box.countMyGolfers(), 0);

        // A stored handicap is not read back: the row shows today's value for its own tee.
        box.loadMyPlayers("12^7^3");
        QCOMPARE(box.rowCrsHdcp(0), QString("14"));
        QCOMPARE(box.getMyPlayerInfo(), QString("12^14^3"));
        box.loadMyPlayers("0012^7^3");
        QCOMPARE(box.getMyPlayerIDs(), QString("12^3"));
        // One field only: no tee, and so no course handicap.
        box.loadMyPlayers("12");
        QCOMPARE(box.getMyPlayerIDs(), QString("12^"));
        QCOMPARE(box.rowCrsHdcp(0), QString("--"));
        box.loadMyPlayers("99^3^1,12^14^3");
        QCOMPARE(box.getMyPlayerIDs(), QString("12^3"));
        // A finalised event's box keeps the handicaps stored with it (its rounds were scored
        // with them); a stored text that is no handicap falls back to today's value.
        box.setResultsState(true);
        box.loadMyPlayers("12^7^3,7^x^1");
        QCOMPARE(box.getMyPlayerInfo(), QString("12^7^3,7^--^1"));
        box.loadMyPlayers("12^--^3");
        QCOMPARE(box.rowCrsHdcp(0), QString("--"));
        box.setResultsState(false);

        // A golfer not in the event's dictionary (added to the roster since) is found in the roster.
        Globals2::gPartiDict.remove(7);
        box.setMyPlayers("7");
        QCOMPARE(box.rowName(0), QString("Bob Ray"));

        // updateMyHdcps follows today's index.
        box.loadMyPlayers("12^14^3");
        TestSupport::execSql(DBCtrl::VextData(), "UPDATE PersData SET HdcpIndex = '20.0' WHERE GolferID = 12");
        box.updateMyHdcps();
        QCOMPARE(box.rowCrsHdcp(0), QString("23"));

        // The most common tee, on a course whose rank lists differ: ties go to the lower number.
        Globals2::gCurCourse->teeRanks[1] = QStringLiteral("2,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18");
        for (int id = 30; id < 34; ++id)
            addGolfer(id, "G", QString::number(id), "8.0", 1, 1);
        box.loadMyPlayers("30^1^2,31^1^3,32^1^3,33^1^2");
        QCOMPARE(box.getGolferInfo().mostCommTee, 2);
    }

    // A tee picked in the chooser stays with the golfer when the event is loaded again, and the
    // row's course handicap follows that tee.
    void chosenTeeKeptOnReload()
    {
        addGolfer(12, "Ann", "Lee", "12.4", 0, 1);
        setCourse("Merrowind", {"", "", kPars, kPars, ""}, kSlopes);
        TestSupport::Prompts prompts;
        QStringList rows;
        answerChooser(prompts, 1, &rows);
        groupCtr box(1, &host);
        box.setMyPlayers("12");
        QCOMPARE(rows, QStringList({"3 Regular", "4 Pro"}));
        const QString stored = box.getMyPlayerInfo();
        QCOMPARE(stored, QString("12^15^4"));   // 135 x 12.4 / 113 = 14.8

        groupCtr again(1, &host);
        again.loadMyPlayers(stored);
        QCOMPARE(prompts.seen().size(), 1);     // no second chooser
        QCOMPARE(again.getMyPlayerInfo(), stored);
    }

    // Four golfers at most: those beyond the fourth of a group go back to the participant list.
    void neverMoreThanFour()
    {
        for (int id = 1; id <= 6; ++id)
            addGolfer(id, "G", QString::number(id), "11.3", 2, 0);   // tee 3: 13
        groupCtr box(1, &host);
        box.setMyPlayers("1,2,3,4,5,6");
        QCOMPARE(box.getMyPlayerIDs(), QString("1^3,2^3,3^3,4^3"));
        QCOMPARE(host.givenBack, QStringList{"5^13,6^13"});
        host.givenBack.clear();
        box.loadMyPlayers("1^13^3,2^13^3,3^13^3,4^13^3,5^13^5");
        QCOMPARE(box.countMyGolfers(), 4);
        QCOMPARE(host.givenBack, QStringList{"5^14"});   // tee 5: 140 x 11.3 / 113
        // A golfer named twice is placed once.
        host.givenBack.clear();
        box.setMyPlayers("1,1,2");
        QCOMPARE(box.getMyPlayerIDs(), QString("1^3,2^3"));
        QVERIFY(host.givenBack.isEmpty());
    }

    void scoreCard()
    {
        addGolfer(12, "Ann", "Lee", "12.4", 2, 0);   // tee 3: 14
        addGolfer(7, "Bob", "Ray", "10.0", 0, 0);    // tee 1, no slope: --
        addGolfer(5, "Cy", "Dunn", "-1.0", 1, 0);    // tee 2, slope 113: -1
        host.slopes = {0, 113, 130, 135, 140};
        host.evID = 41;
        groupCtr box(3, &host);
        TestSupport::Prompts prompts;

        // No name, course or date: the host has said so; nothing else happens.
        host.dataComplete = false;
        TestSupport::press(box.scBtn());
        QCOMPARE(host.completeChecks, 1);
        QVERIFY(prompts.seen().isEmpty());
        host.dataComplete = true;

        // Empty group.
        TestSupport::press(box.scBtn());
        QCOMPARE(prompts.messages(), QStringList{"Use this button to enter scores after adding players to this group."});
        QVERIFY(!prompts.seen().first().isStop);
        QVERIFY(host.cards.isEmpty());

        // A golfer without a course handicap is never scored with 0.
        prompts.clear();
        box.loadMyPlayers("12^0^3,7^0^1,5^0^2");
        QCOMPARE(box.getMyPlayerInfo(), QString("12^14^3,7^--^1,5^-1^2"));
        TestSupport::press(box.scBtn());
        QCOMPARE(prompts.messages(), QStringList{"Bob Ray has no course handicap on this course."});
        QVERIFY(prompts.seen().first().isStop);
        QVERIFY(host.cards.isEmpty());
        QVERIFY(host.dirtyCalls.isEmpty());

        // The card gets the rows' real course handicaps, the group number and the results state.
        QVERIFY(box.removeGolfer("7"));
        QVERIFY(!box.removeGolfer("7"));
        box.setResultsState(true);
        TestSupport::press(box.scBtn());
        QCOMPARE(host.cards.size(), 1);
        QCOMPARE(host.cards.first().players, QString("12^3,5^2"));
        QCOMPARE(host.cards.first().crsHdcps, QList<int>({14, -1}));
        QCOMPARE(host.cards.first().group, 3);
        QCOMPARE(host.cards.first().resultsFinal, true);
        QCOMPARE(host.dirtyCalls, QList<bool>{true});
        QCOMPARE(box.myEvID(), qint64(41));
    }

    void removeLastAdded()
    {
        addGolfer(12, "Ann", "Lee", "12.4", 2, 0);
        addGolfer(7, "Bob", "Ray", "10.0", 2, 0);
        groupCtr box(1, &host);
        box.removeLastAdded();
        QCOMPARE(box.countMyGolfers(), 0);
        box.setMyPlayers("12,7");
        box.removeLastAdded();
        QCOMPARE(box.getMyPlayerIDs(), QString("12^3"));
        box.reinitLB();
        QCOMPARE(box.countMyGolfers(), 0);
    }
};

TOLVANE_TEST_MAIN(TestGroupCtr)
#include "tst_groupctr.moc"
