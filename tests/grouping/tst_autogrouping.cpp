// Automatic grouping from the event window: the chosen options reach the engine, the tee chooser
// asks for a golfer without a usable tee, and the boxes hold every participant once with the
// tee and course handicap of each row. (Golfers placed by hand and Cancel: tests/events.)

#include "events/eventfixture.h"

#include "grouping/groupctr.h"
#include "grouping/groupingoptsscrn.h"
#include "grouping/selectteescrn.h"
#include "mainwindow/mainscrn.h"
#include "testlib/gestures.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

using namespace EventFixture;
using TestSupport::Prompts;

namespace {

// Answers the Grouping Options window with the buttons named in `choices`.
void chooseOptions(Prompts &prompts, const QStringList &choices)
{
    prompts.pushDialog([choices](QDialog *d) {
        auto *w = qobject_cast<GroupingOptsScrn *>(d);
        QVERIFY(w);
        for (const QString &name : choices)
            w->findChild<QRadioButton *>(name)->setChecked(true);
        TestSupport::press(w->OK_CancelCtr1()->myOKBtn());
    });
}

// Answers a tee chooser with the tee `row`.
void chooseTee(Prompts &prompts, const QString &row, QString *player)
{
    prompts.pushDialog([row, player](QDialog *d) {
        auto *w = qobject_cast<SelectTeeScrn *>(d);
        QVERIFY(w);
        *player = w->playerFld()->text();
        w->teeSelPop()->setCurrentText(row);
        TestSupport::press(w->acceptBtn());
    });
}

// Every box's golfers, box 1 first.
QList<QStringList> boxes(EventScrn *w)
{
    QList<QStringList> out;
    for (groupCtr *box : w->cc)
        out << box->getMyPlayerIDsAsArray().value_or(QStringList());
    return out;
}

} // namespace

class TestAutoGrouping : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(freshLeague());
        for (int i = 8; i <= 14; ++i)
            League().golfer({i, "Golfer", QString::number(i), 4.0 + i, 0, 2});
        delete mainScrn::existing();
    }
    void cleanup() { closeWindows(); }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void fillsTheBoxes()
    {
        Prompts prompts;
        EventScrn *w = newEvent(prompts, "Auto Day", "June 13, 2026");
        QCOMPARE(w->partiList->rowCount(), 14);
        chooseOptions(prompts, {"orderBtn(1)", "hdcpBtn(1)", "hndl3sBtn(1)"});
        // Cy's preferred tees have no pars at Dunes: the chooser asks for his tee.
        QString player;
        chooseTee(prompts, "3 Regular", &player);
        QTest::mouseClick(w->autoCreateGroupsBtn, Qt::LeftButton);
        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(prompts.unexpected(), 0);
        QCOMPARE(player, QString("Cy Young"));

        // 14 golfers: boxes of 4, 4, 3, 3 (threesomes last), every golfer once.
        const QList<QStringList> placed = boxes(w);
        QCOMPARE(placed.at(0).size(), 4);
        QCOMPARE(placed.at(1).size(), 4);
        QCOMPARE(placed.at(2).size(), 3);
        QCOMPARE(placed.at(3).size(), 3);
        QStringList all;
        for (int b = 0; b < 4; ++b) {
            all << placed.at(b);
            QVERIFY(!w->cc.at(b)->isHidden());
        }
        for (int b = 4; b < 30; ++b)
            QVERIFY(placed.at(b).isEmpty());
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 14);
        // List order with similar handicaps: the group starts from Ann (10.5, target 11) and
        // takes the golfers nearest to her.
        QCOMPARE(placed.at(0).first(), QString("1"));
        for (const QString &id : placed.at(0).mid(1))
            QVERIFY2(qAbs(DBCtrl::getHdcpIndex(id) - 11) <= 2, qPrintable(id));

        // The rows carry their tee and the course handicap of that tee.
        groupCtr *withCy = nullptr;
        for (groupCtr *box : w->cc)
            if (box->getMyPlayerIDsAsArray().value_or(QStringList()).contains("3"))
                withCy = box;
        QVERIFY(withCy);
        const int cy = int(withCy->getMyPlayerIDsAsArray()->indexOf("3"));
        QCOMPARE(withCy->rowTee(cy), QString("3"));
        QCOMPARE(withCy->rowCrsHdcp(cy), QString("21"));   // 120 x 20 / 113

        QCOMPARE(w->partiList->rowCount(), 0);
        QVERIFY(!w->autoCreateGroupsBtn->isEnabled() && !w->manCreateGroupsBtn->isEnabled());
        QVERIFY(w->isDirty());
        QVERIFY(eventCount() == 1);   // stored before the grouping

        if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS")) {
            QTest::qWait(200);
            w->grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/autogrouping.png");
        }
    }
};

TOLVANE_TEST_MAIN(TestAutoGrouping)
#include "tst_autogrouping.moc"
