// The backup window: its layout, the copy on the worker thread with the results polled once a
// second, the countdown, one window at a time, closing while the copy runs, and the locations it
// refuses.

#include "app/globals2.h"
#include "settings/backupdlog.h"
#include "settings/backupjob.h"
#include "settings/progresswheel.h"
#include "store/prefs.h"
#include "testlib/dbfixture.h"
#include "testlib/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

using namespace TestSupport;

class TestBackUpDlog : public QObject
{
    Q_OBJECT

    QTemporaryDir target_;

    QString backups() const { return target_.path() + QStringLiteral("/Vext_Backups"); }

private slots:
    void initTestCase() { QVERIFY(freshDatabases(QStringLiteral("Club_2026"))); }

    void init()
    {
        QDir(backups()).removeRecursively();
        Globals2::gPrefs->prBackupLoc = QDir::toNativeSeparators(target_.path());
    }

    void cleanup() { copyThread::waitForAll(); }

    // From opening to closing: the picture and the wheel while the copy runs, the results at the
    // next tick after the copy ended, then "Closing in 5 secs." down to 0, which closes it.
    void aWholeBackup()
    {
        Prompts prompts;
        QPointer<backUpDlog> dlg = backUpDlog::instance();
        QCOMPARE(dlg->objectName(), QStringLiteral("backUpDlog"));
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Backing Up"));
        QCOMPARE(dlg->size(), QSize(364, 202));
        QVERIFY(dlg->windowFlags() & Qt::Tool);
        QCOMPARE(dlg->palette().color(QPalette::Window), QColor(238, 232, 189));
        QCOMPARE(dlg->displayCnv()->geometry(), QRect(0, 0, 364, 132));
        QCOMPARE(dlg->resultFld()->geometry(), QRect(20, 20, 324, 104));
        QCOMPARE(dlg->resultFld()->parentWidget(), dlg.data());
        QCOMPARE(dlg->Label1()->geometry(), QRect(77, 136, 219, 19));
        QCOMPARE(dlg->Label2()->geometry(), QRect(104, 163, 156, 19));
        QCOMPARE(dlg->ProgressWheel1()->geometry(), QRect(49, 163, 16, 16));
        QCOMPARE(dlg->CloseBtn()->geometry(), QRect(272, 167, 80, 22));
        QCOMPARE(dlg->copyTimer()->interval(), 1000);
        QVERIFY(dlg->copyTimer()->isActive());
        QVERIFY(dlg->buThread());
        dlg->show();
        QVERIFY(dlg->displayCnv()->isVisible() && !dlg->resultFld()->isVisible());
        QVERIFY(dlg->ProgressWheel1()->isVisible() && dlg->ProgressWheel1()->isTurning());
        QCOMPARE(dlg->Label1()->text(), QStringLiteral("Backing up your data..."));
        QCOMPARE(dlg->Label2()->text(), QStringLiteral("One Moment Please"));
        QVERIFY(!dlg->CloseBtn()->isVisible());

        copyThread::waitForAll();
        QVERIFY(dlg->job()->isComplete());
        QVERIFY(!dlg->CloseBtn()->isVisible());   // nothing shows before the timer looks
        QTRY_VERIFY_WITH_TIMEOUT(dlg->CloseBtn()->isVisible(), 30000);
        QVERIFY(!dlg->copyTimer()->isActive());
        QVERIFY(!dlg->displayCnv()->isVisible() && dlg->resultFld()->isVisible());
        QVERIFY(!dlg->ProgressWheel1()->isVisible());
        QCOMPARE(dlg->resultFld()->toPlainText(),
                 QStringLiteral("Results: \nBackup of DBFiles was successful\nBackup of VextCourses.sqlite was successful\n"));
        QCOMPARE(dlg->Label1()->text(), QStringLiteral("Backup process completed."));
        QVERIFY(QFileInfo(backups() + QStringLiteral("/DBFiles/Club_2026.sqlite")).isFile());
        QVERIFY(QFileInfo(backups() + QStringLiteral("/VextCourses.sqlite")).isFile());

        QVERIFY(dlg->closeTimer()->isActive());
        dlg->closeTimer()->stop();   // the ticks are made by hand from here
        for (int left = 5; left >= 1; --left) {
            dlg->closeTimer_Action();
            QCOMPARE(dlg->Label2()->text(), QStringLiteral("Closing in %1 secs.").arg(left));
            QVERIFY(dlg->isVisible());
        }
        dlg->closeTimer_Action();
        QCOMPARE(dlg->Label2()->text(), QStringLiteral("Closing in 0 secs."));
        QTRY_VERIFY(dlg.isNull());
        QVERIFY(prompts.seen().isEmpty());
    }

