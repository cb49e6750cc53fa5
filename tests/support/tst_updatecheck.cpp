// The update check against a loopback server: the main window's automatic check and the
// check from the Help menu, the new-version window, Skip and the download.

#include "app/globals2.h"
#include "app/menubars.h"
#include "mainwindow/mainscrn.h"
#include "store/prefs.h"
#include "support/checkversscrn.h"
#include "support/versioncheck.h"
#include "testlib/dbfixture.h"
#include "testlib/httpserver.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using TestSupport::LoopbackHttpServer;
using TestSupport::Prompts;

namespace {
const QString kVersionPath = QStringLiteral("/Vext/vextNewVersInfo.txt");
const QString kLatest = QStringLiteral("You have the latest version.");

QList<checkVersScrn *> newVersionWindows()
{
    QList<checkVersScrn *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *c = qobject_cast<checkVersScrn *>(w); c && c->isVisible())
            out << c;
    return out;
}

void closeNewVersionWindows()
{
    for (checkVersScrn *w : newVersionWindows())
        delete w;
}

QByteArray versionFile(const QString &version, const QString &download = QString())
{
    QString text = version + QStringLiteral("\nScores print faster\nA new report\n&&\n") + download + u'\n';
    return text.toUtf8();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

void click(QPushButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}
} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

    mainScrn *openMain()
    {
        mainScrn *w = TestSupport::openMainWindow();
        w->checkVersTimer->stop();   // the tests start every check themselves
        return w;
    }

    // Runs one check and waits until its answer was handled.
    void check(mainScrn *w, LoopbackHttpServer &server, bool asked)
    {
        const int before = server.requestCount(kVersionPath);
        if (asked)
            w->menuItem(QStringLiteral("HelpCheckVersion"))->trigger();
        else
            w->checkVersTimer_Action();
        QTRY_COMPARE(server.requestCount(kVersionPath), before + 1);
        QTest::qWait(150);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::freshDatabases(QStringLiteral("Club")));
        QCOMPARE(App::instance()->Version(), QStringLiteral("1.0.0"));
    }

    void init()
    {
        Globals2::gPrefs->prSkippedVersion = 0;
        Globals2::gPrefs->prefsDirty = false;
    }

    void cleanup()
    {
        closeNewVersionWindows();
        if (mainScrn *w = mainScrn::existing())
            delete w;
    }

    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("skipped");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<QString>("message");
        const QByteArray newer = versionFile("1.0.1", "http://127.0.0.1:1/Tolvane");
        const QString damaged = "An error occurred while checking version. The version information received is damaged.";
        QTest::newRow("newer, asked") << 200 << newer << qint64(0) << true << true << "";
        QTest::newRow("newer, automatic") << 200 << newer << qint64(0) << false << true << "";
        QTest::newRow("same, asked") << 200 << versionFile("1.0.0") << qint64(0) << true << false << kLatest;
        QTest::newRow("same, automatic") << 200 << versionFile("1.0.0") << qint64(0) << false << false << "";
        QTest::newRow("older, asked") << 200 << versionFile("0.9.12") << qint64(0) << true << false << kLatest;
        QTest::newRow("skipped, asked") << 200 << newer << qint64(1000001) << true << false << kLatest;
        QTest::newRow("skipped, automatic") << 200 << newer << qint64(1000001) << false << false << "";
        QTest::newRow("404, asked") << 404 << QByteArray("gone") << qint64(0) << true << false
                                    << "An error occurred while checking version. The server answered with status 404.";
        QTest::newRow("404, automatic") << 404 << QByteArray("gone") << qint64(0) << false << false << "";
        QTest::newRow("damaged, asked") << 200 << QByteArray("<html>Parked domain</html>") << qint64(0) << true << false
                                        << damaged;
        QTest::newRow("damaged, automatic") << 200 << QByteArray("<html>Parked domain</html>") << qint64(0) << false
                                            << false << "";
        QTest::newRow("empty, asked") << 200 << QByteArray() << qint64(0) << true << false << damaged;
    }
    void answers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(qint64, skipped);
        QFETCH(bool, asked);
        QFETCH(bool, announced);
        QFETCH(QString, message);
        LoopbackHttpServer server;
        server.set(kVersionPath, {status, body});
        VersionCheck::setVersionFileUrl(server.url(kVersionPath));
        Globals2::gPrefs->prSkippedVersion = skipped;
        Prompts prompts;
        mainScrn *w = openMain();
        check(w, server, asked);
        QCOMPARE(newVersionWindows().size(), announced ? 1 : 0);
        QCOMPARE(prompts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(w->userSelectedUpgrade, asked);
        QVERIFY(!Globals2::gPrefs->prefsDirty);   // a check only reads the settings
    }

    void noServer()
    {
        VersionCheck::setVersionFileUrl(
            QUrl(QStringLiteral("http://127.0.0.1:%1/Vext/vextNewVersInfo.txt").arg(LoopbackHttpServer::closedPort())));
        Prompts prompts;
        mainScrn *w = openMain();
        w->checkVersTimer_Action();   // automatic: silent
        QTest::qWait(300);
        QCOMPARE(prompts.seen().size(), 0);
        w->menuItem(QStringLiteral("HelpCheckVersion"))->trigger();
        QTRY_COMPARE(prompts.messages(), QStringList{"An error occurred while checking version. Type: 1"});
        // From now on this window reports every outcome, the automatic check's too.
        prompts.clear();
        w->checkVersTimer_Action();
        QTRY_COMPARE(prompts.messages().size(), 1);
    }

    void skipKeepsLaterChecksQuiet()
    {
        LoopbackHttpServer server;
        server.set(kVersionPath, {200, versionFile("1.2.10", "http://127.0.0.1:1/Tolvane")});
        VersionCheck::setVersionFileUrl(server.url(kVersionPath));
        Prompts prompts;
        mainScrn *w = openMain();
        check(w, server, true);
        QCOMPARE(newVersionWindows().size(), 1);
        checkVersScrn *news = newVersionWindows().first();
        click(news->skipVersBtn);
        QVERIFY(newVersionWindows().isEmpty());
        QCOMPARE(Globals2::gPrefs->prSkippedVersion, qint64(1002010));
        QVERIFY(Globals2::gPrefs->prefsDirty);

        check(w, server, true);
        QCOMPARE(newVersionWindows().size(), 0);
        QCOMPARE(prompts.messages(), QStringList{kLatest});

        // 1.21.0 is another version, even though its digits read the same
        server.set(kVersionPath, {200, versionFile("1.21.0", "http://127.0.0.1:1/Tolvane")});
        check(w, server, false);
        QCOMPARE(newVersionWindows().size(), 1);
    }

    void windowShowsTheAnnouncement()
    {
        checkVersScrn w(VersionCheck::splitLines(versionFile("5.10.2", "https://downloads.example/files/Tolvane-5.10.2")));
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Check Version"));
        QCOMPARE(w.size(), QSize(442, 420));
        QCOMPARE(w.newVersLbl->text(), QStringLiteral("Tolvane v.5.10.2 is now available"));
        QCOMPARE(w.curVersLbl->text(), QStringLiteral("Your current version is: 1.0.0"));
        QCOMPARE(w.Label1->text(), QStringLiteral("Improvements"));
        QCOMPARE(w.featuresLB->count(), 2);
        QCOMPARE(w.featuresLB->item(1)->text(), QStringLiteral("A new report"));
        QCOMPARE(w.DLurl, QUrl("https://downloads.example/files/Tolvane-5.10.2.dmg"));
        QCOMPARE(w.downloadFileName(w.DLurl), QStringLiteral("Tolvane-5.10.2.dmg"));
        QVERIFY(w.downloadBtn->isEnabled());
        QVERIFY(w.CloseBtn->isDefault());
        QVERIFY(w.DLResultsLbl->isVisible() && !w.DownloadProgress->isVisible());
        QCOMPARE(w.featuresLB->geometry(), QRect(40, 106, 362, 235));
        QCOMPARE(w.CloseBtn->geometry(), QRect(310, 370, 100, 20));

        // The list grows with the window; the buttons and the download line stay under it.
        w.resize(600, 520);
        QCOMPARE(w.featuresLB->geometry(), QRect(40, 106, 520, 335));
        QCOMPARE(w.CloseBtn->geometry(), QRect(310, 470, 100, 20));
        QCOMPARE(w.DLResultsLbl->geometry(), QRect(40, 441, 360, 20));
        QCOMPARE(w.newVersLbl->geometry(), QRect(40, 20, 518, 22));

        // Return closes it
        QPointer<checkVersScrn> guard(&w);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(!w.isVisible());
    }

    void noDownloadAddress()
    {
        checkVersScrn w(QStringList{"2.0.0", "Better", "&&"});
        QVERIFY(!w.downloadBtn->isEnabled());
        QCOMPARE(w.featuresLB->count(), 1);
        checkVersScrn unsafe(QStringList{"2.0.0", "&&", "file:///tmp/evil"});
        QVERIFY(!unsafe.downloadBtn->isEnabled());
    }

    void download_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("cutShort");
        QTest::addColumn<QString>("result");
        QTest::newRow("complete") << 200 << false << "DOWNLOAD COMPLETE";
        QTest::newRow("not found") << 404 << false << "DOWNLOAD FAILED: the server answered with status 404";
        QTest::newRow("broken off") << 200 << true << "DOWNLOAD FAILED: ";
    }
    void download()
    {
        QFETCH(int, status);
        QFETCH(bool, cutShort);
        QFETCH(QString, result);
        QByteArray image(300000, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 7);
        LoopbackHttpServer server;
        server.set(QStringLiteral("/files/Tolvane-2.0.0.dmg"), {status, image, "application/octet-stream", cutShort});
        const QString address = server.url(QStringLiteral("/files/Tolvane-2.0.0")).toString();
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("Tolvane-2.0.0.dmg"));
        {
            QFile old(target);   // an earlier download of the same name
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }

        Prompts prompts;
        prompts.pushPath(folder.path());
        checkVersScrn w(QStringList{"2.0.0", "Faster", "&&", address});
        w.show();
        QSignalSpy finished(&w, &checkVersScrn::downloadFinished);
        click(w.downloadBtn);
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().at(0).kind, Modal::Kind::ChooseFolder);
        QCOMPARE(prompts.seen().at(0).title, QStringLiteral("Designate Download Location"));
        QCOMPARE(prompts.seen().at(0).directory, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(w.DownloadProgress->isVisible() && !w.DLResultsLbl->isVisible());
        QVERIFY(!w.downloadBtn->isEnabled());   // one download at a time
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), result == QLatin1String("DOWNLOAD COMPLETE"));
        QVERIFY2(w.DLResultsLbl->text().startsWith(result), qPrintable(w.DLResultsLbl->text()));
        QVERIFY(w.DLResultsLbl->isVisible() && !w.DownloadProgress->isVisible());
        QVERIFY(w.downloadBtn->isEnabled());
        QCOMPARE(server.requestCount(QStringLiteral("/files/Tolvane-2.0.0.dmg")), 1);

        // The file is replaced only by a whole, good download; nothing else is left behind.
        QCOMPARE(filesIn(folder.path()), QStringList{"Tolvane-2.0.0.dmg"});
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), result == QLatin1String("DOWNLOAD COMPLETE") ? image : QByteArray("old"));
        if (result == QLatin1String("DOWNLOAD COMPLETE"))
            QCOMPARE(w.DownloadProgress->value(), 100);
    }

    void downloadCancelledInTheFolderDialog()
    {
        LoopbackHttpServer server;
        Prompts prompts;
        prompts.pushCancel();
        checkVersScrn w(QStringList{"2.0.0", "&&", server.url(QStringLiteral("/files/T")).toString()});
        w.show();
        click(w.downloadBtn);
        QTest::qWait(100);
        QVERIFY(server.requests().isEmpty());
        QVERIFY(w.DLResultsLbl->isVisible() && w.DLResultsLbl->text().isEmpty());
        QVERIFY(!w.DownloadProgress->isVisible());
        QVERIFY(w.downloadBtn->isEnabled() && !w.isDownloading());
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QVERIFY(!QFile::exists(desktop + QStringLiteral("/T.dmg")));
    }

    void downloadIntoAFolderThatCannotBeWritten()
    {
        LoopbackHttpServer server;
        Prompts prompts;
        prompts.pushPath(QStringLiteral("/proc"));
        checkVersScrn w(QStringList{"2.0.0", "&&", server.url(QStringLiteral("/files/T")).toString()});
        w.show();
        click(w.downloadBtn);
        QVERIFY2(w.DLResultsLbl->text().startsWith(QStringLiteral("DOWNLOAD FAILED: ")), qPrintable(w.DLResultsLbl->text()));
        QVERIFY(w.DLResultsLbl->isVisible() && !w.DownloadProgress->isVisible());
        QVERIFY(server.requests().isEmpty());
    }
};

TOLVANE_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
