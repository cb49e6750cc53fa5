#include "testlib/dbfixture.h"
#include "testlib/coreenv.h"

#include "store/dbctrl.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>
#include <QtTest>

namespace TestSupport {

bool freshDatabases(const QString &league, const QString &folder)
{
    DBCtrl::closeAll();
    QDir(env().dataHome() + folder).removeRecursively();
    DBCtrl::check4CoursesDB();
    DBCtrl::check4DataDB();
    return DBCtrl::createNewDBFile(league);
}

void execSql(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    QVERIFY2(q.prepare(sql), qPrintable(q.lastError().text()));
    for (const QVariant &v : values)
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

int courseCount()
{
    QSqlQuery q(DBCtrl::CourseData());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM Courses")) && q.next() ? q.value(0).toInt() : -1;
}

QSqlRecord courseRow(qint64 id)
{
    QSqlQuery q(DBCtrl::CourseData());
    q.prepare(QStringLiteral("SELECT * FROM Courses WHERE CourseID = ?"));
    q.addBindValue(id);
    return q.exec() && q.next() ? q.record() : QSqlRecord();
}

bool leaveHotJournal(const QString &path, const QStringList &statements)
{
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QStringLiteral(TOLVANE_CRASH_WRITER), QStringList{path} + statements);
    bool ready = writer.waitForStarted(10000);
    while (ready && !writer.canReadLine())
        ready = writer.waitForReadyRead(60000);
    ready = ready && writer.readLine().trimmed() == "ready";
    writer.kill();   // SIGKILL: no commit, no rollback, no clean-up
    writer.waitForFinished(10000);
    if (!ready) {
        qWarning("The crash writer did not reach its uncommitted state");
        return false;
    }
    QFile db(path);
    QFile journal(path + QStringLiteral("-journal"));
    const bool hot = journal.size() > 0 && db.open(QIODevice::ReadOnly) && db.readAll() != before;
    if (!hot)
        qWarning("No hot journal was left beside %s", qPrintable(path));
    return hot;
}

namespace {
// Overwrites the pages of the SQLite file at `path` from page `first` (counted from 1, or from
// the end when below 1: 0 the last page) to the end with bytes that are no database page, and
// moves the change counter on.
bool damagePages(const QString &path, qint64 first)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) {
        qWarning("damagePages: %s cannot be opened", qPrintable(path));
        return false;
    }
    const QByteArray header = f.read(100);
    if (header.size() < 100) {
        qWarning("damagePages: %s has no database header", qPrintable(path));
        return false;
    }
    // The page size: two bytes at offset 16, big-endian; 1 stands for 65536.
    qint64 pageSize = (qint64(uchar(header.at(16))) << 8) | uchar(header.at(17));
    if (pageSize == 1)
        pageSize = 65536;
    const qint64 size = f.size();
    const qint64 pages = pageSize < 512 ? 0 : size / pageSize;
    if (first < 1)
        first += pages;
    if (first < 2 || first > pages) {
        qWarning("damagePages: %s has no page %lld after its first", qPrintable(path), first);
        return false;
    }
    const qint64 from = (first - 1) * pageSize;
    // 0xA5 is no page type: every page from there reads as damaged.
    bool ok = f.seek(from) && f.write(QByteArray(size - from, '\xa5')) == size - from;
    // The change counter (offset 24) and its copy (offset 92) move on, as after any change of the
    // file: a connection that holds it open drops what it has read of it before.
    const quint32 counter = qFromBigEndian<quint32>(header.constData() + 24) + 1;
    char bytes[4];
    qToBigEndian(counter, bytes);
    ok = ok && f.seek(24) && f.write(bytes, 4) == 4 && f.seek(92) && f.write(bytes, 4) == 4 && f.flush();
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}
} // namespace

bool damageAfterFirstPage(const QString &path) { return damagePages(path, 2); }

bool damageLastPage(const QString &path) { return damagePages(path, 0); }

} // namespace TestSupport
