// The "Set Money Totals" window, driven through its widgets: amounts shown as currency, typed
// amounts stored as numbers in their own score records, junk refused, nothing written unless
// something was typed. With TOLVANE_SHOTS set to a folder, a picture of the window is saved there.

#include "results/statresultsctr.h"
#include "results/tmpresultsscrn.h"
#include "store/dbctrl.h"
#include "store/scorestore.h"
#include "testlib/dbfixture.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"
#include "ui/printinglb.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>

using TestSupport::execSql;

namespace {

qint64 addRound(qint64 golfer, qint64 event, const QVariant &winnings)
{
    QSqlQuery q(DBCtrl::VextData());
    q.prepare(QStringLiteral("INSERT INTO PersScores (GolferID, EvID, GrossScores, WeeklyWinnings) VALUES (?,?,?,?)"));
    q.addBindValue(golfer);
    q.addBindValue(event);
    q.addBindValue(QStringLiteral("4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4"));
    q.addBindValue(winnings);
    if (!q.exec())
        return -1;
    return q.lastInsertId().toLongLong();
}

double stored(qint64 dataID) { return ScoreStore(DBCtrl::VextData()).byId(dataID)->weeklyWinnings; }

QVariant storedRaw(qint64 dataID)
{
    QSqlQuery q(DBCtrl::VextData());
    q.prepare(QStringLiteral("SELECT WeeklyWinnings FROM PersScores WHERE DataID = ?"));
    q.addBindValue(dataID);
    return q.exec() && q.next() ? q.value(0) : QVariant();
}

// The amount editor on show (closed editors linger until they are deleted).
QLineEdit *editor(tmpResultsScrn *w)
{
    for (QLineEdit *e : w->findChildren<QLineEdit *>(QStringLiteral("winningsEditor")))
        if (e->isVisible())
            return e;
    return nullptr;
}

// The amount cell open for editing, or -1.
int editedRow(tmpResultsScrn *w)
{
    QLineEdit *e = editor(w);
    if (!e || !e->isVisible())
        return -1;
    return w->winningsLB()->currentIndex().row();
}

// Types `text` over the open amount and ends with `key`.
void typeAmount(tmpResultsScrn *w, const QString &text, Qt::Key key = Qt::Key_Tab)
{
    QLineEdit *e = editor(w);
    QVERIFY(e);
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, key);
    QCoreApplication::processEvents();
}

} // namespace

class TestMoneyWindow : public QObject
{
    Q_OBJECT

    qint64 ann = 0, bob = 0, ghost = 0;

private slots:
    void init()
    {
        QVERIFY(TestSupport::freshDatabases(QStringLiteral("Money_2026")));
        execSql(DBCtrl::VextData(), "INSERT INTO PersData (GolferID, FName, LName) VALUES (5,'Ann','Lee'),(6,'Bob','Ray')");
        ann = addRound(5, 3, 12.5);
        bob = addRound(6, 3, 2.345);
        ghost = addRound(77, 3, QVariant(QString()));   // golfer no longer on the roster, no amount
        addRound(5, 4, 99);                              // another event
    }

