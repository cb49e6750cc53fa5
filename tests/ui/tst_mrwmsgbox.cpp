/*
 * Checks the notice dialog mrwMsgBox: its fixed geometry and captions, and how the alert and
 * explanation labels wrap and grow the window for long text. It also checks the stop and caution
 * icons, which keys and buttons close the box, where focus lands, and how Globals2::gShowMsg
 * reaches it. Layout tests build the box without showing it. Interaction tests use openBox so the
 * window is exposed before keys or clicks are sent. The gShowMsg tests switch the Modal handler:
 * with an empty handler a timer answers the real modal box, while with a TestSupport::Prompts
 * object in scope the notice is expected in that object's record.
 */
#include "app/globals2gui.h"
#include "app/modal.h"
#include "app/resources.h"
#include "testlib/testenv.h"
#include "ui/mrwmsgbox.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

namespace {
// Renders the widget onto an opaque white image of its own size and reads one pixel, so
// transparent parts of the widget read as white rather than as whatever the screen holds.
QColor centreOf(QWidget *w, QPoint at)
{
    QImage img(w->size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    w->render(&img);
    return img.pixelColor(at);
}

// Shows the box without blocking and hands it back open.
std::unique_ptr<mrwMsgBox> openBox(bool stop = false, const QString &msg = "Message",
                                   const QString &expl = "Explanation")
{
    auto box = std::make_unique<mrwMsgBox>(stop, msg, expl);
    box->show();
    // A failed exposure only warns, so the test goes on and fails later at the check that needed
    // the window.
    if (!QTest::qWaitForWindowExposed(box.get()))
        qWarning("notice box not exposed");
    return box;
}
} // namespace

class TestMrwMsgBox : public QObject
{
    Q_OBJECT
private slots:
    void layout()
    {
        // Short texts keep the design layout, and the numbers below hang together: the strip's 302
        // width ends at 140 + 302 = 442, 16 short of the 458 width, and its top 137 is 184 - 47,
        // the rule wholeMessagesShow checks for grown boxes.
        mrwMsgBox box(true, "Database Error", "No data can be saved.");
        QCOMPARE(box.objectName(), QString("mrwMsgBox"));
        QCOMPARE(box.windowTitle(), QString("Notice"));
        QCOMPARE(box.size(), QSize(458, 184));
        QCOMPARE(box.minimumSize(), box.maximumSize());   // not resizable
        QVERIFY(!(box.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(box.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(box.Canvas1()->geometry(), QRect(11, 14, 84, 84));
        // The explanation top 88 is the alert bottom 24 + 48 = 72 plus a 16 pixel gap.
        QCOMPARE(box.alertFld()->geometry(), QRect(108, 24, 330, 48));
        QCOMPARE(box.msgTxt()->geometry(), QRect(108, 88, 330, 18));
        QCOMPARE(box.OK_CancelCtr1()->geometry(), QRect(140, 137, 302, 38));
        QCOMPARE(box.findChild<QWidget *>("alertFld"), box.alertFld());
        QCOMPARE(box.findChild<QWidget *>("OK_CancelCtr1"), box.OK_CancelCtr1());
        OK_CancelCtr *s = box.OK_CancelCtr1();
        // Button rectangles are mapped into the box's coordinates: OK at 140 + 178 = 318, Cancel
        // at 140 + 4 = 144, both at 137 + 4 = 141.
        const QRect ok(s->mapTo(&box, s->myOKBtn()->pos()), s->myOKBtn()->size());
        const QRect cancel(s->mapTo(&box, s->myCancelBtn()->pos()), s->myCancelBtn()->size());
        QCOMPARE(ok, QRect(318, 141, 120, 30));
        QCOMPARE(cancel, QRect(144, 141, 120, 30));
        QCOMPARE(s->myOKBtn()->myCaption, QString("OK"));
        QVERIFY(s->myOKBtn()->isDefault);
        QCOMPARE(s->myCancelBtn()->myCaption, QString("Cancel"));
        // isVisibleTo is used because the box is never shown here, so isVisible would be false for
        // every child.
        QVERIFY(s->myCancelBtn()->isVisibleTo(&box));
        QCOMPARE(box.alertFld()->text(), QString("Database Error"));
        QVERIFY(box.alertFld()->font().bold());
        QCOMPARE(box.msgTxt()->text(), QString("No data can be saved."));
    }

    void emptyTexts()
    {
        // Empty texts still leave the explanation label and the window at their design size.
        mrwMsgBox box(false, "", "");
        QVERIFY(box.alertFld()->text().isEmpty());
        QVERIFY(box.msgTxt()->text().isEmpty());
        QCOMPARE(box.msgTxt()->geometry(), QRect(108, 88, 330, 18));
        QCOMPARE(box.size(), QSize(458, 184));
    }

    // Line ends break lines, a long path wraps, and the box grows until the whole text shows.
    void wholeMessagesShow_data()
    {
        // The tripled folder name makes a path far wider than the 330 pixel alert label, so it has
        // to wrap over several lines.
        const QString path = QStringLiteral("/home/organiser/.local/share/MRW/Vext/DBFiles/")
                             + QStringLiteral("Thursday Evening Seniors League of the Pines ").repeated(3)
                             + QStringLiteral("_2026.sqlite");
        QTest::addColumn<QString>("msg");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("lastLineEnd");
        // Columns give the first shown alert line and how the last shown alert line ends; the
        // explanation is checked separately against its own label.
        QTest::newRow("database error with a long path")
            << QStringLiteral("Database Error\nThere was an error when creating the database at <") + path
                   + QStringLiteral(">.")
            << QStringLiteral("No data can be saved.") << QStringLiteral("Database Error")
            << QStringLiteral("_2026.sqlite>.");
        QTest::newRow("two sentences")
            << QStringLiteral("That name already exists in the database.\nIt is advised that you change this "
                              "name before adding it.")
            << QStringLiteral("Click <Cancel> to go back and change the Name.")
            << QStringLiteral("That name already exists in the database.") << QStringLiteral("adding it.");
        // The \r\n pair must act as one line end, so the first shown line is exactly First with no
        // trailing carriage return.
        QTest::newRow("Windows line end") << QStringLiteral("First\r\nSecond") << QString() << QStringLiteral("First")
                                          << QStringLiteral("Second");
        // A short alert with a long explanation: here the explanation label is the one that must
        // grow.
        QTest::newRow("long explanation")
            << QStringLiteral("Database Error") << QStringLiteral("Folder: ") + path << QStringLiteral("Database Error")
            << QStringLiteral("Database Error");
    }
    void wholeMessagesShow()
    {
        QFETCH(QString, msg);
        QFETCH(QString, explanation);
        QFETCH(QString, firstLine);
        QFETCH(QString, lastLineEnd);
        mrwMsgBox box(true, msg, explanation);
        // shownLines is what the label actually lays out after breaking and wrapping, not the text
        // it was given.
        const QStringList lines = box.alertFld()->shownLines();
        QCOMPARE(lines.first(), firstLine);
        QVERIFY2(lines.last().endsWith(lastLineEnd), qPrintable(lines.join(" | ")));
        // nothing is left out: the lines hold the whole message, in order
        QString unbroken = msg;
        // Line ends are dropped here and all blanks on both sides below, because wrapping may
        // swallow the blank at a break; what remains must match character for character, proving
        // nothing was cut or reordered.
        unbroken.remove(QRegularExpression(QStringLiteral("[\r\n]")));
        QCOMPARE(lines.join(QString()).remove(u' '), unbroken.remove(u' '));
        QString expl = explanation;
        QCOMPARE(box.msgTxt()->shownLines().join(QString()).remove(u' '), expl.remove(u' '));
        // Each line must fit the label width in the label's own font, so no wrapped line is
        // clipped.
        for (const QString &line : lines)
            QVERIFY(box.alertFld()->fontMetrics().horizontalAdvance(line) <= box.alertFld()->width());

        // the labels, the strip and the window make room for the lines, in their order
        const QRect alert = box.alertFld()->geometry();
        const QRect expl2 = box.msgTxt()->geometry();
        QVERIFY(alert.height() >= box.alertFld()->neededHeight());
        QVERIFY(expl2.height() >= box.msgTxt()->neededHeight());
        // The bottom() of a QRect is inclusive, hence the + 1 before the 16 pixel gap; the strip
        // keeps 47 pixels above the window bottom as in the 184 high design.
        QCOMPARE(expl2.top(), alert.bottom() + 1 + 16);
        QCOMPARE(box.OK_CancelCtr1()->y(), box.height() - 47);
        QVERIFY(box.OK_CancelCtr1()->y() > expl2.bottom());
        // Growth is only downward: the width and the fixed-size constraint stay, and the height
        // never drops below the design 184.
        QCOMPARE(box.width(), 458);
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QVERIFY(box.height() >= 184);
    }

    void overlongMessagesKeepTheirEnd()
    {
        QStringList many;
        // Two hundred short lines plus a path exceed what the box may show, which here is capped
        // at 600 pixels high.
        for (int i = 1; i <= 200; ++i)
            many << QStringLiteral("line %1").arg(i);
        mrwMsgBox box(false, many.join(u'\n') + QStringLiteral("\n/a/b/League_2026.sqlite"), "Explanation");
        const QStringList lines = box.alertFld()->shownLines();
        QCOMPARE(lines.first(), QStringLiteral("line 1"));
        QCOMPARE(lines.last(), QStringLiteral("/a/b/League_2026.sqlite"));
        // U+2026 is the horizontal ellipsis; a line holding only it marks where middle lines were
        // dropped while the first and last lines survive.
        QVERIFY(lines.contains(QString(QChar(0x2026))));   // the middle gave way
        QVERIFY(box.height() <= 600);
        QCOMPARE(box.msgTxt()->shownLines(), QStringList{"Explanation"});
    }

    void icon()
    {
        // the caution sign is yellow at the top of its triangle, the stop sign red there
        auto stop = openBox(true);
        // x 42 is half of the 84 wide canvas; the thresholds test a colour family, not an exact
        // value.
        const QColor s = centreOf(stop->Canvas1(), QPoint(42, 14));
        QVERIFY2(s.red() > 150 && s.green() < 100, qPrintable(s.name()));
        auto caution = openBox(false);
        const QColor c = centreOf(caution->Canvas1(), QPoint(42, 14));
        QVERIFY2(c.red() > 200 && c.green() > 150 && c.blue() < 120, qPrintable(c.name()));
    }

    void closingKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        // Return, keypad Enter (which carries KeypadModifier) and Escape close the box; the other
        // rows, including Space and Tab, must leave it open.
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << true;
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << false;
        QTest::newRow("arrow") << int(Qt::Key_Down) << 0 << false;
        QTest::newRow("blank") << int(Qt::Key_Space) << 0 << false;
    }
    void closingKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        auto box = openBox();
        // Keys go to the focused widget as they would from the keyboard; the box itself is the
        // fallback when nothing has focus yet.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : box.get();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->isVisible(), !closes);
    }

    void bothButtonsClose_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void bothButtonsClose()
    {
        QFETCH(bool, ok);
        auto box = openBox();
        OK_CancelCtr *s = box->OK_CancelCtr1();
        newMRWBtn *b = ok ? s->myOKBtn() : s->myCancelBtn();
        // Clicked through the window handle, as the desktop delivers it, at (60, 15), the centre
        // of a 120 by 30 button, mapped into box coordinates.
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, b->mapTo(box.get(), QPoint(60, 15)));
        QVERIFY(!box->isVisible());
        // Cancel also accepts, so callers cannot tell the two buttons apart from the result.
        QCOMPARE(box->result(), int(QDialog::Accepted));   // the same whichever button
    }

