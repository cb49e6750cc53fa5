#include "app/globals2.h"
#include "entry/app.h"
#include "store/prefs.h"
#include "testlib/testenv.h"

#include <QFile>
#include <QTimer>

// Closing the last window ends the program, and the quit writes the marked settings.
class TestAppQuit : public QObject
{
    Q_OBJECT
private slots:
    void closingTheLastWindowQuits()
    {
        QWidget first, last;
        first.show();
        last.show();
        QVERIFY(QTest::qWaitForWindowExposed(&last));
        Globals2::gPrefs->prLastDB = "Tuesday_2026.sqlite";
        Globals2::gPrefs->prefsDirty = true;

        bool quitted = false;
        connect(App::instance(), &QCoreApplication::aboutToQuit, this, [&] { quitted = true; });
        QTimer::singleShot(0, &first, [&] { first.close(); });
        QTimer::singleShot(20, &last, [&] {
            QVERIFY(!quitted);   // one window is still open
            last.close();
        });
        QTimer safety;
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(3); });
        safety.start(10000);
        const int rc = QCoreApplication::exec();
        QCOMPARE(rc, 0);
        QVERIFY(quitted);

        Prefs reread;   // the quit wrote the settings file
        QCOMPARE(reread.prLastDB, QString("Tuesday_2026.sqlite"));
    }
};

TOLVANE_TEST_MAIN(TestAppQuit)
#include "tst_appquit.moc"