    void filledFromTheEventsRecords()
    {
        TestSupport::Prompts prompts;
        QPointer<tmpResultsScrn> w = new tmpResultsScrn(QStringLiteral("Week 3"), QStringLiteral("3"));
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Set Money Totals"));
        QCOMPARE(w->size(), QSize(610, 685));
        QCOMPARE(w->myResultsCtr()->geometry(), QRect(20, 0, 320, 634));
        QCOMPARE(w->myResultsCtr()->stats_curEvName, QStringLiteral("Week 3"));
        QCOMPARE(w->myResultsCtr()->stats_curEvID, QStringLiteral("3"));
        QCOMPARE(w->myResultsCtr()->selectStatPop()->currentIndex(), 0);
        QCOMPARE(w->heading2()->text(), QStringLiteral("Total Winnings This Event"));

        printingLB *lb = w->winningsLB();
        QCOMPARE(lb->headings(), (QStringList{"Golfer", "Cash Total"}));
        QCOMPARE(lb->rowCount(), 3);
        QCOMPARE(lb->rowData(0), (QStringList{"A.  Lee", "$12.50"}));
        QCOMPARE(lb->rowData(1), (QStringList{"B.  Ray", "$2.35"}));
        QCOMPARE(lb->rowData(2), (QStringList{"", "$0.00"}));
        QCOMPARE(lb->rowTag(0).toString(), QStringLiteral("5"));
        QCOMPARE(lb->rowTag(2).toString(), QStringLiteral("77"));
        // The total adds the amounts as shown.
        QCOMPARE(w->evTotalFld()->text(), QStringLiteral("$14.85"));
        QCOMPARE(editedRow(w), 0);   // typing can start at once
        const QString shots = qEnvironmentVariable("TOLVANE_SHOTS");
        if (!shots.isEmpty()) {
            w->myResultsCtr()->selectStatPop()->setCurrentIndex(1);
            QTest::qWait(300);
            w->grab().save(shots + QStringLiteral("/money_totals.png"));
            w->myResultsCtr()->selectStatPop()->setCurrentIndex(0);
        }

        // Done without typing writes nothing: the stored 2.345 stays as it is.
        TestSupport::press(w->doneBtn());
        QTRY_VERIFY(w.isNull());
        QCOMPARE(stored(bob), 2.345);
        QCOMPARE(storedRaw(ghost).toString(), QString());
        QCOMPARE(prompts.seen().size(), 0);
    }

    void anEventWithoutRecords()
    {
        QPointer<tmpResultsScrn> w = new tmpResultsScrn(QStringLiteral("Empty"), QStringLiteral("8"));
        w->show();
        QCOMPARE(w->winningsLB()->rowCount(), 0);
        QCOMPARE(w->evTotalFld()->text(), QString());
        QCOMPARE(editedRow(w), -1);
        QVERIFY(w->close());
        QVERIFY(!w->isDirty);
    }

    // Return in the last row goes round to the first; Tab there leaves the list for Done, so the
    // keyboard is not held in the list.
    void tabAndReturnMoveDown()
    {
        QPointer<tmpResultsScrn> w = new tmpResultsScrn(QStringLiteral("Week 3"), QStringLiteral("3"));
        w->show();
        typeAmount(w, QStringLiteral("20"), Qt::Key_Tab);
        QTRY_COMPARE(editedRow(w), 1);
        QCOMPARE(w->winningsLB()->cell(0, 1), QStringLiteral("20"));   // kept as typed
        QCOMPARE(w->evTotalFld()->text(), QStringLiteral("$22.35"));
        typeAmount(w, QStringLiteral("$1,234.50"), Qt::Key_Return);
        QTRY_COMPARE(editedRow(w), 2);
        typeAmount(w, QStringLiteral("-5"), Qt::Key_Enter);
        QTRY_COMPARE(editedRow(w), 0);   // from the last row back to the first
        QCOMPARE(w->evTotalFld()->text(), QStringLiteral("$1,249.50"));
        typeAmount(w, QStringLiteral("20"), Qt::Key_Tab);
        QTRY_COMPARE(editedRow(w), 1);
        typeAmount(w, QStringLiteral("$1,234.50"), Qt::Key_Tab);
        QTRY_COMPARE(editedRow(w), 2);
        typeAmount(w, QStringLiteral("-5"), Qt::Key_Tab);
        QTRY_COMPARE(w->focusWidget(), static_cast<QWidget *>(w->doneBtn()));
        QCOMPARE(editedRow(w), -1);

        TestSupport::press(w->doneBtn());
        QTRY_VERIFY(w.isNull());
        QCOMPARE(stored(ann), 20.0);
        QCOMPARE(stored(bob), 1234.5);
        QCOMPARE(stored(ghost), -5.0);
        QCOMPARE(storedRaw(bob).typeId(), QMetaType::Double);
    }

