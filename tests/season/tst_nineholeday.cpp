// A 9-hole league day through the windows, from the new event to the reports: the cards take
// nine holes, the round's differential counts the nine twice, the indexes follow, and the
// reports count the nine where a nine belongs.

#include "events/eventfixture.h"
#include "scorecard/cardfixture.h"
#include "printing/printrecorder.h"

#include "events/finalizestartscrn.h"
#include "grouping/groupctr.h"
#include "grouping/groupingoptsscrn.h"
#include "mainwindow/activityctr.h"
#include "mainwindow/mainscrn.h"
#include "reports/indivreportscrn.h"
#include "results/eventreportscrn.h"
#include "scorecard/roundcalc.h"
#include "scorecard/scorecard.h"
#include "scorecard/scoregrid.h"
#include "testlib/gestures.h"
#include "testlib/windows.h"
#include "ui/mrwcheckbox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>

using namespace EventFixture;
using TestSupport::press;
using TestSupport::Prompts;
using TestSupport::typeInto;

namespace {

// Golfer id -> his nine holes at Dunes (pars 4,4,3,5,4,4,3,5,4 = 36).
QString nineOf(int id)
{
    // Each hole is par plus one where (id + i) % 3 == 0, which holds for exactly three of any nine
    // consecutive i, so every golfer's nine totals 36 + 3 = 39; for id 2 holes 2, 5 and 8 take the
    // extra stroke.
    QStringList h;
    const QList<int> pars{4, 4, 3, 5, 4, 4, 3, 5, 4};
    for (int i = 0; i < 9; ++i)
        h << QString::number(pars.at(i) + ((id + i) % 3 == 0 ? 1 : 0));
    return h.join(u',');
}

int total(const QString &nine)
{
    int sum = 0;
    for (const QString &h : nine.split(u','))
        sum += h.toInt();
    return sum;
}

} // namespace

