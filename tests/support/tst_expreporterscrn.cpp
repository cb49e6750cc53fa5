/*
 * Tests the error-report dialog built from an error text. It checks the report text it composes,
 * its layout and button captions, the mailto URL made from the edited text, what happens when
 * handing the mail on succeeds or fails, and how the Quit and Ignore buttons and the Return and
 * Escape keys end it. Buttons are clicked at their geometry on the window handle, and quitting is
 * observed through a local event loop or the quit timer.
 */
#include "entry/app.h"
#include "support/expreporterscrn.h"
#include "testlib/testenv.h"
#include "testlib/urlcatcher.h"
#include "ui/newmrwbtn.h"
#include "ui/spellhighlighter.h"
#include "version.h"

#include <QDate>
#include <QEventLoop>
#include <QLabel>
#include <QLocale>
#include <QTextEdit>
#include <QTimer>
#include <QUrlQuery>

class TestExpReporterScrn : public QObject
{
    Q_OBJECT
private slots:
    void reportAndLayout()
    {
        expReporterScrn w("Error: NilObjectException\nscoreCard::saveScore()");
        QCOMPARE(w.windowTitle(), QString("Error Reporting"));
        QCOMPARE(w.size(), QSize(450, 440));
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        // The field holds the given text, a newline, the version, today's date in the system short
        // format and a prompt line.
        const QString expected = "Error: NilObjectException\nscoreCard::saveScore()\n"
                                 + App::instance()->Version() + "\n"
                                 + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)
                                 + "\n *Please feel free to add your comments.";
        QCOMPARE(w.errFld()->toPlainText(), expected);
        QVERIFY(!w.errFld()->isReadOnly());
        // The highlighter may be parented to the field or to its document; either passes.
        QVERIFY(w.errFld()->findChild<SpellHighlighter *>() || w.errFld()->document()->findChild<SpellHighlighter *>());
        QCOMPARE(w.errVersTxt()->text(), App::instance()->getNameAndVers());
        // The name-and-version text ends with the version followed by one space.
        QVERIFY(w.errVersTxt()->text().endsWith(App::instance()->Version() + " "));
        QCOMPARE(w.StaticText1()->text(), QString("An Error Has Occurred"));
        QCOMPARE(w.reportBtn()->myCaption, QString("Report..."));
        QCOMPARE(w.ignoreBtn()->myCaption, QString("Ignore"));
        QCOMPARE(w.quitBtn()->myCaption, QString("Quit Vext"));
        QVERIFY(w.quitBtn()->isDefault);
        QVERIFY(!w.ignoreBtn()->isDefault && !w.reportBtn()->isDefault);
        QCOMPARE(w.errFld()->geometry(), QRect(40, 234, 370, 134));
        QCOMPARE(w.ignoreBtn()->geometry(), QRect(165, 386, 120, 30));
    }

    void mailCarriesTheEditedReport()
    {
        expReporterScrn w("Error: \n");
        w.errFld()->setPlainText("Error: EndException\nMy comment: it broke & then? 100%");
        const QUrl url = w.reportMailUrl();
        QCOMPARE(url.scheme(), QString("mailto"));
        const QUrlQuery q(url);
        // Reading the items fully decoded shows that '&', '?', '%' and the newline of the edited
        // text survive the URL encoding unchanged.
        QCOMPARE(q.queryItemValue("subject", QUrl::FullyDecoded),
                 "Tolvane " + App::instance()->Version() + " error");
        QCOMPARE(q.queryItemValue("body", QUrl::FullyDecoded),
                 QString("Error: EndException\nMy comment: it broke & then? 100%"));
        QCOMPARE(url.path(), expReporterScrn::supportAddress());
    }

    void reportHandsTheMailToTheMailProgram()
    {
        // The URLs it records for the mailto scheme are read back through urls().
        TestSupport::UrlCatcher mail({"mailto"});
        TestSupport::Prompts prompts;
        expReporterScrn w("Error: NilObjectException\n");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.errFld()->moveCursor(QTextCursor::End);
        QTest::keyClicks(w.errFld(), " it broke");
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.reportBtn()->geometry().center());
        QCOMPARE(mail.urls().size(), 1);
        QCOMPARE(mail.urls().at(0).path(), QString(TOLVANE_SUPPORT_EMAIL));
        const QUrlQuery q(mail.urls().at(0));
        // The typed text goes after the prompt line at the end of the field and reaches the mail
        // body.
        QVERIFY(q.queryItemValue("body", QUrl::FullyDecoded).endsWith("comments. it broke"));
        QVERIFY(w.errFld()->toPlainText().endsWith(" it broke"));
        // After a successful hand-off Report is hidden, Ignore reads Continue, Quit stays default
        // and no prompt is shown.
        QVERIFY(!w.reportBtn()->isVisible());
        QCOMPARE(w.ignoreBtn()->myCaption, QString("Continue"));
        QVERIFY(!w.ignoreBtn()->isDefault && w.quitBtn()->isDefault);
        QCOMPARE(prompts.seen().size(), 0);
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.ignoreBtn()->geometry().center());
        QVERIFY(!w.isVisible());
    }

    void reportWithoutAMailProgram()
    {
        // Offscreen no address can be opened: the organiser is told, and can try again.
        TestSupport::Prompts prompts;
        expReporterScrn w("Error: \n");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.reportBtn()->geometry().center());
        // A failed hand-off shows one message naming the support address and leaves Report and the
        // Ignore caption as they were, so the user can try again.
        QCOMPARE(prompts.messages().size(), 1);
        QVERIFY(prompts.messages().at(0).contains(TOLVANE_SUPPORT_EMAIL));
        QVERIFY(w.reportBtn()->isVisible());
        QCOMPARE(w.ignoreBtn()->myCaption, QString("Ignore"));
    }

    void returnQuitsAtOnce()
    {
        expReporterScrn w("Error: \n");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QEventLoop loop;   // stands for the program's event loop, which the quit ends with code 0
        // A letter key at 0 ms must not end the loop while Return at 20 ms must; if nothing does,
        // the 5 s timer ends it with 99 so the test fails instead of hanging.
        QTimer::singleShot(0, &w, [&w] { QTest::keyClick(&w, Qt::Key_A); });
        QTimer::singleShot(20, &w, [&w] { QTest::keyClick(&w, Qt::Key_Return); });
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(99); });
        QCOMPARE(loop.exec(), 0);
        QVERIFY(!w.quitTimer()->isActive());   // no delay
    }

    void ignoreClosesQuitWaits()
    {
        expReporterScrn w("Error: \n");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.quitBtn()->geometry().center());
        QVERIFY(w.quitTimer()->isActive());   // quits a second later
        QCOMPARE(w.quitTimer()->interval(), 1000);
        QVERIFY(w.quitTimer()->isSingleShot());
        // Stopping the timer keeps the quit from reaching this test run.
        w.quitTimer()->stop();
        // The Quit button must not stay drawn pressed after its click.
        QVERIFY(!w.quitBtn()->isDepressed);
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);   // only Ignore closes the window
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.ignoreBtn()->geometry().center());
        QVERIFY(!w.isVisible());
        // Ignore hides the dialog with an Accepted result.
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }
};

TOLVANE_TEST_MAIN(TestExpReporterScrn)
#include "tst_expreporterscrn.moc"
