// The update check against a loopback server: the main window's automatic check and the
// check from the Help menu, the new-version window, Skip and the download.

#include "app/globals2.h"
#include "app/menubars.h"
#include "mainwindow/activityctr.h"
#include "mainwindow/mainscrn.h"
#include "store/prefs.h"
#include "support/checkversscrn.h"
#include "support/versioncheck.h"
#include "testlib/dbfixture.h"
#include "testlib/gestures.h"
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
// Declaring the metatype lets a Response be a column in unhelpfulServers_data and be read back
// with QFETCH.
Q_DECLARE_METATYPE(LoopbackHttpServer::Response)

namespace {
// The loopback server serves the version file at this path, every check's URL points at it, and
// requestCount is keyed on it.
const QString kVersionPath = QStringLiteral("/Vext/vextNewVersInfo.txt");
// An asked check shows this message when nothing newer is offered. The rows expect it for the same
// version, an older one and a skipped one.
const QString kLatest = QStringLiteral("You have the latest version.");

// Only visible top-level checkVersScrn windows are counted. The tests use the count to tell
// whether a check announced a new version.
QList<checkVersScrn *> newVersionWindows()
{
    QList<checkVersScrn *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *c = qobject_cast<checkVersScrn *>(w); c && c->isVisible())
            out << c;
    return out;
}

// cleanup deletes every announcement window that is still showing, so the next test starts its
// count from zero.
void closeNewVersionWindows()
{
    for (checkVersScrn *w : newVersionWindows())
        delete w;
}

// Builds a version file in the layout the checks read: the version line, two improvement lines,
// the "&&" line and the download address, each followed by a newline. With no address, the line
// after "&&" is empty; versionFile("1.0.0") gives "1.0.0\nScores print faster\nA new
// report\n&&\n\n".
QByteArray versionFile(const QString &version, const QString &download = QString())
{
    QString text = version + QStringLiteral("\nScores print faster\nA new report\n&&\n") + download + u'\n';
    return text.toUtf8();
}

// Lists every file in the folder, hidden ones included. The download test uses it to show that
// nothing besides the target file is left behind.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

void click(QPushButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}
} // namespace

// Each test points VersionCheck at its own LoopbackHttpServer and watches what the main window
// does through Prompts and the visible windows. init and cleanup reset the skipped version and
// remove every window, so no state leaks from one test or row into the next.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

    mainScrn *openMain()
    {
        mainScrn *w = TestSupport::openMainWindow();
        // The tests start every check themselves; only automaticCheckOncePerLaunch lets the
        // automatic one run.
        w->checkVersTimer->stop();
        return w;
    }

    // Runs one check and waits until its answer was handled.
    void check(mainScrn *w, LoopbackHttpServer &server, bool asked)
    {
        // Counting from the requests already served lets check run several times against one
        // server, as skipKeepsLaterChecksQuiet does.
        const int before = server.requestCount(kVersionPath);
        // The Help menu item starts the check as one the user asked for. The timer slot starts it
        // as the automatic one, which the answers rows expect to stay silent.
        if (asked)
            w->menuItem(QStringLiteral("HelpCheckVersion"))->trigger();
        else
            w->checkVersTimer_Action();
        // The check must be in flight straight after it starts; QTRY_VERIFY then waits until its
        // answer has been handled.
        QVERIFY(w->isCheckingVersion());
        QTRY_VERIFY(!w->isCheckingVersion());
        QCOMPARE(server.requestCount(kVersionPath), before + 1);
        // After a check, checkVersSocket still exists and keeps its object name.
        QCOMPARE(w->checkVersSocket->objectName(), QStringLiteral("checkVersSocket"));
    }

    // Leaves the main window for the roster and comes back: the main window made then, its
    // opening sequence run.
    mainScrn *throughTheRoster(mainScrn *w)
    {
        // The QPointer becomes null once the main window is deleted, which is how the wait below
        // sees that the window was left.
        QPointer<mainScrn> left = w;
        // Pressing activity button 5 is expected to delete this main window and show the window
        // named RosterScrn.
        TestSupport::press(w->myActivitiesCtr->activityBtnAt(5));
        if (!QTest::qWaitFor([&] { return left.isNull(); }))
            return nullptr;
        // If several visible windows carry that name, the last one found is used.
        QWidget *roster = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("RosterScrn") && t->isVisible())
                roster = t;
        if (!roster)
            return nullptr;
        // Closing the roster is expected to make a new main window, which mainScrn::existing then
        // returns.
        roster->close();
        mainScrn *again = mainScrn::existing();
        // The new window is returned only once its openTimer has stopped, meaning its opening
        // sequence ran. Any step that does not happen in time gives nullptr, which the callers
        // catch with QVERIFY.
        if (!again || !QTest::qWaitFor([again] { return !again->openTimer->isActive(); }))
            return nullptr;
        return again;
    }