class TestNineHoleDay : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // prMinScores of 1 lets a single finalised round set an index, which the check after
    // finalising relies on.
    void initTestCase()
    {
        QVERIFY(freshLeague());
        Globals2::gPrefs->prMinScores = 1;
        delete mainScrn::existing();
    }
    void cleanupTestCase() { TestSupport::closeEverything(); }

    void aNineHoleDay()
    {
        Prompts prompts;
        EventScrn *w = newEvent(prompts, "Twilight Nine", "June 9, 2026");
        // The second holes button makes the event a nine, which is stored as HoleTot 1 below.
        QTest::mouseClick(w->totalHolesBtn(1), Qt::LeftButton);
        QVERIFY(w->is9Holes());
        tick(w->partiList, rowOf(w->partiList, "Cy Young"), false);   // no tee of his at Dunes
        QTRY_COMPARE(w->totalPartiFld->text(), QString("6"));
        // The grouping options are accepted as they stand; six golfers give two boxes.
        prompts.pushDialog([](QDialog *d) { press(qobject_cast<GroupingOptsScrn *>(d)->OK_CancelCtr1()->myOKBtn()); });
        QTest::mouseClick(w->autoCreateGroupsBtn, Qt::LeftButton);
        QCOMPARE(w->boxesInUse().size(), 2);
        press(w->actionBtn);
        QVERIFY(!w->isDirty());
        const qint64 evID = w->evIDFld->text().toLongLong();
        QCOMPARE(eventRow(evID).value("HoleTot").toInt(), 1);

        {
            // The recorder prints into nine.pdf with the first print choice; the block ends it
            // before the cards are typed.
            PrintFixture::Recorder rec(dir_.filePath("nine.pdf"));
            rec.choice = 0;
            QTest::mouseClick(w->PrintResultsBtrn, Qt::LeftButton);
            QCOMPARE(TestSupport::pdfPageCount(rec.script.pdf), 1);
        }
        Prompts cards;
        for (groupCtr *box : w->boxesInUse()) {
            const QStringList ids = box->getMyPlayerIDsAsArray().value_or(QStringList());
            // The handler captures `ids` and the loop's locals by reference, which works only
            // because press() on the card button runs the dialog to its end inside this iteration,
            // as the pending() check confirms.
            cards.pushDialog([&](QDialog *d) {
                auto *card = qobject_cast<scoreCard *>(d);
                QVERIFY(card);
                QVERIFY(card->is9);
                // Column 10 is hole 10, closed with X on a nine-hole card.
                QCOMPARE(card->mScoreBox()->cell(0, 10), QStringLiteral("X"));   // hole 10
                CardFixture::clickCell(card, 0, 0);
                for (const QString &id : ids)
                    QVERIFY(CardFixture::typeHoles(card, nineOf(id.toInt())));
                for (int r = 0; r < ids.size(); ++r)
                    QCOMPARE(card->mScoreBox()->cell(r, RoundCalc::kTotCol), QString::number(total(nineOf(ids.at(r).toInt()))));
                press(card->OK_CancelCtr1()->myOKBtn());
            });
            press(box->scBtn());
            QCOMPARE(cards.pending(), 0);
            // Groups are stored numbered from 1, hence the box's position in cc plus one.
            const QList<RoundRecord> rounds = ScoreStore(league()).byEventGroup(evID, w->cc.indexOf(box) + 1);
            QCOMPARE(rounds.size(), ids.size());
            for (int r = 0; r < ids.size(); ++r) {
                const QString nine = nineOf(ids.at(r).toInt());
                // The back nine is stored as nine X entries after the typed holes.
                QCOMPARE(rounds.at(r).grossScores, nine + QStringLiteral(",X,X,X,X,X,X,X,X,X"));
                // Dunes tee 1: 70.1 / 113, tee 3: 71.5 / 120; the nine counts twice.
                const bool tee3 = box->rowTee(r) == QStringLiteral("3");
                // The nine is doubled to an 18-hole score: 2 × 39 = 78, so tee 1 gives (78 − 70.1)
                // × 113 / 113 = 7.9 and tee 3 gives (78 − 71.5) × 113 / 120 ≈ 6.12, stored as 6.1.
                const double d = (2.0 * total(nine) - (tee3 ? 71.5 : 70.1)) * 113.0 / (tee3 ? 120.0 : 113.0);
                QCOMPARE(rounds.at(r).weeklyHdcps.toDouble(), std::round(d * 10.0) / 10.0);
            }
        }

        chooseFinalize(cards, false);
        QTest::mouseClick(w->finalizeBtn, Qt::LeftButton);
        QVERIFY(w->resultsFinal());
        for (const RoundRecord &r : ScoreStore(league()).byEvent(evID)) {
            // With one round each, the index is that differential × 0.96 cut to one decimal: 7.9
            // gives 7.5 and 6.1 gives 5.8.
            const double index = std::trunc(r.weeklyHdcps.toDouble() * 0.96 * 10.0) / 10.0;
            QCOMPARE(DBCtrl::getHdcpIndex(QString::number(r.golferID)), index);
        }
        QCOMPARE(cards.unexpected(), 0);
        closeWindow(w);

        // The reports: the nine is the round's score.
        QPointer<mainScrn> main = TestSupport::openMainWindow();
        // The activity button replaces the main window with the report, so the guarded pointer
        // going null shows the swap happened.
        press(main->myActivitiesCtr->activityBtnAt(1));
        QTRY_VERIFY(main.isNull());
        EventReportScrn *report = nullptr;
        // The report is found among the visible top-level windows; if several match, the last one
        // found is used.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<EventReportScrn *>(t); s && s->isVisible())
                report = s;
        QVERIFY(report);
        report->selectEventPop()->setCurrentIndex(1);
        printingLB *lb = report->PlayerResultsLB();
        QCOMPARE(lb->rowCount(), 6);
        for (int r = 0; r < lb->rowCount(); ++r) {
            const qint64 id = lb->rowTag(r).toLongLong();
            QVERIFY2(id > 0, qPrintable(lb->rowData(r).join(u'|')));
            // Column 1 holds the nine's total, 39, not a doubled score.
            QCOMPARE(lb->cell(r, 1), QString::number(total(nineOf(int(id)))));
        }
        press(report->closeBtn());
        QTRY_VERIFY(mainScrn::existing() && mainScrn::existing()->isVisible());

        main = mainScrn::existing();
        // Activity button 2 opens the season table in place of the main window.
        press(main->myActivitiesCtr->activityBtnAt(2));
        QTRY_VERIFY(main.isNull());
        IndivReportScrn *table = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<IndivReportScrn *>(t); s && s->isVisible())
                table = s;
        QVERIFY(table);
        printingLB *rows = table->DataLB();
        QCOMPARE(rows->rowCount(), 6);
        for (int r = 0; r < rows->rowCount(); ++r) {
            // Column 1 counts one round for each golfer.
            QCOMPARE(rows->cell(r, 1), QStringLiteral("1"));
            QCOMPARE(rows->cell(r, 12), rows->cell(r, 13));   // Score: the front nine
            QCOMPARE(rows->cell(r, 14), QString());           // no back nine played
        }
        press(table->closeBtn());
        // The event window's own prompts must have seen no unexpected dialog through the whole
        // day.
        QCOMPARE(prompts.unexpected(), 0);
    }
};

TOLVANE_TEST_MAIN(TestNineHoleDay)
#include "tst_nineholeday.moc"
