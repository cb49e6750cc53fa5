// The modules seen from the program: a missing or broken module gives no sound and no network
// functions, and a fetch without the network module fails as broken, once and never before its
// start returns. The network module's transfers read what servers send as HTTP, and end with
// their connection closed whatever a server does.

#include "app/resources.h"
#include "modules/moduleloader.h"
#include "modules/netlink.h"
#include "support/cappedfetch.h"
#include "testlib/httpserver.h"
#include "testlib/testenv.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTemporaryDir>
#include <memory>
#include <optional>

using TestSupport::LoopbackHttpServer;

namespace {
// How a transfer ended, GET or download alike.
struct Ending {
    NetModule::Failure failure = NetModule::Failure::None;   // a download: None or Broken
    int httpStatus = 0;
    QByteArray body;
    QString errorText;
};

// Starts a GET (`download` false) or a download of `url` through `manager`; `ending` is set
// when it ends.
QObject *transfer(QObject *manager, const QUrl &url, bool download, const NetModule::Limits &limits,
                  std::optional<Ending> *ending)
{
    if (!download)
        return NetLink::get(manager, url, limits, &CappedFetch::sameOrigin, [ending](const NetModule::Result &r) {
            *ending = Ending{r.failure, r.httpStatus, r.body, r.errorText};
        });
    NetModule::DownloadHandlers handlers;
    handlers.transferTimeoutMs = limits.stallMs;
    auto body = std::make_shared<QByteArray>();
    handlers.data = [body](const QByteArray &piece) {
        *body += piece;
        return true;
    };
    handlers.finished = [ending, body](const NetModule::DownloadEnd &end) {
        *ending = Ending{end.networkError ? NetModule::Failure::Broken : NetModule::Failure::None, end.httpStatus,
                         *body, end.errorText};
    };
    return NetLink::functions()->download(manager, url, std::move(handlers));
}
} // namespace

class TestModules : public QObject
{
    Q_OBJECT
private slots:
    void shippedModuleLoads()
    {
        const NetModule::Functions *net = NetLink::functions();
        QVERIFY(net && net->makeManager && net->get && net->download);
        QObject parent;
        QObject *manager = NetLink::makeManager(&parent, QStringLiteral("named"));
        QVERIFY(manager);
        QCOMPARE(manager->parent(), &parent);
        QCOMPARE(manager->objectName(), QStringLiteral("named"));
    }

    void unusableModule_data()
    {
        QTest::addColumn<QString>("module");      // a file name in a temporary folder, or a path
        QTest::addColumn<QByteArray>("content");  // written there unless null
        QTest::newRow("missing") << QStringLiteral("libmissing.so") << QByteArray();
        QTest::newRow("not a library") << QStringLiteral("libjunk.so") << QByteArray("\x7f" "ELF and nothing after it");
        QTest::newRow("no entry point") << Modules::besideLibraries(QStringLiteral("libtolvane_core.so")) << QByteArray();
    }

    void unusableModule()
    {
        QFETCH(QString, module);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const bool inFolder = !QFileInfo(module).isAbsolute();
        const QString path = inFolder ? dir.filePath(module) : module;
        if (!content.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QVERIFY(inFolder || QFileInfo::exists(path));
        QVERIFY(!NetLink::functionsAt(path));
        // no sound, and it is not tried again
        Resources::Cache cache(":/", path);
        QVERIFY(!cache.ding());
        QVERIFY(!cache.ding());
        QCOMPARE(cache.soundLookups(), 1);
    }

    void fetchWithoutManagerFailsAsBroken()
    {
        CappedFetch fetch(nullptr);
        QSignalSpy spy(&fetch, &CappedFetch::finished);
        const QUrl url(QStringLiteral("http://127.0.0.1:9/version.txt"));
        fetch.start(url, CappedFetch::Limits{}, &CappedFetch::sameOrigin);
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE(spy.count(), 1);
        const auto r = spy.at(0).at(0).value<CappedFetch::Result>();
        QCOMPARE(int(r.failure), int(CappedFetch::Failure::Broken));
        QCOMPARE(r.url, url);
        QVERIFY(!r.errorText.isEmpty());
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1);
    }

    // A transfer ends itself once its last handler has returned, with the module (a GET and a
    // download from a loopback server) and without it.
    void transferGoesByItself_data()
    {
        QTest::addColumn<int>("kind");   // 0 GET, 1 download, 2 GET without a manager
        QTest::newRow("GET") << 0;
        QTest::newRow("download") << 1;
        QTest::newRow("GET without a manager") << 2;
    }

