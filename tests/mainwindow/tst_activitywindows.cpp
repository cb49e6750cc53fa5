// Activity windows take part in the navigation: each is a single instance with its window's name
// and title, and closing it brings the main window back.

#include "mainwindow/mainscrn.h"
#include "results/eventreportscrn.h"
#include "settings/prefscrn.h"
#include "testlib/testenv.h"

#include <QPointer>

class TestActivityWindows : public QObject
{
    Q_OBJECT

private slots:
    void closingBringsTheMainWindowBack_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("event report") << 1 << "EventReportScrn" << "Report For A Single Event";
    }
    void closingBringsTheMainWindowBack()
    {
        QFETCH(int, which);
        QFETCH(QString, name);
        QFETCH(QString, title);
        auto open = [which]() -> QWidget * {
            switch (which) {
            default: return EventReportScrn::instance();
            }
        };
        QPointer<QWidget> w = open();
        QCOMPARE(open(), w.data());   // one instance while it is open
        QCOMPARE(w->objectName(), name);
        QCOMPARE(w->windowTitle(), title);
        w->show();
        delete mainScrn::existing();
        QVERIFY(!mainScrn::existing());

        QVERIFY(w->close());
        QTRY_VERIFY(w.isNull());            // closed windows go; the next use makes a new one
        QVERIFY(mainScrn::existing());
        QVERIFY(mainScrn::existing()->isVisible());
        delete mainScrn::existing();
    }

    void preferencesAreModalAndGoAway()
    {
        TestSupport::Prompts prompts;
        bool driven = false;
        prompts.pushDialog([&driven](QDialog *d) {
            driven = true;
            QCOMPARE(d->objectName(), QStringLiteral("PrefScrn"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Preferences"));
            d->accept();
        });
        QPointer<PrefScrn> prefs = PrefScrn::instance();
        prefs->ShowModal();
        QVERIFY(driven);
        QTRY_VERIFY(prefs.isNull());
    }
};

TOLVANE_TEST_MAIN(TestActivityWindows)
#include "tst_activitywindows.moc"