    void aSingleTabWritesEveryRowAsShown()
    {
        QPointer<tmpResultsScrn> w = new tmpResultsScrn(QStringLiteral("Week 3"), QStringLiteral("3"));
        w->show();
        QTest::keyClick(editor(w), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QVERIFY(w->isDirty);
        TestSupport::press(w->doneBtn());
        QTRY_VERIFY(w.isNull());
        QCOMPARE(stored(ann), 12.5);
        QCOMPARE(stored(bob), 2.35);   // shown with two decimals, written as shown
        QCOMPARE(storedRaw(ghost).toDouble(), 0.0);
        QCOMPARE(storedRaw(ghost).typeId(), QMetaType::Double);
    }

    void junkIsRefusedAndKept()
    {
        TestSupport::Prompts prompts;
        QPointer<tmpResultsScrn> w = new tmpResultsScrn(QStringLiteral("Week 3"), QStringLiteral("3"));
        w->show();
        typeAmount(w, QStringLiteral("ten bucks"), Qt::Key_Tab);
        QTRY_COMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().at(0).kind, Modal::Kind::Notice);
        QCOMPARE(prompts.messages().at(0), QStringLiteral("\"ten bucks\" is not an amount of money."));
        QVERIFY(prompts.seen().at(0).explanation.contains(QStringLiteral("A.  Lee")));
        QCOMPARE(w->winningsLB()->cell(0, 1), QStringLiteral("ten bucks"));
        QCOMPARE(w->evTotalFld()->text(), QStringLiteral("$14.85"));   // the total keeps its text
        QTRY_COMPARE(editedRow(w), 0);                                 // open for correcting

        // Done meets the same amount: message again, and the window stays open.
        TestSupport::press(w->doneBtn());
        QCoreApplication::processEvents();
        QVERIFY(!w.isNull() && w->isVisible());
        QCOMPARE(prompts.seen().size(), 2);
        QCOMPARE(stored(ann), 12.5);

        typeAmount(w, QStringLiteral("10"), Qt::Key_Tab);
        TestSupport::press(w->doneBtn());
        QTRY_VERIFY(w.isNull());
        QCOMPARE(stored(ann), 10.0);
        QCOMPARE(prompts.seen().size(), 2);
    }

    void twoRecordsOfOneGolferKeepTheirOwnAmounts()
    {
        const qint64 second = addRound(5, 3, 0);
        QPointer<tmpResultsScrn> w = new tmpResultsScrn(QStringLiteral("Week 3"), QStringLiteral("3"));
        w->show();
        QCOMPARE(w->winningsLB()->rowCount(), 4);
        QCOMPARE(w->winningsLB()->rowTag(3).toString(), QStringLiteral("5"));
        typeAmount(w, QStringLiteral("30"));
        w->winningsLB()->editCell(3, 1);
        typeAmount(w, QStringLiteral("4"));
        QVERIFY(w->close());
        QCOMPARE(stored(ann), 30.0);
        QCOMPARE(stored(second), 4.0);
    }

    void deletedWithItsOwnerStillStores()
    {
        auto *owner = new QWidget;
        auto *w = new tmpResultsScrn(QStringLiteral("Week 3"), QStringLiteral("3"), owner);
        w->show();
        QVERIFY(w->isWindow());
        typeAmount(w, QStringLiteral("$7.25"));
        delete owner;
        QCOMPARE(stored(ann), 7.25);
    }

    void aFailedWriteStoresNothingAndAsks()
    {
        TestSupport::Prompts prompts;
        QPointer<tmpResultsScrn> w = new tmpResultsScrn(QStringLiteral("Week 3"), QStringLiteral("3"));
        w->show();
        typeAmount(w, QStringLiteral("50"));
        // The last record goes while the window is open: the whole write is refused.
        execSql(DBCtrl::VextData(), QStringLiteral("DELETE FROM PersScores WHERE DataID = %1").arg(ghost));
        prompts.pushButton(0);   // keep the window open
        QVERIFY(!w->close());
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().at(0).kind, Modal::Kind::Question);
        QVERIFY(prompts.messages().at(0).startsWith(QStringLiteral("Database Error: ")));
        QCOMPARE(prompts.seen().at(0).buttons, (QStringList{"Keep Open", "Close Without Saving"}));
        QCOMPARE(stored(ann), 12.5);

        prompts.pushButton(1);   // close without saving
        TestSupport::press(w->doneBtn());
        QTRY_VERIFY(w.isNull());
        QCOMPARE(stored(ann), 12.5);
        QCOMPARE(prompts.unexpected(), 0);
    }
};

TOLVANE_TEST_MAIN(TestMoneyWindow)
#include "tst_moneywindow.moc"