    void transferGoesByItself()
    {
        QFETCH(int, kind);
        TestSupport::LoopbackHttpServer server;
        server.set(QStringLiteral("/a.txt"), {200, "answer"});
        QObject parent;
        QObject *manager = kind == 2 ? nullptr : NetLink::makeManager(&parent, QString());
        int calls = 0;
        QPointer<QObject> transfer;
        if (kind == 1) {
            NetModule::DownloadHandlers handlers;
            handlers.finished = [&](const NetModule::DownloadEnd &end) {
                ++calls;
                QCOMPARE(end.httpStatus, 200);
                QVERIFY(transfer);   // not before its handler has returned
            };
            transfer = NetLink::functions()->download(manager, server.url(QStringLiteral("/a.txt")),
                                                      std::move(handlers));
        } else {
            transfer = NetLink::get(manager, server.url(QStringLiteral("/a.txt")), NetModule::Limits{},
                                    &CappedFetch::sameOrigin, [&](const NetModule::Result &r) {
                                        ++calls;
                                        QCOMPARE(int(r.failure), int(kind == 2 ? NetModule::Failure::Broken
                                                                               : NetModule::Failure::None));
                                        QVERIFY(transfer);
                                    });
        }
        QVERIFY(transfer);
        QTRY_VERIFY(transfer.isNull());
        QCOMPARE(calls, 1);
    }