    void focusGoesToTheExplanation()
    {
        auto box = openBox();
        // QTRY polls because focus may settle only after further events once the window is shown.
        QTRY_COMPARE(QApplication::focusWidget(), box->msgTxt());
    }

    // gShowMsg without scripted answers: the real notice box, modal, one per notice.
    void gShowMsgShowsTheNoticeBox()
    {
        // An empty handler makes gShowMsg take its real path and open the box.
        Modal::setHandler({});
        QStringList seen;
        int boxes = 0;
        // Polls every 10 ms until the active modal widget is an mrwMsgBox; the lambda reschedules
        // itself through the captured std::function, which lives until the test returns.
        std::function<void()> answer = [&] {
            auto *box = qobject_cast<mrwMsgBox *>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(10, answer);
                return;
            }
            ++boxes;
            seen << box->alertFld()->text() + "|" + box->msgTxt()->text()
                        + (box->isStopIcon ? "|stop" : "|caution");
            QTest::keyClick(box, Qt::Key_Return);
            if (box->isVisible()) {   // never leave the test waiting on a window
                seen << "still open";
                // done(Rejected) ends the modal loop anyway, and the recorded still open entry
                // makes the comparison below fail.
                box->done(QDialog::Rejected);
            }
        };
        // The timer is armed before each call because the test relies on the call returning only
        // once the box is closed, so the answer must run inside its modal loop.
        QTimer::singleShot(10, answer);
        Globals2::gShowMsg(true, "First", "one");
        QTimer::singleShot(10, answer);
        Globals2::gShowMsg(false, "Second", "two");
        // Restores the default handler so later tests do not get the empty one.
        TestSupport::installDefaultHandler();
        QCOMPARE(boxes, 2);
        // Each entry joins alert text, explanation and icon kind, so the stop flag must reach each
        // box unchanged.
        QCOMPARE(seen, QStringList({"First|one|stop", "Second|two|caution"}));
    }

    void scriptedNoticeIsRecorded()
    {
        // No timer answers here, so the test relies on the notice being recorded in this object,
        // with its kind, stop flag and explanation, rather than shown.
        TestSupport::Prompts prompts;
        Globals2::gShowMsg(true, "Database Error", "No data can be saved.");
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().first().kind, Modal::Kind::Notice);
        QVERIFY(prompts.seen().first().isStop);
        QCOMPARE(prompts.seen().first().explanation, QString("No data can be saved."));
    }
};

TOLVANE_TEST_MAIN(TestMrwMsgBox)
#include "tst_mrwmsgbox.moc"