private slots:
    void initTestCase()
    {
        // Every row compares against a running version of 1.0.0, so 1.0.1 counts as newer and
        // 0.9.12 as older.
        QVERIFY(TestSupport::freshDatabases(QStringLiteral("Club")));
        QCOMPARE(App::instance()->Version(), QStringLiteral("1.0.0"));
    }

    void init()
    {
        // A skipped version or a changed flag left behind by skipKeepsLaterChecksQuiet would
        // silence or change the checks that follow, so both are reset before every test.
        Globals2::gPrefs->prSkippedVersion = 0;
        Globals2::gPrefs->prefsDirty = false;
    }

    void cleanup()
    {
        // Announcement windows are top-level windows of their own and outlive the main window, so
        // they are removed separately.
        closeNewVersionWindows();
        if (mainScrn *w = mainScrn::existing())
            delete w;
    }

    // Each row gives the server's status and body, the stored skip number and whether the user
    // asked. It also gives whether one announcement window is expected and the single expected
    // message, where "" means none.
    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("skipped");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<QString>("message");
        // These rows never start the download; the address only has to make the announcement
        // complete.
        const QByteArray newer = versionFile("1.0.1", "http://127.0.0.1:1/Tolvane");
        const QString damaged = "An error occurred while checking version. The version information received is damaged.";
        QTest::newRow("newer, asked") << 200 << newer << qint64(0) << true << true << "";
        QTest::newRow("newer, automatic") << 200 << newer << qint64(0) << false << true << "";
        QTest::newRow("same, asked") << 200 << versionFile("1.0.0") << qint64(0) << true << false << kLatest;
        QTest::newRow("same, automatic") << 200 << versionFile("1.0.0") << qint64(0) << false << false << "";
        QTest::newRow("older, asked") << 200 << versionFile("0.9.12") << qint64(0) << true << false << kLatest;
        // 1000001 is the skip number of 1.0.1 (1×1000000 + 0×1000 + 1). The offered version
        // therefore counts as skipped, and an asked check says kLatest instead of announcing it.
        QTest::newRow("skipped, asked") << 200 << newer << qint64(1000001) << true << false << kLatest;
        QTest::newRow("skipped, automatic") << 200 << newer << qint64(1000001) << false << false << "";
        // An error is shown only to a check the user asked for; the automatic row with the same
        // answer expects silence.
        QTest::newRow("404, asked") << 404 << QByteArray("gone") << qint64(0) << true << false
                                    << "An error occurred while checking version. The server answered with status 404.";
        QTest::newRow("404, automatic") << 404 << QByteArray("gone") << qint64(0) << false << false << "";
        QTest::newRow("damaged, asked") << 200 << QByteArray("<html>Parked domain</html>") << qint64(0) << true << false
                                        << damaged;
        QTest::newRow("damaged, automatic") << 200 << QByteArray("<html>Parked domain</html>") << qint64(0) << false
                                            << false << "";
        // An empty body reads as damaged, like a page that is not a version file at all.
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
        // An announcement opens one window and shows no message, so these two checks together tell
        // the outcomes apart.
        QCOMPARE(newVersionWindows().size(), announced ? 1 : 0);
        QCOMPARE(prompts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        // userSelectedUpgrade follows how the last check was started: true from the Help menu,
        // false from the timer.
        QCOMPARE(w->userSelectedUpgrade, asked);
        QVERIFY(!Globals2::gPrefs->prefsDirty);   // a check only reads the settings
    }

    // The automatic check runs once a launch, a second after a main window opened its league,
    // also when the first main window was left before that second was over.
    void automaticCheckOncePerLaunch()
    {
        LoopbackHttpServer server;
        server.set(kVersionPath, {200, versionFile("1.0.0")});   // up to date: nothing to say
        VersionCheck::setVersionFileUrl(server.url(kVersionPath));
        Prompts prompts;
        // This opens the window without openMain, so its own one-second timer keeps running; that
        // timer is what this test watches.
        mainScrn *first = TestSupport::openMainWindow();
        QVERIFY(first->checkVersTimer->isActive());
        QCOMPARE(first->checkVersTimer->interval(), 1000);
        mainScrn *second = throughTheRoster(first);   // left at once: the check has not run
        QVERIFY(second);
        // The second window runs the check that the first one never reached, so exactly one
        // request arrives.
        QTRY_COMPARE(server.requestCount(kVersionPath), 1);
        QTRY_VERIFY(!second->isCheckingVersion());
        // The check that ran was the automatic one, so it is not marked as asked.
        QVERIFY(!second->userSelectedUpgrade);
        mainScrn *third = throughTheRoster(second);
        QVERIFY(third);
        // Once a check has run in this launch, a new main window does not start the timer again,
        // and the request count stays at 1.
        QVERIFY(!third->checkVersTimer->isActive());
        QVERIFY(!third->isCheckingVersion());
        QCOMPARE(server.requestCount(kVersionPath), 1);
        // An up-to-date answer to an automatic check shows nothing.
        QCOMPARE(prompts.seen().size(), 0);
    }

    void noServer()
    {
        // closedPort gives a loopback port with nothing listening, so each check fails to connect
        // rather than waiting.
        VersionCheck::setVersionFileUrl(
            QUrl(QStringLiteral("http://127.0.0.1:%1/Vext/vextNewVersInfo.txt").arg(LoopbackHttpServer::closedPort())));
        Prompts prompts;
        mainScrn *w = openMain();
        // The first automatic failure must show no prompt.
        w->checkVersTimer_Action();   // automatic: silent
        QTRY_VERIFY(!w->isCheckingVersion());
        QCOMPARE(prompts.seen().size(), 0);
        // The asked check reports the connection failure; QTRY waits for the message to arrive.
        w->menuItem(QStringLiteral("HelpCheckVersion"))->trigger();
        QTRY_COMPARE(prompts.messages(),
                     QStringList{"An error occurred while checking version. The update server could not be reached."});
        // From now on this window reports every outcome, the automatic check's too.
        prompts.clear();
        // Another automatic check against the same closed port now adds exactly one message.
        w->checkVersTimer_Action();
        QTRY_COMPARE(prompts.messages().size(), 1);
    }

    // Servers that answer too much, too slowly, not at all, from elsewhere, not in HTTP or with a
    // head without end: each check ends within its deadline with its message, its connection is
    // closed, nothing is offered, and the next check asks the server again. Only the servers that
    // are too slow meet the short limits: any other answer gets its own message however long a
    // busy machine takes to deliver it.
    void unhelpfulServers_data()
    {
        QTest::addColumn<LoopbackHttpServer::Response>("answer");
        QTest::addColumn<bool>("slow");
        QTest::addColumn<QString>("message");
        const QString failed = QStringLiteral("An error occurred while checking version. ");
        const QString damaged = failed + "The version information received is damaged.";
        const QString late = failed + "The update server did not answer in time.";
        // A valid version file offering 9.0.0 is followed by 50 MB of newlines. The row still
        // expects the damaged message, so nothing is offered even though the file begins
        // correctly.
        const QByteArray huge = versionFile("9.0.0", "http://127.0.0.1:1/Tolvane") + QByteArray(50 * 1024 * 1024, '\n');
        LoopbackHttpServer::Response unannounced{200, huge};
        // The same body is sent with noLength set, and it must end in the same message as the row
        // with the length announced.
        unannounced.noLength = true;
        LoopbackHttpServer::Response trickle{200, versionFile("9.0.0", "http://127.0.0.1:1/Tolvane")};
        trickle.trickleMs = 100;
        LoopbackHttpServer::Response silent;
        silent.silent = true;
        // With raw set, the bytes go out as they stand, with no HTTP status line, and the check is
        // expected to report that the connection broke off.
        LoopbackHttpServer::Response garbage{200, QByteArray("\x01\xfe", 2) + " no HTTP here\r\n\r\n"};
        garbage.raw = true;
        LoopbackHttpServer::Response endless;
        endless.endlessHeadMs = 2;
        QTest::newRow("50 MB announced") << LoopbackHttpServer::Response{200, huge} << false << damaged;
        QTest::newRow("50 MB unannounced") << unannounced << false << damaged;
        QTest::newRow("a trickle") << trickle << true << late;
        QTest::newRow("silence") << silent << true << late;
        QTest::newRow("404") << LoopbackHttpServer::Response{404, "gone"} << false
                             << failed + "The server answered with status 404.";
        // A 200 answer whose body is not a version file reads as damaged, whatever bytes it holds.
        QTest::newRow("garbage file") << LoopbackHttpServer::Response{200, QByteArray("\x7f\x45LF\x02\x01", 6)} << false
                                      << damaged;
        QTest::newRow("not HTTP") << garbage << false << failed + "The connection to the update server broke off";
        QTest::newRow("head without end") << endless << true << late;
    }
    void unhelpfulServers()
    {
        QFETCH(LoopbackHttpServer::Response, answer);
        QFETCH(bool, slow);
        QFETCH(QString, message);
        // The guard puts the program's limits back when the row ends, even if a QCOMPARE returns
        // early, so later rows and tests run under the program's own values.
        const auto restore = qScopeGuard([saved = mainScrn::versionCheckLimits()] { mainScrn::versionCheckLimits() = saved; });
        // Two seconds without data, three in all: the trickle (a byte every 100 ms) cannot
        // finish its file within them, however the machine runs.
        if (slow)
            mainScrn::versionCheckLimits() = {64 * 1024, 2000, 3000};
        LoopbackHttpServer server;
        server.set(kVersionPath, answer);
        VersionCheck::setVersionFileUrl(server.url(kVersionPath));
        Prompts prompts;
        mainScrn *w = openMain();
        w->menuItem(QStringLiteral("HelpCheckVersion"))->trigger();
        // A slow server meets the short limits set above: under the program's own (15 s without
        // data, 20 s in all) neither the trickle nor the silence would end so within this wait.
        QTRY_COMPARE_WITH_TIMEOUT(prompts.messages().size(), 1, 12000);
        QVERIFY(!w->isCheckingVersion());
        // Only the start of the message is fixed, because the broke-off text may carry detail
        // after it; on failure, the actual text is printed.
        QVERIFY2(prompts.messages().at(0).startsWith(message), qPrintable(prompts.messages().at(0)));
        QCOMPARE(newVersionWindows().size(), 0);
        // One request a check: a server that answered read it; a slow one may not even have read
        // it on a busy machine before the check gave up.
        QVERIFY(server.requestCount(kVersionPath) == 1 || (slow && server.requestCount(kVersionPath) == 0));
        // Every connection must be closed after the check gives up, not just the check marked as
        // finished.
        QTRY_COMPARE(server.openConnections(), 0);

        // A failed check must leave nothing behind that stops the next one from asking the server
        // again, and the second message must match the first exactly.
        const int before = server.requestCount(kVersionPath);
        w->menuItem(QStringLiteral("HelpCheckVersion"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(prompts.messages().size(), 2, 12000);
        QVERIFY(!w->isCheckingVersion());
        QCOMPARE(prompts.messages().at(1), prompts.messages().at(0));
        QVERIFY(server.requestCount(kVersionPath) == before + 1 || (slow && server.requestCount(kVersionPath) == before));
        QTRY_COMPARE(server.openConnections(), 0);
    }

    // A redirect is followed within the same host only: another host's file is never read.
    void redirects()
    {
        // The second server stands in for the other host; it serves a full version file, so
        // reading it would announce 9.0.0.
        LoopbackHttpServer server, other;
        other.set(kVersionPath, {200, versionFile("9.0.0", "http://127.0.0.1:1/Tolvane")});
        server.set(QStringLiteral("/moved.txt"), {200, versionFile("9.0.0", "http://127.0.0.1:1/Tolvane")});
        LoopbackHttpServer::Response away{302, ""};
        // away sends the version path on to the second server, and moved sends it to another path
        // on the same server.
        away.location = other.url(kVersionPath).toEncoded();
        LoopbackHttpServer::Response moved{302, ""};
        moved.location = server.url(QStringLiteral("/moved.txt")).toEncoded();
        server.set(kVersionPath, away);
        VersionCheck::setVersionFileUrl(server.url(kVersionPath));
        Prompts prompts;
        mainScrn *w = openMain();
        check(w, server, true);
        QTRY_COMPARE(prompts.messages(), QStringList{"An error occurred while checking version. The update server sent "
                                                     "the request on to another host, which was not followed."});
        QCOMPARE(newVersionWindows().size(), 0);
        // The second server saw no request at all, so the redirect was refused before anything was
        // sent to it.
        QVERIFY(other.requests().isEmpty());

        // A redirect that stays on the same server is followed: the automatic check reads
        // /moved.txt once and announces 9.0.0.
        server.set(kVersionPath, moved);
        check(w, server, false);
        QTRY_COMPARE(newVersionWindows().size(), 1);
        QCOMPARE(server.requestCount(QStringLiteral("/moved.txt")), 1);
    }

    // Built without an update address (the default), the program contacts nobody.
    void noUpdateAddress()
    {
        // An empty QUrl stands for a build without an update address.
        VersionCheck::setVersionFileUrl(QUrl());
        Prompts prompts;
        mainScrn *w = openMain();
        w->checkVersTimer_Action();
        QVERIFY(!w->isCheckingVersion());   // nothing was sent
        QCOMPARE(prompts.seen().size(), 0);
        w->menuItem(QStringLiteral("HelpCheckVersion"))->trigger();
        // The asked check explains itself at once, without any waiting, because nothing is sent.
        QCOMPARE(prompts.messages(), QStringList{"This build of Tolvane has no update address, so it cannot check for a "
                                                 "new version."});
        QVERIFY(!w->checkVersSocket);   // no network manager made: the network module stays unloaded
    }

    void skipKeepsLaterChecksQuiet()
    {
        LoopbackHttpServer server;
        // 1.2.10 is newer than the running 1.0.0, so the first asked check announces it.
        server.set(kVersionPath, {200, versionFile("1.2.10", "http://127.0.0.1:1/Tolvane")});
        VersionCheck::setVersionFileUrl(server.url(kVersionPath));
        Prompts prompts;
        mainScrn *w = openMain();
        check(w, server, true);
        QCOMPARE(newVersionWindows().size(), 1);
        checkVersScrn *news = newVersionWindows().first();
        // Skip closes the window and stores the skip number of 1.2.10, 1×1000000 + 2×1000 + 10 =
        // 1002010, marking the settings as changed.
        click(news->skipVersBtn);
        QVERIFY(newVersionWindows().isEmpty());
        QCOMPARE(Globals2::gPrefs->prSkippedVersion, qint64(1002010));
        QVERIFY(Globals2::gPrefs->prefsDirty);

        // The same file asked again now counts as skipped: no window, only kLatest.
        check(w, server, true);
        QCOMPARE(newVersionWindows().size(), 0);
        QCOMPARE(prompts.messages(), QStringList{kLatest});

        // 1.21.0 is another version, even though its digits read the same
        server.set(kVersionPath, {200, versionFile("1.21.0", "http://127.0.0.1:1/Tolvane")});
        // 1.21.0 packs to 1021000, which differs from the stored 1002010, so even the automatic
        // check announces it.
        check(w, server, false);
        QCOMPARE(newVersionWindows().size(), 1);
    }

    void windowShowsTheAnnouncement()
    {
        // The window takes the file's lines as splitLines gives them, including the empty line
        // after the address.
        checkVersScrn w(VersionCheck::splitLines(versionFile("5.10.2", "https://downloads.example/files/Tolvane-5.10.2")));
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Check Version"));
        QCOMPARE(w.size(), QSize(442, 420));
        QCOMPARE(w.newVersLbl->text(), QStringLiteral("Tolvane v.5.10.2 is now available"));
        QCOMPARE(w.curVersLbl->text(), QStringLiteral("Your current version is: 1.0.0"));
        QCOMPARE(w.Label1->text(), QStringLiteral("Improvements"));
        // The two lines between the version and "&&" form the improvement list.
        QCOMPARE(w.featuresLB->count(), 2);
        QCOMPARE(w.featuresLB->item(1)->text(), QStringLiteral("A new report"));
        // The window appends ".dmg" to the address from the file, and downloadFileName takes its
        // last path segment as the name to save under.
        QCOMPARE(w.DLurl, QUrl("https://downloads.example/files/Tolvane-5.10.2.dmg"));
        QCOMPARE(w.downloadFileName(w.DLurl), QStringLiteral("Tolvane-5.10.2.dmg"));
        QVERIFY(w.downloadBtn->isEnabled());
        QVERIFY(w.CloseBtn->isDefault());
        QVERIFY(w.DLResultsLbl->isVisible() && !w.DownloadProgress->isVisible());
        // The layout is fixed at the default size of 442 by 420: the list starts at (40, 106) and
        // the Close button sits at y 370.
        QCOMPARE(w.featuresLB->geometry(), QRect(40, 106, 362, 235));
        QCOMPARE(w.CloseBtn->geometry(), QRect(310, 370, 100, 20));

        // The list grows with the window; the buttons and the download line stay under it.
        w.resize(600, 520);
        // Growing the window by 158 wide and 100 high grows the list by exactly that (362 to 520,
        // 235 to 335) and moves Close down 100 to y 470. The download line moves to y 441 (106 +
        // 335), right under the list, and the title widens to 518 (600 − 82).
        QCOMPARE(w.featuresLB->geometry(), QRect(40, 106, 520, 335));
        QCOMPARE(w.CloseBtn->geometry(), QRect(310, 470, 100, 20));
        QCOMPARE(w.DLResultsLbl->geometry(), QRect(40, 441, 360, 20));
        QCOMPARE(w.newVersLbl->geometry(), QRect(40, 20, 518, 22));

        // Return closes it
        QPointer<checkVersScrn> guard(&w);
        // w lives on the stack, so the close that Return triggers must not delete it.
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(!w.isVisible());
    }

    void noDownloadAddress()
    {
        // With no line after "&&" there is no address, so the button is disabled; the one line
        // before "&&" is the only improvement.
        checkVersScrn w(QStringList{"2.0.0", "Better", "&&"});
        QVERIFY(!w.downloadBtn->isEnabled());
        QCOMPARE(w.featuresLB->count(), 1);
        // A file: address does not count as a download address, so this window's button stays
        // disabled as well.
        checkVersScrn unsafe(QStringList{"2.0.0", "&&", "file:///tmp/evil"});
        QVERIFY(!unsafe.downloadBtn->isEnabled());
    }

    // cutShort makes the server break off the body partway through. result is the start of the
    // expected text in the result line.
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
        // A 300000-byte pattern (the low byte of i×7) makes any truncated or reordered download
        // differ from the image.
        QByteArray image(300000, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 7);
        LoopbackHttpServer server;
        server.set(QStringLiteral("/files/Tolvane-2.0.0.dmg"), {status, image, "application/octet-stream", cutShort});
        // The address carries no ".dmg"; the window adds it, so the one request goes to the .dmg
        // path served above.
        const QString address = server.url(QStringLiteral("/files/Tolvane-2.0.0")).toString();
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("Tolvane-2.0.0.dmg"));
        {
            // The target name already exists with "old" in it, so the test can show whether a
            // download replaces it.
            QFile old(target);   // an earlier download of the same name
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }

        Prompts prompts;
        // pushPath queues the folder that the next choose-folder prompt returns.
        prompts.pushPath(folder.path());
        checkVersScrn w(QStringList{"2.0.0", "Faster", "&&", address});
        w.show();
        QSignalSpy finished(&w, &checkVersScrn::downloadFinished);
        click(w.downloadBtn);
        // Clicking Download asks for exactly one folder, titled "Designate Download Location",
        // starting in the user's Documents folder.
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().at(0).kind, Modal::Kind::ChooseFolder);
        QCOMPARE(prompts.seen().at(0).title, QStringLiteral("Designate Download Location"));
        QCOMPARE(prompts.seen().at(0).directory, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(w.DownloadProgress->isVisible() && !w.DLResultsLbl->isVisible());
        QVERIFY(!w.downloadBtn->isEnabled());   // one download at a time
        QTRY_COMPARE(finished.size(), 1);
        // downloadFinished carries true only for a complete download.
        QCOMPARE(finished.at(0).at(0).toBool(), result == QLatin1String("DOWNLOAD COMPLETE"));
        QVERIFY2(w.DLResultsLbl->text().startsWith(result), qPrintable(w.DLResultsLbl->text()));
        QVERIFY(w.DLResultsLbl->isVisible() && !w.DownloadProgress->isVisible());
        QVERIFY(w.downloadBtn->isEnabled());
        QCOMPARE(server.requestCount(QStringLiteral("/files/Tolvane-2.0.0.dmg")), 1);

        // The file is replaced only by a whole, good download; nothing else is left behind.
        QCOMPARE(filesIn(folder.path()), QStringList{"Tolvane-2.0.0.dmg"});
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // A failed download leaves the earlier file's "old" contents untouched.
        QCOMPARE(saved.readAll(), result == QLatin1String("DOWNLOAD COMPLETE") ? image : QByteArray("old"));
        if (result == QLatin1String("DOWNLOAD COMPLETE"))
            QCOMPARE(w.DownloadProgress->value(), 100);
    }

    void downloadCancelledInTheFolderDialog()
    {
        LoopbackHttpServer server;
        Prompts prompts;
        // The folder prompt is answered with Cancel.
        prompts.pushCancel();
        checkVersScrn w(QStringList{"2.0.0", "&&", server.url(QStringLiteral("/files/T")).toString()});
        w.show();
        click(w.downloadBtn);
        // A short wait gives any request that wrongly started time to reach the server.
        QTest::qWait(100);
        QVERIFY(server.requests().isEmpty());
        // After a cancel, the result line shows again with no text, and another download can
        // start.
        QVERIFY(w.DLResultsLbl->isVisible() && w.DLResultsLbl->text().isEmpty());
        QVERIFY(!w.DownloadProgress->isVisible());
        QVERIFY(w.downloadBtn->isEnabled() && !w.isDownloading());
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // A cancelled choice does not fall back to the desktop or write there.
        QVERIFY(!QFile::exists(desktop + QStringLiteral("/T.dmg")));
    }

    void downloadIntoAFolderThatCannotBeWritten()
    {
        LoopbackHttpServer server;
        Prompts prompts;
        // The chosen folder cannot be written, so the download fails before any request is made.
        prompts.pushPath(QStringLiteral("/proc"));
        checkVersScrn w(QStringList{"2.0.0", "&&", server.url(QStringLiteral("/files/T")).toString()});
        w.show();
        click(w.downloadBtn);
        // The failure is checked straight after the click, with no wait: it is reported before any
        // network activity.
        QVERIFY2(w.DLResultsLbl->text().startsWith(QStringLiteral("DOWNLOAD FAILED: ")), qPrintable(w.DLResultsLbl->text()));
        QVERIFY(w.DLResultsLbl->isVisible() && !w.DownloadProgress->isVisible());
        QVERIFY(server.requests().isEmpty());
    }
};

TOLVANE_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
