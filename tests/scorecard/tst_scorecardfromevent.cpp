// The score card as the organiser reaches it: from the score-card button of a group box in the
// event window, on a stored event. Four golfers' scores typed, saved, read back on the next
// opening, changed and saved again into the same rows.
//
// With TOLVANE_SCREENSHOT set to a file path (and a real display, e.g. under xvfb-run with
// QT_QPA_PLATFORM=xcb), the filled card is photographed over the event window.

#include "cardfixture.h"
#include "events/eventfixture.h"

#include "grouping/groupctr.h"
#include "mainwindow/mainscrn.h"
#include "scorecard/scorecard.h"
#include "scorecard/scoregrid.h"
#include "testlib/gestures.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace EventFixture;
using TestSupport::press;
using TestSupport::Prompts;
using TestSupport::typeInto;
using CardFixture::clickCell;
using CardFixture::typeHoles;
using CardFixture::typeKeys;

namespace {

// Dunes pars: 4,4,3,5,4,4,3,5,4 / 4,4,3,5,4,4,3,5,4.
const QString kAnn = QStringLiteral("5,4,4,6,5,4,3,6,5,4,5,4,6,5,4,4,6,5");   // 42 + 43
const QString kBo = QStringLiteral("4,5,3,5,4,5,3,5,4,5,4,3,5,4,5,3,5,4");    // 38 + 38
const QString kEd = QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4");    // 36 + 36
const QString kGus = QStringLiteral("5,5,4,6,5,5,4,6,5,5,5,4,6,5,5,4,6,5");   // 45 + 45

QString screenshotPath() { return qEnvironmentVariable("TOLVANE_SCREENSHOT"); }

} // namespace

class TestScoreCardFromEvent : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(freshLeague());
        delete mainScrn::existing();
    }
    void cleanup() { closeWindows(); }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void typedSavedReopenedChanged()
    {
        Prompts prompts;
        EventScrn *w = newEvent(prompts, "Card Day", "June 6, 2026");
        QTest::mouseClick(w->manCreateGroupsBtn, Qt::LeftButton);   // stores the event
        const qint64 evID = w->evIDFld->text().toLongLong();
        QVERIFY(evID > 0);
        groupCtr *box = w->cc.at(2);
        box->setMyPlayers("1,2,5,7");
        box->setVisible(true);
        QCOMPARE(box->getMyPlayerIDs(), QStringLiteral("1^1,2^3,5^1,7^3"));

        prompts.pushDialog([&](QDialog *d) {
            auto *card = qobject_cast<scoreCard *>(d);
            QVERIFY(card);
            QCOMPARE(card->mEvID, evID);
            QCOMPARE(card->mGroupID, 3);
            QVERIFY(!card->is9);
            QCOMPARE(card->plCrsHdcp, QList<int>({11, 13, 5, 10}));
            QCOMPARE(card->crsNameFld()->text(), QStringLiteral("Dunes"));
            QCOMPARE(card->dateFld()->text(), QStringLiteral("June 6, 2026"));
            clickCell(card, 0, 0);
            QVERIFY(typeHoles(card, kAnn));
            QVERIFY(typeHoles(card, kBo));
            QVERIFY(typeHoles(card, kEd));
            QVERIFY(typeHoles(card, kGus));
            clickCell(card, 2, RoundCalc::kMoneyCol);
            QVERIFY(typeKeys(card, QStringLiteral("15")));
            clickCell(card, 0, 0);
            if (!screenshotPath().isEmpty()) {
                QTest::qWait(500);
                QGuiApplication::primaryScreen()->grabWindow(0).save(screenshotPath());
            }
            QCOMPARE(card->mScoreBox()->cell(3, RoundCalc::kTotCol), QStringLiteral("90"));
            press(card->OK_CancelCtr1()->myOKBtn());
            QVERIFY(!card->isVisible());
        });
        press(box->scBtn());

        const QList<RoundRecord> stored = ScoreStore(league()).byEventGroup(evID, 3);
        QCOMPARE(stored.size(), 4);
        QCOMPARE(stored.at(0).golferID, 1);
        QCOMPARE(stored.at(0).courseID, 1);
        QCOMPARE(stored.at(0).dateOfRound, QStringLiteral("June 6, 2026"));
        QCOMPARE(stored.at(0).grossScores, kAnn);
        QCOMPARE(stored.at(0).partners, QStringLiteral("2,5,7"));
        // Ann: tee 1 (70.1 / 113), course handicap 11 (eleven strokes), no hole above the cap: 85 - 70.1.
        QCOMPARE(stored.at(0).weeklyHdcps, QStringLiteral("14.9"));
        QCOMPARE(RoundCalc::getNetScoresTotal(RoundCalc::splitList(stored.at(0).netScores)), QStringLiteral("74"));
        // Ed plays to par off tee 1 with a course handicap of 5.
        QCOMPARE(stored.at(2).golferID, 5);
        QCOMPARE(stored.at(2).scoresByPar, QStringLiteral("4/12,10/40,4/20,"));
        QCOMPARE(stored.at(2).scoreDist, QStringLiteral("0,0,18,0,0,0,0"));
        QCOMPARE(stored.at(2).weeklyHdcps, QStringLiteral("01.9"));
        QCOMPARE(stored.at(2).weeklyWinnings, 15.0);
        // Gus: tee 3 (71.5 / 120): (90 - 71.5) x 113 / 120.
        QCOMPARE(stored.at(3).weeklyHdcps, QStringLiteral("17.4"));

        // The same box again: the scores come back; one changes and the same rows are rewritten.
        prompts.pushDialog([&](QDialog *d) {
            auto *card = qobject_cast<scoreCard *>(d);
            QVERIFY(card);
            QCOMPARE(RoundCalc::holeCells(card->mScoreBox()->rowCells(1)).join(u','), kBo);
            QCOMPARE(card->mScoreBox()->cell(2, RoundCalc::kMoneyCol), QStringLiteral("15"));
            QCOMPARE(card->mScoreBox()->cell(0, RoundCalc::kNetCol), QStringLiteral("74"));
            clickCell(card, 1, 10);
            QVERIFY(typeKeys(card, QStringLiteral("7")));
            QCOMPARE(card->mScoreBox()->cell(1, RoundCalc::kInCol), QStringLiteral("40"));
            press(card->OK_CancelCtr1()->myOKBtn());
        });
        press(box->scBtn());
        const QList<RoundRecord> again = ScoreStore(league()).byEventGroup(evID, 3);
        QCOMPARE(again.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(again.at(i).dataID, stored.at(i).dataID);
        QCOMPARE(again.at(1).grossScores, QStringLiteral("4,5,3,5,4,5,3,5,4,7,4,3,5,4,5,3,5,4"));
        QCOMPARE(prompts.unexpected(), 0);
    }
};

TOLVANE_TEST_MAIN(TestScoreCardFromEvent)
#include "tst_scorecardfromevent.moc"
