#include "store/prefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtEndian>
#include <cstdio>
#include <unistd.h>

namespace {

const char kPrefsFileName[] = "VextPrefs.prefs";
// Far larger than any real settings file; a bigger file is not read into memory.
constexpr qint64 kMaxPrefsFileSize = 16 * 1024 * 1024;

void putLong(QByteArray &out, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    char len[4];
    qToLittleEndian<qint32>(qint32(bytes.size()), len);
    out.append(len, 4);
    out.append(bytes);
}

void putShort(QByteArray &out, const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > 255) {
        // Cut at a character boundary: never inside a multi-byte UTF-8 sequence.
        qsizetype n = 255;
        while (n > 0 && (uchar(bytes.at(n)) & 0xC0) == 0x80)
            --n;
        bytes.truncate(n);
    }
    out.append(char(uchar(bytes.size())));
    out.append(bytes);
}

// The text of UTF-8 bytes; false when they are not valid UTF-8 (a damaged file: taking them
// with replacement characters would change the setting at the next write).
bool utf8Text(const char *bytes, qsizetype n, QString &out)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(QByteArrayView(bytes, n));
    if (decoder.hasError())
        return false;
    out = text;
    return true;
}

// Reads fields off the file's bytes, never past their end.
class Reader
{
public:
    explicit Reader(const QByteArray &b) : b_(b) {}
    bool atEnd() const { return pos_ >= b_.size(); }
    qsizetype remaining() const { return b_.size() - pos_; }

    bool longText(QString &out)
    {
        if (remaining() < 4)
            return false;
        const qint32 n = qFromLittleEndian<qint32>(b_.constData() + pos_);
        if (n < 0 || n > remaining() - 4)
            return false;
        if (!utf8Text(b_.constData() + pos_ + 4, n, out))
            return false;
        pos_ += 4 + n;
        return true;
    }
    bool shortText(QString &out)
    {
        if (remaining() < 1)
            return false;
        const int n = uchar(b_.at(pos_));
        if (n > remaining() - 1)
            return false;
        if (!utf8Text(b_.constData() + pos_ + 1, n, out))
            return false;
        pos_ += 1 + n;
        return true;
    }
    bool int16(qint64 &out)
    {
        if (remaining() < 2)
            return false;
        out = qFromLittleEndian<qint16>(b_.constData() + pos_);
        pos_ += 2;
        return true;
    }
    bool flag(bool &out)
    {
        if (remaining() < 1)
            return false;
        out = b_.at(pos_) != 0;
        ++pos_;
        return true;
    }
    bool int64(qint64 &out)
    {
        if (remaining() < 8)
            return false;
        out = qFromLittleEndian<qint64>(b_.constData() + pos_);
        pos_ += 8;
        return true;
    }

private:
    const QByteArray &b_;
    qsizetype pos_ = 0;
};

// Writes `bytes` to `temp`, then puts that file in the place of `path` in one step, so the
// settings file is always either the old one or the new one, whole.
bool replaceFile(const QString &path, const QString &temp, const QByteArray &bytes)
{
    QFile f(temp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = f.write(bytes) == bytes.size() && f.flush() && ::fsync(f.handle()) == 0;
    f.close();
    ok = ok && f.error() == QFileDevice::NoError;
    if (ok && QFileInfo::exists(path))
        f.setPermissions(QFileInfo(path).permissions());
    ok = ok && std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok)
        QFile::remove(temp);
    return ok;
}

} // namespace

Prefs::Prefs() { readPrefs(); }

QString Prefs::prefsFilePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (dir.isEmpty())
        return QString();
    return dir + u'/' + QString::fromLatin1(kPrefsFileName);
}

QByteArray Prefs::toBytes() const
{
    QByteArray out;
    putLong(out, prBackupLoc);
    putLong(out, prHTMLLoc);
    for (int i = 0; i < 3; ++i) {
        putShort(out, UDFLabel[size_t(i)]);
        putLong(out, UDFVals[size_t(i)]);
    }
    char buf[8];
    qToLittleEndian<qint16>(qint16(prMinScores & 0xFFFF), buf);
    out.append(buf, 2);
    out.append(char(prShowNotice ? 1 : 0));
    putShort(out, prLastDB);
    putShort(out, prStablefordScale);
    qToLittleEndian<qint64>(prSkippedVersion, buf);
    out.append(buf, 8);
    return out;
}

