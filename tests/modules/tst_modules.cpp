// The modules seen from the program: a missing or broken module gives no sound and no network
// functions, and a fetch without the network module fails as broken, once and never before its
// start returns.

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
#include <QTemporaryDir>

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
};

TOLVANE_TEST_MAIN(TestModules)
#include "tst_modules.moc"