    // While the window is open, asking again brings the same window: no second copy.
    void oneAtATimeAndCloseEarly()
    {
        QPointer<backUpDlog> dlg = backUpDlog::instance();
        dlg->show();
        copyThread *first = dlg->buThread();
        QCOMPARE(backUpDlog::instance(), dlg.data());
        QCOMPARE(dlg->buThread(), first);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->CloseBtn()->isVisible(), 30000);
        QTest::mouseClick(dlg->CloseBtn(), Qt::LeftButton);
        QTRY_VERIFY(dlg.isNull());
        // The next one is a new window with a new copy.
        QPointer<backUpDlog> next = backUpDlog::instance();
        QVERIFY(next && next->closeCt == 6 && next->buThread() != nullptr);
        next->close();
    }

    // Closed while copying: the copy goes on to its end with its own state, and the thread object
    // goes once it is done.
    void closedWhileCopying()
    {
        QPointer<backUpDlog> dlg = backUpDlog::instance();
        dlg->show();
        const std::shared_ptr<BackupJob> job = dlg->job();
        QPointer<copyThread> thread = dlg->buThread();
        dlg->close();
        QTRY_VERIFY(dlg.isNull());
        copyThread::waitForAll();
        QVERIFY(job->isComplete());
        QCOMPARE(job->lines().size(), 2);
        QTRY_VERIFY(thread.isNull());
        QVERIFY(QFileInfo(backups() + QStringLiteral("/VextCourses.sqlite")).isFile());
    }

    // Locations that cannot be used: the notice, no copy, no folder made, the window never shows.
    void refusedLocations_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("explanation");
        QTest::newRow("none") << "" << "You must designate a backup location to complete this operation."
                              << "See the Preferences Screen.";
        QTest::newRow("a file") << "file" << "There was an error creating the backup location." << "Error: 101";
        QTest::newRow("the data folder") << "data" << "A backup cannot be kept inside the data folder."
                                         << "Choose a backup location outside "
                                                + QDir::toNativeSeparators(BackupJob::dataFolderPath())
                                                + " in the Preferences Screen.";
    }
    void refusedLocations()
    {
        QFETCH(QString, location);
        QFETCH(QString, message);
        QFETCH(QString, explanation);
        QString path = location;
        if (location == QLatin1String("file")) {
            path = target_.path() + QStringLiteral("/a-file");
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (location == QLatin1String("data")) {
            path = BackupJob::dataFolderPath();
        }
        Globals2::gPrefs->prBackupLoc = QDir::toNativeSeparators(path);
        Prompts prompts;
        QPointer<backUpDlog> dlg = backUpDlog::instance();
        QCOMPARE(prompts.messages(), QStringList{message});
        QCOMPARE(prompts.seen().first().explanation, explanation);
        QVERIFY(prompts.seen().first().isStop);
        QVERIFY(dlg->isRefused() && !dlg->buThread() && !dlg->job());
        dlg->show();
        QVERIFY(!dlg->isVisible());
        QTRY_VERIFY(dlg.isNull());
        QVERIFY(!QFileInfo::exists(backups()));
        QVERIFY(!QFileInfo::exists(BackupJob::dataFolderPath() + QStringLiteral("/Vext_Backups")));
    }
};

TOLVANE_TEST_MAIN(TestBackUpDlog)
#include "tst_backupdlog.moc"
