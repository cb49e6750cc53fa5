#include "app/app.h"
#include "support/expreporterscrn.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"

#include <QDate>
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
        const QString expected = "Error: NilObjectException\nscoreCard::saveScore()\n"
                                 + App::instance()->Version() + "\n"
                                 + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)
                                 + "\n *Please feel free to add your comments.";
        QCOMPARE(w.errFld()->toPlainText(), expected);
        QVERIFY(!w.errFld()->isReadOnly());
        QCOMPARE(w.errVersTxt()->text(), App::instance()->getNameAndVers());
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
        QCOMPARE(q.queryItemValue("subject", QUrl::FullyDecoded),
                 "Tolvane " + App::instance()->Version() + " error");
        QCOMPARE(q.queryItemValue("body", QUrl::FullyDecoded),
                 QString("Error: EndException\nMy comment: it broke & then? 100%"));
        QCOMPARE(url.path(), expReporterScrn::supportAddress());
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
        w.quitTimer()->stop();
        QVERIFY(!w.quitBtn()->isDepressed);
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);   // only Ignore closes the window
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.ignoreBtn()->geometry().center());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }
};

TOLVANE_TEST_MAIN(TestExpReporterScrn)
#include "tst_expreporterscrn.moc"
