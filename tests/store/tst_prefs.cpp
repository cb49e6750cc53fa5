#include "store/prefs.h"
#include "testlib/coreenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray le32(qint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

// A settings object holding values that differ from every default.
Prefs sample()
{
    Prefs p;
    p.prBackupLoc = QStringLiteral("/home/åsa/Säkerhetskopior");
    p.prHTMLLoc = QStringLiteral("/home/åsa/Export");
    p.UDFLabel = {QStringLiteral("Flight"), QStringLiteral("Cart ✓"), QStringLiteral("Spare")};
    p.UDFVals = {QStringLiteral("Eagles^Birdies"), QStringLiteral("A^B"), QStringLiteral("x")};
    p.prMinScores = 7;
    p.prShowNotice = false;
    p.prLastDB = QStringLiteral("Ligan_2026.sqlite");
    p.prStablefordScale = QStringLiteral("5,4,3,2,1,0");
    p.prSkippedVersion = 1234567890123LL;
    return p;
}

} // namespace

class TestPrefs : public QObject
{
    Q_OBJECT

    QString docs() const { return TestSupport::env().root() + QStringLiteral("/home/Documents"); }

private slots:
    void init()
    {
        qputenv("XDG_CONFIG_HOME", TestSupport::env().configHome().toLocal8Bit());
        QFile::remove(Prefs::prefsFilePath());
    }

    void firstRunWritesDefaults()
    {
        Prefs p;
        QVERIFY(!p.readFailed() && !p.firstWriteFailed());
        QVERIFY(!p.prefsDirty);
        QCOMPARE(p.prBackupLoc, docs());
        QCOMPARE(p.prHTMLLoc, docs());
        QCOMPARE(p.UDFLabel[0], QStringLiteral("Undefined"));
        QCOMPARE(p.UDFLabel[1], QStringLiteral("Undefined"));
        QCOMPARE(p.UDFLabel[2], QString());
        QCOMPARE(p.UDFVals[0], QStringLiteral("Default"));
        QCOMPARE(p.prMinScores, 5);
        QVERIFY(p.prShowNotice);
        QCOMPARE(p.prStablefordScale, QStringLiteral("8,5,3,2,1,0"));
        const QByteArray bytes = readFile(Prefs::prefsFilePath());
        QCOMPARE(bytes.size(), 2 * docs().toUtf8().size() + 72);
        // an empty text is its length alone: UDFVals[1] right after "Undefined"
        const int p1 = 4 + docs().toUtf8().size();
        const int afterVals0 = 2 * p1 + 10 + 11;
        QCOMPARE(bytes.mid(afterVals0, 10), QByteArray("\x09Undefined"));
        QCOMPARE(bytes.mid(afterVals0 + 10, 4), le32(0));

        Prefs again;
        QCOMPARE(again.toBytes(), bytes);
        QVERIFY(!again.readFailed());
    }

    void roundTrip()
    {
        Prefs p = sample();
        p.prefsDirty = true;
        QVERIFY(p.writePrefs());
        QVERIFY(!p.prefsDirty);
        Prefs q;
        QCOMPARE(q.prBackupLoc, p.prBackupLoc);
        QCOMPARE(q.prHTMLLoc, p.prHTMLLoc);
        QCOMPARE(q.UDFLabel, p.UDFLabel);
        QCOMPARE(q.UDFVals, p.UDFVals);
        QCOMPARE(q.prMinScores, 7);
        QCOMPARE(q.prShowNotice, false);
        QCOMPARE(q.prLastDB, p.prLastDB);
        QCOMPARE(q.prStablefordScale, p.prStablefordScale);
        QCOMPARE(q.prSkippedVersion, p.prSkippedVersion);
        QVERIFY(!q.readFailed());
        // Booleans are one byte 1/0, little-endian integers
        const QByteArray bytes = readFile(Prefs::prefsFilePath());
        QCOMPARE(bytes.right(8), QByteArray::fromHex("cb04fb711f010000"));
    }

    // Files as they are found on disk: what is read, and whether the reading notice appears.
    void readingFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<qint64>("minScores");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<qint64>("skipped");

