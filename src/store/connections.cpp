/*
 * Manages Qt's named SQL connections: it creates, releases and removes them by name. It also
 * keeps, per connection name, a cache of prepared statements. Each removal or release clears that
 * name's cache and Sql::Transaction's record for it. A one-off worker thread preloads the SQLite
 * driver so the first real connection needs no loading.
 */
#include "store/connections.h"

#include "store/sql.h"

#include <QCoreApplication>
#include <QThread>

namespace Connections {

namespace {

QHash<QString, KeptStatements> &keptByConnection()
{
    // A function-local static is built on first use, so the cache exists whenever it is first
    // asked for, whatever the order of static initialisation.
    static QHash<QString, KeptStatements> cache;
    return cache;
}

void forget(const QString &name)
{
    keptByConnection().remove(name);
    // Dropping the kept queries first leaves no cached QSqlQuery tied to the connection when it is
    // closed or removed.
    Sql::Transaction::forget(name);
}

} // namespace

void loadDriverAhead()
{
    static QThread *loader = nullptr;
    // The static pointer makes any later call return at once, so the worker is started at most
    // once.
    if (loader)
        return;
    loader = QThread::create([] {
        // A connection of this thread alone, to an in-memory database: it makes Qt load the
        // driver plugin and SQLite set itself up, both kept for the whole process.
        const QString name = QStringLiteral("tolvane-driver-ahead");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            db.open();
            db.close();
        }
        // The inner scope ends the QSqlDatabase handle before removeDatabase; a handle still alive
        // would make Qt warn that the connection is in use.
        QSqlDatabase::removeDatabase(name);
    });
    loader->start();
    // qAddPostRoutine runs while the QCoreApplication is destroyed, so teardown waits for the
    // worker to finish before deleting it.
    qAddPostRoutine([] {
        loader->wait();
        delete loader;
    });
}

// The false argument keeps database() from opening the connection; it is returned as it stands.
QSqlDatabase league() { return QSqlDatabase::database(QString::fromLatin1(kLeagueName), false); }
QSqlDatabase courses() { return QSqlDatabase::database(QString::fromLatin1(kCoursesName), false); }
bool hasLeague() { return QSqlDatabase::contains(QString::fromLatin1(kLeagueName)); }
bool hasCourses() { return QSqlDatabase::contains(QString::fromLatin1(kCoursesName)); }
bool isLeagueOpen() { return hasLeague() && league().isOpen(); }
bool isCoursesOpen() { return hasCourses() && courses().isOpen(); }
QString leagueFile() { return hasLeague() ? league().databaseName() : QString(); }

void remove(const char *name)
{
    const QString n = QString::fromLatin1(name);
    forget(n);
    if (!QSqlDatabase::contains(n))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(n, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(n);
}

QSqlDatabase fresh(const char *name)
{
    remove(name);
    return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(name));
}

QSqlDatabase released(const char *name)
{
    const QString n = QString::fromLatin1(name);
    // An absent name is created first, so released always returns a valid, closed handle.
    if (!QSqlDatabase::contains(n))
        fresh(name);
    forget(n);
    QSqlDatabase db = QSqlDatabase::database(n, false);
    db.close();
    return db;
}

KeptStatements &kept(const QString &name) { return keptByConnection()[name]; }

void dropAllKept() { keptByConnection().clear(); }

} // namespace Connections