    // What a server sends, byte for byte, and what a GET makes of it: sent at once, and one
    // byte at a time (each line, length and chunk then arrives in pieces).
    void answers_data()
    {
        QTest::addColumn<QByteArray>("answer");   // sent as it is, then the server closes
        QTest::addColumn<bool>("byteByByte");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        using F = NetModule::Failure;
        const auto ok = [](const QByteArray &fields, const QByteArray &body) {
            return "HTTP/1.1 200 OK\r\n" + fields + "\r\n" + body;
        };
        const auto row = [](const char *name, const QByteArray &answer, F failure, int status,
                            const QByteArray &body) {
            QTest::addRow("%s", name) << answer << false << int(failure) << status << body;
            QTest::addRow("%s, byte by byte", name) << answer << true << int(failure) << status << body;
        };
        row("announced length", ok("Content-Length: 5\r\n", "hello and more"), F::None, 200, QByteArray("hello"));
        row("to the close", ok("", "all of it"), F::None, 200, QByteArray("all of it"));
        row("chunked", ok("Transfer-Encoding: chunked\r\n", "5;x=1\r\nhello\r\n7\r\n, world\r\n0\r\nTrailer: t\r\n\r\n"),
            F::None, 200, QByteArray("hello, world"));
        row("chunked over a length", ok("Content-Length: 2\r\nTransfer-Encoding: chunked\r\n", "3\r\nabc\r\n0\r\n\r\n"),
            F::None, 200, QByteArray("abc"));
        row("bare line feeds, field names in any case", QByteArray("HTTP/1.0 200 OK\ncontent-LENGTH: 2\n\nokay"),
            F::None, 200, QByteArray("ok"));
        row("interim answer first", "HTTP/1.1 100 Continue\r\n\r\n" + ok("Content-Length: 2\r\n", "ok"),
            F::None, 200, QByteArray("ok"));
        row("status only", QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone"),
            F::HttpStatus, 404, QByteArray());
        row("no content", QByteArray("HTTP/1.1 204 No Content\r\n\r\n"), F::HttpStatus, 204, QByteArray());
        row("announced beyond the cap", ok("Content-Length: 1000\r\n", ""), F::TooLarge, 200, QByteArray());
        row("chunks beyond the cap", ok("Transfer-Encoding: chunked\r\n", "3e8\r\n" + QByteArray(1000, 'x')),
            F::TooLarge, 200, QByteArray());
        row("cut short", ok("Content-Length: 50\r\n", "only this"), F::Broken, 200, QByteArray());
        row("chunks cut short", ok("Transfer-Encoding: chunked\r\n", "9\r\nonly"), F::Broken, 200, QByteArray());
        row("damaged chunk size", ok("Transfer-Encoding: chunked\r\n", "zz\r\nabc\r\n0\r\n\r\n"),
            F::Broken, 200, QByteArray());
        row("two lengths", ok("Content-Length: 2\r\nContent-Length: 3\r\n", "abc"), F::Broken, 0, QByteArray());
        row("negative length", ok("Content-Length: -1\r\n", "abc"), F::Broken, 0, QByteArray());
        row("unknown coding", ok("Transfer-Encoding: gzip\r\n", "abc"), F::Broken, 0, QByteArray());
        row("not HTTP", QByteArray("SSH-2.0-OpenSSH\r\n\r\n"), F::Broken, 0, QByteArray());
        row("head cut short", QByteArray("HTTP/1.1 200 OK\r\nContent-"), F::Broken, 0, QByteArray());
        row("nothing", QByteArray(), F::Broken, 0, QByteArray());
    }

    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, byteByByte);
        QFETCH(int, failure);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        LoopbackHttpServer server;
        LoopbackHttpServer::Response raw{200, answer};
        raw.raw = true;
        raw.trickleMs = byteByByte ? 1 : 0;
        server.set(QStringLiteral("/a.txt"), raw);
        QObject parent;
        std::optional<Ending> ending;
        transfer(NetLink::makeManager(&parent, QString()), server.url(QStringLiteral("/a.txt")), false,
                 NetModule::Limits{100, 30000, 60000}, &ending);
        QTRY_VERIFY(ending);
        QVERIFY2(int(ending->failure) == failure, qPrintable(ending->errorText));
        QCOMPARE(ending->httpStatus, status);
        QCOMPARE(ending->body, body);
        QCOMPARE(ending->errorText.isEmpty(), failure != int(NetModule::Failure::Broken));
    }

    // Redirects: followed within the check, relative addresses read against the one asked for.
    void redirects()
    {
        LoopbackHttpServer server;
        const auto moved = [](const QByteArray &to) {
            LoopbackHttpServer::Response r{302, ""};
            r.location = to;
            return r;
        };
        server.set(QStringLiteral("/a.txt"), moved("b.txt"));
        server.set(QStringLiteral("/b.txt"), moved("/c.txt"));
        server.set(QStringLiteral("/c.txt"), {200, "arrived"});
        server.set(QStringLiteral("/loop"), moved("/loop"));
        server.set(QStringLiteral("/away"), moved("ftp://127.0.0.1/c.txt"));
        QObject parent;
        QObject *manager = NetLink::makeManager(&parent, QString());

        std::optional<NetModule::Result> result;
        const auto get = [&](const QString &path) {
            result.reset();
            NetLink::get(manager, server.url(path), NetModule::Limits{}, &CappedFetch::sameOrigin,
                         [&](const NetModule::Result &r) { result = r; });
        };
        get(QStringLiteral("/a.txt"));
        QTRY_VERIFY(result);
        QCOMPARE(int(result->failure), int(NetModule::Failure::None));
        QCOMPARE(result->body, QByteArray("arrived"));
        QCOMPARE(result->url, server.url(QStringLiteral("/c.txt")));

        for (const QString &refused : {QStringLiteral("/loop"), QStringLiteral("/away")}) {
            const int before = server.requestCount(refused);
            get(refused);
            QTRY_VERIFY(result);
            QCOMPARE(int(result->failure), int(NetModule::Failure::RedirectRefused));
            QCOMPARE(server.requestCount(refused) - before, refused == QLatin1String("/loop") ? 6 : 1);
        }
    }

    // A server that sends header lines without end, as fast as they are read or one every few
    // milliseconds: the transfer ends (at the head's cap, at its stall time, or dropped by its
    // owner), its connection is closed at once, no more than the cap and the system's buffers is
    // ever read, and the next transfer through the same manager is answered.
    void endlessHead_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<int>("lineMs");     // 0: as fast as read
        QTest::addColumn<int>("stallMs");
        QTest::addColumn<bool>("drop");      // the owner drops the transfer while it runs
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("words");
        using F = NetModule::Failure;
        const QString cap = QStringLiteral("the answer's head runs past 256 KiB");
        const QString late = QStringLiteral("the server did not answer in time");
        // Lines every few milliseconds never reach the cap within the stall time, nor before the
        // drop; lines as fast as they are read reach it long before the stall time.
        const int never = 120000;
        QTest::newRow("GET, as fast as read") << false << 0 << never << false << int(F::Broken) << cap;
        QTest::newRow("GET, a line every 2 ms") << false << 2 << 300 << false << int(F::TimedOut) << late;
        QTest::newRow("GET, dropped") << false << 2 << never << true << 0 << QString();
        QTest::newRow("download, as fast as read") << true << 0 << never << false << int(F::Broken) << cap;
        QTest::newRow("download, a line every 2 ms") << true << 2 << 300 << false << int(F::Broken) << late;
        QTest::newRow("download, dropped") << true << 2 << never << true << 0 << QString();
    }

    void endlessHead()
    {
        QFETCH(bool, download);
        QFETCH(int, lineMs);
        QFETCH(int, stallMs);
        QFETCH(bool, drop);
        QFETCH(int, failure);
        QFETCH(QString, words);
        LoopbackHttpServer server;
        LoopbackHttpServer::Response endless;
        endless.endlessHeadMs = lineMs;
        server.set(QStringLiteral("/endless"), endless);
        server.set(QStringLiteral("/a.txt"), {200, "answer"});
        QObject parent;
        QObject *manager = NetLink::makeManager(&parent, QString());

        const NetModule::Limits limits{64 * 1024, stallMs, 120000};
        std::optional<Ending> ending;
        QPointer<QObject> running = transfer(manager, server.url(QStringLiteral("/endless")), download, limits, &ending);
        QTRY_VERIFY(server.endlessBytes() > 0);
        if (drop)
            delete running.data();
        else   // a client that never stops reading would take these 256 MB too
            QTRY_VERIFY_WITH_TIMEOUT(ending || server.endlessBytes() > 256 * 1024 * 1024, 120000);
        QTRY_COMPARE(server.openConnections(), 0);
        const qint64 taken = server.endlessBytes();
        QVERIFY2(taken < 64 * 1024 * 1024, qPrintable(QString::number(taken)));

        std::optional<Ending> next;
        transfer(manager, server.url(QStringLiteral("/a.txt")), download, NetModule::Limits{}, &next);
        QTRY_VERIFY(next);
        QCOMPARE(int(next->failure), int(NetModule::Failure::None));
        QCOMPARE(next->body, QByteArray("answer"));

        if (drop) {
            QVERIFY(!ending);   // a dropped transfer calls nobody
            return;
        }
        QVERIFY(ending);
        QCOMPARE(int(ending->failure), failure);
        QCOMPARE(ending->errorText, words);
        QVERIFY(ending->body.isEmpty());
        QTRY_VERIFY(running.isNull());
    }

    // The request line asks for the address's path and query; an address without a path asks
    // for "/".
    void requestedPaths_data()
    {
        QTest::addColumn<QString>("address");   // after http://127.0.0.1:port
        QTest::addColumn<QString>("asked");     // the path the server is asked for
        QTest::newRow("a path") << "/a.txt" << "/a.txt";
        QTest::newRow("no path") << "" << "/";
        QTest::newRow("a query without a path") << "?v=2" << "/";
        QTest::newRow("a query and a fragment") << "/a.txt?v=2#top" << "/a.txt";
        QTest::newRow("a blank in the path") << "/a b.txt" << "/a%20b.txt";
    }
    void requestedPaths()
    {
        QFETCH(QString, address);
        QFETCH(QString, asked);
        LoopbackHttpServer server;
        QObject parent;
        std::optional<Ending> ending;
        transfer(NetLink::makeManager(&parent, QString()), server.url(address), false, NetModule::Limits{}, &ending);
        QTRY_VERIFY(ending);
        QCOMPARE(server.requests(), QStringList{asked});
        QCOMPARE(ending->httpStatus, 404);   // the server answered what it was asked
    }

    // https: the server's certificate is checked against the trusted ones, a server that fails
    // the check is refused in words with its connection closed, and an https transfer is never
    // sent on to plain http, whatever the caller's redirect check allows.
    void secureTransfers_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("failure");   // a download: None or Broken
        QTest::addColumn<QByteArray>("body");
        using F = NetModule::Failure;
        for (const bool download : {false, true}) {
            const char *kind = download ? "download" : "GET";
            QTest::addRow("%s, trusted", kind) << download << true << "/a.txt" << int(F::None) << QByteArray("secret");
            QTest::addRow("%s, trusted, redirected within https", kind)
                << download << true << "/moved" << int(F::None) << QByteArray("secret");
            QTest::addRow("%s, untrusted", kind) << download << false << "/a.txt" << int(F::Broken) << QByteArray();
            QTest::addRow("%s, trusted, redirected to http", kind)
                << download << true << "/plain" << int(download ? F::Broken : F::RedirectRefused) << QByteArray();
        }
    }
    void secureTransfers()
    {
        QFETCH(bool, download);
        QFETCH(bool, trusted);
        QFETCH(QString, path);
        QFETCH(int, failure);
        QFETCH(QByteArray, body);
        if (!QSslSocket::supportsSsl())
            QSKIP("No TLS library on this machine");
        LoopbackHttpServer plain;
        plain.set(QStringLiteral("/a.txt"), {200, "in the clear"});
        LoopbackHttpServer server(LoopbackHttpServer::Scheme::Https);
        server.set(QStringLiteral("/a.txt"), {200, "secret"});
        LoopbackHttpServer::Response moved{302, ""};
        moved.location = "/a.txt";
        server.set(QStringLiteral("/moved"), moved);
        // A plain copy of the same address, which a caller's check might well allow.
        LoopbackHttpServer::Response downgrade{302, ""};
        downgrade.location = plain.url(QStringLiteral("/a.txt")).toEncoded();
        server.set(QStringLiteral("/plain"), downgrade);
        std::optional<LoopbackHttpServer::TrustedCertificate> trust;
        if (trusted)
            trust.emplace();

        QObject parent;
        QObject *manager = NetLink::makeManager(&parent, QString());
        std::optional<Ending> ending;
        const QUrl url = server.url(path);
        if (download) {
            transfer(manager, url, true, NetModule::Limits{}, &ending);
        } else {
            NetLink::get(manager, url, NetModule::Limits{}, [](const QUrl &, const QUrl &) { return true; },
                         [&ending](const NetModule::Result &r) {
                             ending = Ending{r.failure, r.httpStatus, r.body, r.errorText};
                         });
        }
        QTRY_VERIFY(ending);
        QVERIFY2(int(ending->failure) == failure, qPrintable(ending->errorText));
        QCOMPARE(ending->body, body);
        QCOMPARE(plain.requests(), QStringList());
        if (!trusted) {
            QVERIFY2(ending->errorText.contains(QStringLiteral("self-signed"), Qt::CaseInsensitive),
                     qPrintable(ending->errorText));
            QCOMPARE(server.requests(), QStringList());   // nothing was asked of it
        }
        QTRY_COMPARE(server.openConnections(), 0);
    }

    // A download's handler that deletes the manager (its window closed, say) drops the download
    // there and then: nothing more of it runs, nobody else is called, its connection closes.
    void handlerDropsTheDownload_data()
    {
        QTest::addColumn<bool>("inProgress");   // dropped by the progress handler, else by data
        QTest::newRow("by the data handler") << false;
        QTest::newRow("by the progress handler") << true;
    }
    void handlerDropsTheDownload()
    {
        QFETCH(bool, inProgress);
        LoopbackHttpServer server;
        server.set(QStringLiteral("/big"), {200, QByteArray(4 * 1024 * 1024, 'x')});
        QPointer<QObject> manager = NetLink::makeManager(nullptr, QString());
        int pieces = 0;
        int progressCalls = 0;
        bool finished = false;
        NetModule::DownloadHandlers handlers;
        handlers.data = [&](const QByteArray &) {
            ++pieces;
            if (!inProgress)
                delete manager.data();
            return true;
        };
        handlers.progress = [&](qint64, qint64) {
            ++progressCalls;
            if (inProgress)
                delete manager.data();
        };
        handlers.finished = [&](const NetModule::DownloadEnd &) { finished = true; };
        QPointer<QObject> running = NetLink::functions()->download(manager, server.url(QStringLiteral("/big")),
                                                                   std::move(handlers));
        QTRY_VERIFY(manager.isNull());
        QVERIFY(running.isNull());
        QTRY_COMPARE(server.openConnections(), 0);
        QCOMPARE(pieces, 1);
        QCOMPARE(progressCalls, inProgress ? 1 : 0);
        QVERIFY(!finished);
    }

    // Deleting the manager drops its transfers: their connections close, nobody is called.
    void managerTakesItsTransfers()
    {
        LoopbackHttpServer server;
        LoopbackHttpServer::Response silent;
        silent.silent = true;
        server.set(QStringLiteral("/silent"), silent);
        auto *manager = NetLink::makeManager(nullptr, QString());
        std::optional<Ending> get, download;
        QPointer<QObject> a = transfer(manager, server.url(QStringLiteral("/silent")), false, NetModule::Limits{}, &get);
        QPointer<QObject> b = transfer(manager, server.url(QStringLiteral("/silent")), true, NetModule::Limits{}, &download);
        QTRY_COMPARE(server.requestCount(QStringLiteral("/silent")), 2);
        QCOMPARE(server.openConnections(), 2);
        delete manager;
        QVERIFY(a.isNull() && b.isNull());
        QTRY_COMPARE(server.openConnections(), 0);
        QVERIFY(!get && !download);
    }
};

TOLVANE_TEST_MAIN(TestModules)
#include "tst_modules.moc"