        const Prefs s = sample();
        const QByteArray full = s.toBytes();
        const QByteArray no13 = full.left(full.size() - 8);
        QTest::newRow("complete") << full << false << s.prBackupLoc << s.UDFLabel[1] << qint64(7) << s.prStablefordScale
                                  << s.prSkippedVersion;
        QTest::newRow("ends after field 12") << no13 << false << s.prBackupLoc << s.UDFLabel[1] << qint64(7)
                                             << s.prStablefordScale << qint64(0);
        QTest::newRow("part of field 13") << full.left(full.size() - 3) << true << s.prBackupLoc << s.UDFLabel[1]
                                          << qint64(7) << s.prStablefordScale << qint64(0);
        // cut inside field 6: fields 1 to 5 are read, the rest keep their defaults
        const int cut = full.indexOf("A^B") + 1;
        QTest::newRow("truncated in field 6") << full.left(cut) << true << s.prBackupLoc << s.UDFLabel[1] << qint64(5)
                                              << "8,5,3,2,1,0" << qint64(0);
        QTest::newRow("empty file") << QByteArray() << true << docs() << "Undefined" << qint64(5) << "8,5,3,2,1,0"
                                    << qint64(0);
        QByteArray huge = full;
        huge.replace(0, 4, le32(0x7fffff00));
        QTest::newRow("length beyond the end") << huge << true << docs() << "Undefined" << qint64(5) << "8,5,3,2,1,0"
                                               << qint64(0);
        QByteArray negative = full;
        negative.replace(0, 4, le32(-5));
        QTest::newRow("negative length") << negative << true << docs() << "Undefined" << qint64(5) << "8,5,3,2,1,0"
                                         << qint64(0);
        // bytes after the last field, or texts that are not UTF-8, are damage too: every field
        // was read, but the file is kept aside before the next write
        QTest::newRow("16 bytes after field 13") << full + QByteArray(16, '\x5a') << true << s.prBackupLoc
                                                 << s.UDFLabel[1] << qint64(7) << s.prStablefordScale
                                                 << s.prSkippedVersion;
        QTest::newRow("a byte after field 12 and 13") << full + QByteArray(1, '\0') << true << s.prBackupLoc
                                                      << s.UDFLabel[1] << qint64(7) << s.prStablefordScale
                                                      << s.prSkippedVersion;
        Prefs bad = sample();
        bad.UDFVals[0] = QStringLiteral("@").repeated(100);
        QByteArray ff = bad.toBytes();
        ff.replace(QByteArray(100, '@'), QByteArray(100, '\xff'));   // field 4: 100 bytes of 0xFF
        QTest::newRow("field 4 not UTF-8") << ff << true << s.prBackupLoc << "Undefined" << qint64(5)
                                           << "8,5,3,2,1,0" << qint64(0);
        bad = sample();
        bad.prStablefordScale = QStringLiteral("8,5,3,2,1,@");
        QByteArray cutSequence = bad.toBytes();
        cutSequence.replace(QByteArray("1,@"), QByteArray("1,\xc3"));   // a sequence cut short in field 12
        QTest::newRow("field 12 ends inside a character") << cutSequence << true << s.prBackupLoc << s.UDFLabel[1]
                                                          << qint64(7) << "8,5,3,2,1,0" << qint64(0);
        bad = sample();
        bad.prBackupLoc = QStringLiteral("\uFEFF/home/a");   // a byte order mark is a character like any other
        QTest::newRow("leading byte order mark") << bad.toBytes() << false << bad.prBackupLoc << s.UDFLabel[1]
                                                 << qint64(7) << s.prStablefordScale << s.prSkippedVersion;
        Prefs m = sample();
        m.prMinScores = -1;
        QTest::newRow("16-bit minimum, negative") << m.toBytes() << false << s.prBackupLoc << s.UDFLabel[1]
                                                  << qint64(-1) << s.prStablefordScale << s.prSkippedVersion;
        m.prMinScores = 70000;   // only the low 16 bits are kept
        QTest::newRow("16-bit minimum, cut") << m.toBytes() << false << s.prBackupLoc << s.UDFLabel[1]
                                             << qint64(4464) << s.prStablefordScale << s.prSkippedVersion;
    }
    void readingFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, notice);
        QFETCH(QString, backup);
        QFETCH(QString, label1);
        QFETCH(qint64, minScores);
        QFETCH(QString, scale);
        QFETCH(qint64, skipped);
        writeFile(Prefs::prefsFilePath(), file);

        Prefs p;
        QCOMPARE(p.prBackupLoc, backup);
        QCOMPARE(p.UDFLabel[1], label1);
        QCOMPARE(p.prMinScores, minScores);
        QCOMPARE(p.prStablefordScale, scale);
        QCOMPARE(p.prSkippedVersion, skipped);
        // a damaged file is to be repaired by the next write (the quit's at the latest)
        QCOMPARE(p.prefsDirty, notice);
        if (notice) {
            QVERIFY(p.readFailed());
        } else {
            QVERIFY(!p.readFailed());
        }
        // reading never rewrites the file
        QCOMPARE(readFile(Prefs::prefsFilePath()), file);
        // the next write stores all thirteen fields; a file that could not be read is kept aside first
        QFile::remove(Prefs::damagedCopyPath());
        p.writePrefs();
        if (notice)
            QCOMPARE(readFile(Prefs::damagedCopyPath()), file);
        else
            QVERIFY(!QFileInfo::exists(Prefs::damagedCopyPath()));
        p.writePrefs();   // only the file as it was found is kept, not what this run wrote
        if (notice)
            QCOMPARE(readFile(Prefs::damagedCopyPath()), file);
        Prefs q;
        QCOMPARE(q.toBytes(), p.toBytes());
        QCOMPARE(readFile(Prefs::prefsFilePath()).size(), p.toBytes().size());
    }

    // A write cut off by a kill leaves the file it was filling; reading the settings at start
    // removes that one file and nothing else beside the settings.
    void leftoverOfACutWriteGoes()
    {
        Prefs p = sample();
        QVERIFY(p.writePrefs());
        const QString dir = QFileInfo(Prefs::prefsFilePath()).absolutePath();
        QCOMPARE(Prefs::savingPath(), dir + QStringLiteral("/.VextPrefs.prefs.new"));
        QVERIFY(!QFileInfo::exists(Prefs::savingPath()));   // a finished write leaves none
        const QStringList others{"VextPrefs.prefs.damaged", "VextPrefs.prefs.backup", "VextPrefs.prefs.new",
                                 ".VextPrefs.prefs.new.old"};
        for (const QString &n : others)
            writeFile(dir + u'/' + n, "keep");
        writeFile(Prefs::savingPath(), sample().toBytes().left(30));
        Prefs q;
        QVERIFY(!q.readFailed());
        QCOMPARE(q.toBytes(), p.toBytes());
        QVERIFY(!QFileInfo::exists(Prefs::savingPath()));
        for (const QString &n : others)
            QCOMPARE(readFile(dir + u'/' + n), QByteArray("keep"));
        // a write that fails takes its file away again
        QFile::remove(Prefs::prefsFilePath());
        QVERIFY(QDir().mkpath(Prefs::prefsFilePath()));
        QVERIFY(!q.writePrefs());
        QVERIFY(!QFileInfo::exists(Prefs::savingPath()));
        QVERIFY(QDir().rmdir(Prefs::prefsFilePath()));
    }

    void longShortTextIsCutAtACharacterBoundary()
    {
        Prefs p = sample();
        p.UDFLabel[0] = QString(200, QChar(0x00E9));   // 400 bytes of UTF-8
        p.prLastDB = QString(300, u'x');
        p.writePrefs();
        Prefs q;
        QVERIFY(!q.readFailed());
        QCOMPARE(q.UDFLabel[0], QString(127, QChar(0x00E9)));
        QCOMPARE(q.prLastDB, QString(255, u'x'));
        QCOMPARE(q.UDFVals[0], p.UDFVals[0]);          // later fields in their places
        QCOMPARE(q.prSkippedVersion, p.prSkippedVersion);
    }

    void failedWriteKeepsTheSettingsDirty()
    {
        Prefs p = sample();
        QFile::remove(Prefs::prefsFilePath());
        QVERIFY(QDir().mkpath(Prefs::prefsFilePath()));   // a folder where the file should be
        // Also a write asked for without the flag (the Preferences window's Save): when it fails
        // the settings are marked changed, so the quit tries again.
        p.prefsDirty = false;
        QVERIFY(!p.writePrefs());
        QVERIFY(p.prefsDirty);
        QVERIFY(QDir().rmdir(Prefs::prefsFilePath()));
        QVERIFY(p.writePrefs());
        QVERIFY(!p.prefsDirty);
    }

    void withoutAConfigurationFolder()
    {
        // the configuration folder cannot exist: its parent is a file
        const QString blocker = TestSupport::env().root() + QStringLiteral("/blocker");
        writeFile(blocker, "x");
        qputenv("XDG_CONFIG_HOME", (blocker + QStringLiteral("/config")).toLocal8Bit());
        Prefs p;
        QVERIFY(!p.readFailed());
        QCOMPARE(p.prMinScores, 5);
        QVERIFY(!QFileInfo::exists(blocker + QStringLiteral("/config")));
    }

    void homeStandsInForAMissingDocumentsFolder()
    {
        const QByteArray oldHome = qgetenv("HOME");
        const QString bare = TestSupport::env().root() + QStringLiteral("/bare-home");
        QVERIFY(QDir().mkpath(bare));
        qputenv("HOME", bare.toLocal8Bit());
        Prefs p;
        qputenv("HOME", oldHome);
        QCOMPARE(p.prBackupLoc, bare);
        QCOMPARE(p.prHTMLLoc, bare);
        QCOMPARE(readFile(Prefs::prefsFilePath()).size(), 2 * bare.toUtf8().size() + 72);
    }

    void nonAsciiConfigurationFolder()
    {
        const QString folder = TestSupport::env().root() + QStringLiteral("/\u00C5sa Str\u00F6m/\u8A2D\u5B9A");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
        Prefs p = sample();
        p.writePrefs();
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/VextPrefs.prefs")));
        Prefs q;
        QVERIFY(!q.readFailed());
        QCOMPARE(q.toBytes(), p.toBytes());
    }

    void missingConfigurationFolderIsCreated()
    {
        const QString fresh = TestSupport::env().root() + QStringLiteral("/fresh-config");
        qputenv("XDG_CONFIG_HOME", fresh.toLocal8Bit());
        Prefs p;
        QVERIFY(QFileInfo::exists(fresh + QStringLiteral("/VextPrefs.prefs")));
    }
};

TOLVANE_CORE_TEST_MAIN(TestPrefs)
#include "tst_prefs.moc"