bool Prefs::fromBytes(const QByteArray &bytes)
{
    Reader r(bytes);
    if (!r.longText(prBackupLoc) || !r.longText(prHTMLLoc))
        return false;
    for (int i = 0; i < 3; ++i)
        if (!r.shortText(UDFLabel[size_t(i)]) || !r.longText(UDFVals[size_t(i)]))
            return false;
    if (!r.int16(prMinScores) || !r.flag(prShowNotice) || !r.shortText(prLastDB) || !r.shortText(prStablefordScale))
        return false;
    // Field 13 came later: a file that ends here is complete.
    if (r.atEnd())
        return true;
    // Nothing follows the last field: bytes after it are damage, like a file cut short.
    return r.int64(prSkippedVersion) && r.atEnd();
}

void Prefs::readPrefs()
{
    // Defaults first, so whatever cannot be read keeps a sensible value.
    initPrefs();
    const QString path = prefsFilePath();
    if (path.isEmpty())
        return;
    const QString dir = QFileInfo(path).absolutePath();
    if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir))
        return;
    // A write that was cut off (the program killed while it saved) leaves its file behind.
    const QFileInfo leftover(savingPath());
    if (leftover.isFile() && !leftover.isSymLink())
        QFile::remove(leftover.absoluteFilePath());
    const QFileInfo fi(path);
    if (!fi.exists()) {
        firstWriteFailed_ = !writePrefs();
        return;
    }
    QFile f(path);
    if (!fi.isFile() || !f.open(QIODevice::ReadOnly)) {
        // Nothing of it could be read, so nothing of it could be kept aside: it is left alone.
        readFailed_ = true;
        return;
    }
    if (fi.size() > kMaxPrefsFileSize) {
        // No settings file is that large: damaged, repaired like any other.
        keepDamagedFile_ = readFailed_ = prefsDirty = true;
        return;
    }
    const QByteArray bytes = f.readAll();
    const bool readOk = f.error() == QFileDevice::NoError;
    f.close();
    Prefs loaded(*this);    // fields are taken over one by one as far as they could be read
    const bool parsed = readOk && loaded.fromBytes(bytes);
    prBackupLoc = loaded.prBackupLoc;
    prHTMLLoc = loaded.prHTMLLoc;
    UDFLabel = loaded.UDFLabel;
    UDFVals = loaded.UDFVals;
    prMinScores = loaded.prMinScores;
    prShowNotice = loaded.prShowNotice;
    prLastDB = loaded.prLastDB;
    prStablefordScale = loaded.prStablefordScale;
    prSkippedVersion = loaded.prSkippedVersion;
    if (!parsed) {
        // The file is repaired by the next write (the quit's at the latest), which keeps the
        // damaged bytes aside first: the damage is told once, not at every start.
        keepDamagedFile_ = true;
        readFailed_ = true;
        prefsDirty = true;
    }
}

QString Prefs::savingPath()
{
    const QString path = prefsFilePath();
    if (path.isEmpty())
        return QString();
    const QFileInfo fi(path);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".new");
}

QString Prefs::damagedCopyPath()
{
    const QString path = prefsFilePath();
    return path.isEmpty() ? QString() : path + QStringLiteral(".damaged");
}

void Prefs::initPrefs()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty() || !QDir(docs).exists())
        docs = QDir::homePath();
    prBackupLoc = QDir::toNativeSeparators(docs);
    prHTMLLoc = QDir::toNativeSeparators(docs);
    UDFLabel[0] = QStringLiteral("Undefined");
    UDFLabel[1] = QStringLiteral("Undefined");
    UDFVals[0] = QStringLiteral("Default");
    UDFVals[1].clear();
    UDFVals[2].clear();
    prMinScores = 5;
    prShowNotice = true;
    prLastDB.clear();
    prStablefordScale = QStringLiteral("8,5,3,2,1,0");
    prSkippedVersion = 0;
}

bool Prefs::writePrefs()
{
    const QString path = prefsFilePath();
    bool ok = false;
    if (!path.isEmpty()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // A file that could not be read is not lost to the new settings: it is kept beside them.
        bool kept = true;
        if (keepDamagedFile_ && QFileInfo(path).isFile()) {
            const QString copy = damagedCopyPath();
            QFile::remove(copy);
            kept = QFile::copy(path, copy);
        }
        ok = kept && replaceFile(path, savingPath(), toBytes());
    }
    if (!ok) {
        // What is not on disk yet is still to be written: the quit tries again.
        prefsDirty = true;
        return false;
    }
    keepDamagedFile_ = false;
    prefsDirty = false;
    return true;
}
