/*
 * A version file's body is cut into lines, its first line is read as a version, and the result is
 * compared with the running version and with the stored skip number, which packs a version into
 * one integer. From these, an outcome and a message are produced. The lines after the version give
 * the improvement list and, after "&&", a download address. Each table pins one step of that path,
 * and the last test shows where the version file's address comes from: the environment variable,
 * the build's default, or a value set in code.
 */
#include "support/versioncheck.h"
#include "testlib/testenv.h"
#include "version.h"

using Outcome = VersionCheck::Outcome;
Q_DECLARE_METATYPE(VersionCheck::Outcome)

class TestVersionCheck : public QObject
{
    Q_OBJECT
private slots:
    void parseVersion_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("version");   // "" for a line that holds no usable version
        QTest::newRow("three numbers") << "5.2.1" << "5.2.1";
        // Missing parts read as zero, so "5.2" is 5.2.0 and "6" is 6.0.0.
        QTest::newRow("two numbers") << "5.2" << "5.2.0";
        QTest::newRow("one number") << "6" << "6.0.0";
        QTest::newRow("blanks and CR around") << "  5.10.0 \r" << "5.10.0";
        QTest::newRow("leading zeros") << "05.02.001" << "5.2.1";
        // This is the largest version accepted; the row "minor of four digits" below shows that a
        // minor part past three digits is refused.
        QTest::newRow("highest parts") << "999999.999.999" << "999999.999.999";
        QTest::newRow("letters") << "abc" << "";
        QTest::newRow("text after the version") << "5.2.1 beta" << "";
        QTest::newRow("four numbers") << "5.2.1.7" << "";
        QTest::newRow("minor of four digits") << "5.1000.0" << "";
        QTest::newRow("negative") << "-5.2.1" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("dot only") << "." << "";
        QTest::newRow("trailing dot") << "5.2." << "";
    }
    void parseVersion()
    {
        QFETCH(QString, line);
        QFETCH(QString, version);
        const QVersionNumber v = VersionCheck::parseVersion(line);
        // A null QVersionNumber is compared as "", the table's mark for a refused line.
        QCOMPARE(v.isNull() ? QString() : v.toString(), version);
    }

    void skipNumberTellsVersionsApart()
    {
        // The three parts are packed as major×1000000 + minor×1000 + patch: 5.2.1 gives 5002001.
        // The highest version fills twelve digits, well inside qint64.
        QCOMPARE(VersionCheck::skipNumber(QVersionNumber(5, 2, 1)), qint64(5002001));
        QCOMPARE(VersionCheck::skipNumber(QVersionNumber(0, 0, 0)), qint64(0));
        QCOMPARE(VersionCheck::skipNumber(QVersionNumber(999999, 999, 999)), qint64(999999999999));
        // the old digits-only scheme gave 5.2.10 and 5.21.0 the same number 5210
        QVERIFY(VersionCheck::skipNumber(QVersionNumber(5, 2, 10)) != VersionCheck::skipNumber(QVersionNumber(5, 21, 0)));
    }

    void evaluate_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("running");
        QTest::addColumn<qint64>("skipped");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("message");
        const QString damaged = "An error occurred while checking version. The version information received is damaged.";
        QTest::newRow("newer") << 200 << QByteArray("5.2.1\nFaster\n&&\nhttp://h/f") << "5.2.0" << qint64(0)
                               << Outcome::NewVersion << "";
        QTest::newRow("same") << 200 << QByteArray("5.2.1\n") << "5.2.1" << qint64(0) << Outcome::UpToDate << "";
        // "5.2" equals a running 5.2.0, so it is not offered.
        QTest::newRow("same, fewer numbers") << 200 << QByteArray("5.2") << "5.2.0" << qint64(0) << Outcome::UpToDate << "";
        QTest::newRow("older") << 200 << QByteArray("5.1.9\n") << "5.2.0" << qint64(0) << Outcome::UpToDate << "";
        // Versions compare part by part, not as text: 5.10.0 is newer than 5.9.9 because 10 > 9.
        QTest::newRow("number by number") << 200 << QByteArray("5.10.0\n") << "5.9.9" << qint64(0)
                                          << Outcome::NewVersion << "";
        QTest::newRow("number by number, older") << 200 << QByteArray("5.9.9\n") << "5.10.0" << qint64(0)
                                                 << Outcome::UpToDate << "";
        // An offered version equal to the skipped one (5002001 is 5.2.1) is treated as up to date
        // and shows no message.
        QTest::newRow("skipped") << 200 << QByteArray("5.2.1\n") << "5.2.0" << qint64(5002001) << Outcome::UpToDate << "";
        // A version newer than the skipped one is announced again.
        QTest::newRow("skipped one superseded") << 200 << QByteArray("5.3.0\n") << "5.2.0" << qint64(5002001)
                                                << Outcome::NewVersion << "";
        QTest::newRow("CR LF line ends") << 200 << QByteArray("5.2.1\r\nFaster\r\n") << "5.2.0" << qint64(0)
                                         << Outcome::NewVersion << "";
        // An error status fails the check whatever the body holds.
        QTest::newRow("not found") << 404 << QByteArray("<html>Not found</html>") << "5.2.0" << qint64(0)
                                   << Outcome::Failed
                                   << "An error occurred while checking version. The server answered with status 404.";
        QTest::newRow("letters") << 200 << QByteArray("new!\n") << "5.2.0" << qint64(0) << Outcome::Failed << damaged;
        QTest::newRow("empty body") << 200 << QByteArray() << "5.2.0" << qint64(0) << Outcome::Failed << damaged;
        QTest::newRow("an HTML page") << 200 << QByteArray("<html><body>moved</body></html>") << "5.2.0" << qint64(0)
                                      << Outcome::Failed << damaged;
    }
    void evaluate()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, running);
        QFETCH(qint64, skipped);
        QFETCH(Outcome, outcome);
        QFETCH(QString, message);
        const VersionCheck::Result r = VersionCheck::evaluate(status, body, running, skipped);
        QCOMPARE(r.outcome, outcome);
        QCOMPARE(r.message, message);
        // The lines are checked only when the check succeeded; a failed result's lines are left
        // unchecked.
        if (outcome != Outcome::Failed)
            QCOMPARE(r.lines, VersionCheck::splitLines(body));
    }

    void splitLines()
    {
        // CR LF and LF both end a line, and empty lines are kept. A trailing newline leaves an
        // empty last line, and an empty body gives no lines at all.
        QCOMPARE(VersionCheck::splitLines("5.2.1\r\nA\n\nB"), (QStringList{"5.2.1", "A", "", "B"}));
        QCOMPARE(VersionCheck::splitLines("5.2.1\n"), (QStringList{"5.2.1", ""}));
        QCOMPARE(VersionCheck::splitLines("Caf\xc3\xa9"), QStringList{QString::fromUtf8("Caf\xc3\xa9")});
        QVERIFY(VersionCheck::splitLines("").isEmpty());
    }

    void announcement_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("improvements");
        QTest::addColumn<QString>("download");
        // The improvements are the lines between the version line and the first "&&", blank ones
        // kept. The line right after it is the address, with ".dmg" appended; later lines are
        // ignored.
        QTest::newRow("list and address")
            << QStringList{"5.2.1", "Faster", "", "Fixes", "&&", "https://h.example/files/new", "ignored", "&&"}
            << QStringList{"Faster", "", "Fixes"} << "https://h.example/files/new.dmg";
        QTest::newRow("no list") << QStringList{"5.2.1", "&&", "http://h.example/new"} << QStringList()
                                 << "http://h.example/new.dmg";
        QTest::newRow("&& last") << QStringList{"5.2.1", "A", "&&"} << QStringList{"A"} << "";
        // Without "&&", every line after the version is an improvement and there is no address.
        QTest::newRow("no &&") << QStringList{"5.2.1", "A", "http://h.example/new"}
                               << QStringList{"A", "http://h.example/new"} << "";
        QTest::newRow("empty address") << QStringList{"5.2.1", "A", "&&", ""} << QStringList{"A"} << "";
        // Only a web address with a host is kept; a file: address or a bare word gives an empty
        // download.
        QTest::newRow("address not on the web") << QStringList{"5.2.1", "&&", "file:///etc/passwd"} << QStringList()
                                                << "";
        QTest::newRow("address without host") << QStringList{"5.2.1", "&&", "new"} << QStringList() << "";
        QTest::newRow("only line 0") << QStringList{"5.2.1"} << QStringList() << "";
    }
    void announcement()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, improvements);
        QFETCH(QString, download);
        const VersionCheck::Announcement a = VersionCheck::readAnnouncement(lines);
        QCOMPARE(a.improvements, improvements);
        QCOMPARE(a.download.toString(), download);
    }

    void addressFromEnvironmentOrSetting()
    {
        // The variable is saved first, so it can be put back after the test changes it.
        const QByteArray saved = qgetenv("TOLVANE_VERSION_URL");
        qunsetenv("TOLVANE_VERSION_URL");
        // With the variable unset, the address is the one compiled in as TOLVANE_UPDATE_URL.
        QCOMPARE(VersionCheck::versionFileUrl(), QUrl(TOLVANE_UPDATE_URL));
        qputenv("TOLVANE_VERSION_URL", "http://127.0.0.1:9/Vext/vextNewVersInfo.txt");
        QCOMPARE(VersionCheck::versionFileUrl(), QUrl("http://127.0.0.1:9/Vext/vextNewVersInfo.txt"));
        qputenv("TOLVANE_VERSION_URL", saved);
        const QUrl local("http://127.0.0.1:1234/v.txt");
        // An address set in code is returned after the variable has been put back.
        VersionCheck::setVersionFileUrl(local);
        QCOMPARE(VersionCheck::versionFileUrl(), local);
    }
};

TOLVANE_TEST_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"
