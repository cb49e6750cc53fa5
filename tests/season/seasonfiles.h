#pragma once
// The files a season leaves behind (the league files of the data folder's DBFiles, the course
// database and the settings file), written out as plain text so that two runs can be compared
// value by value: every row of every table with each value's SQLite type, and every setting.
//
// The season road writes them, with this text beside them, into a folder when
// TOLVANE_SEASON_FIXTURE names one (tests/season/data holds the copy the stored-season test
// reads). Rebuild that copy deliberately with scripts/season_fixture.sh.

#include "store/dbctrl.h"
#include "store/prefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>

namespace SeasonFiles {

// A value as text that keeps its type: "integer:7", "real:12.5", "text:O'Neil", "null".
inline QString typed(const QString &type, const QVariant &v)
{
    if (type == QLatin1String("null"))
        return QStringLiteral("null");
    if (type == QLatin1String("real"))
        return QStringLiteral("real:") + QString::number(v.toDouble(), 'g', 17);
    if (type == QLatin1String("blob"))
        return QStringLiteral("blob:") + QString::fromLatin1(v.toByteArray().toHex());
    QString t = v.toString();
    t.replace(u'\\', QStringLiteral("\\\\")).replace(u'\t', QStringLiteral("\\t")).replace(u'\n', QStringLiteral("\\n"));
    return type + u':' + t;
}

// Every table of one SQLite file, rows in rowid order, opened read-only on a connection of its own.
inline QStringList dumpDatabase(const QString &path, const QString &label)
{
    QStringList out;
    const QString name = QStringLiteral("season_dump_") + QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            out << QStringLiteral("## %1 cannot be opened: %2").arg(label, db.lastError().text());
        } else {
            QSqlQuery tables(db);
            tables.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name"));
            QList<QPair<QString, QString>> names;
            while (tables.next())
                names << qMakePair(tables.value(0).toString(), tables.value(1).toString());
            for (const auto &[table, sql] : names) {
                out << QStringLiteral("## %1 %2").arg(label, table);
                out << QStringLiteral("schema ") + QString(sql).simplified();
                const QSqlRecord columns = db.record(table);
                QStringList select;
                for (int c = 0; c < columns.count(); ++c)
                    select << QStringLiteral("typeof(\"%1\"), \"%1\"").arg(columns.fieldName(c));
                QSqlQuery rows(db);
                rows.exec(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(select.join(u','), table));
                while (rows.next()) {
                    QStringList cells;
                    for (int c = 0; c < columns.count(); ++c)
                        cells << columns.fieldName(c) + u'=' + typed(rows.value(2 * c).toString(), rows.value(2 * c + 1));
                    out << cells.join(u'\t');
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

// Every setting of a settings object, one a line.
inline QStringList dumpPrefs(const Prefs &p)
{
    QStringList out{QStringLiteral("## settings")};
    out << QStringLiteral("prBackupLoc=") + p.prBackupLoc << QStringLiteral("prHTMLLoc=") + p.prHTMLLoc;
    for (int i = 0; i < 3; ++i)
        out << QStringLiteral("UDFLabel(%1)=%2").arg(i).arg(p.UDFLabel[size_t(i)])
            << QStringLiteral("UDFVals(%1)=%2").arg(i).arg(p.UDFVals[size_t(i)]);
    out << QStringLiteral("prMinScores=%1").arg(p.prMinScores) << QStringLiteral("prShowNotice=%1").arg(p.prShowNotice)
        << QStringLiteral("prLastDB=") + p.prLastDB << QStringLiteral("prStablefordScale=") + p.prStablefordScale
        << QStringLiteral("prSkippedVersion=%1").arg(p.prSkippedVersion);
    return out;
}

// The files of a season as they lie in `dataFolder` (the program's data folder: DBFiles and the
// course database) and `prefsFile`.
inline QStringList dumpSeason(const QString &dataFolder, const QString &prefsFile)
{
    QStringList out;
    const QDir leagues(dataFolder + QStringLiteral("/DBFiles"));
    for (const QString &file : leagues.entryList({QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name))
        out << dumpDatabase(leagues.filePath(file), file);
    out << dumpDatabase(dataFolder + QStringLiteral("/VextCourses.sqlite"), QStringLiteral("VextCourses.sqlite"));
    QFile f(prefsFile);
    Prefs read;
    if (f.open(QIODevice::ReadOnly) && read.fromBytes(f.readAll()))
        out << dumpPrefs(read);
    else
        out << QStringLiteral("## settings cannot be read");
    return out;
}

// The fixture's own names for the files it holds.
inline const QString kPrefsName = QStringLiteral("VextPrefs.prefs");
inline const QString kDumpName = QStringLiteral("season.txt");

inline bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                                  | QFile::ReadOther);
}

// Copies a season's files into `fixture` (DBFiles/*.sqlite, VextCourses.sqlite, VextPrefs.prefs)
// with their text in season.txt. False when a file could not be copied.
inline bool writeFixture(const QString &fixture, const QString &dataFolder, const QString &prefsFile)
{
    QDir(fixture).removeRecursively();
    if (!QDir().mkpath(fixture + QStringLiteral("/DBFiles")))
        return false;
    const QDir leagues(dataFolder + QStringLiteral("/DBFiles"));
    for (const QString &file : leagues.entryList({QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name))
        if (!copyFile(leagues.filePath(file), fixture + QStringLiteral("/DBFiles/") + file))
            return false;
    if (!copyFile(dataFolder + QStringLiteral("/VextCourses.sqlite"), fixture + QStringLiteral("/VextCourses.sqlite"))
        || !copyFile(prefsFile, fixture + u'/' + kPrefsName))
        return false;
    QFile dump(fixture + u'/' + kDumpName);
    if (!dump.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    dump.write((dumpSeason(dataFolder, prefsFile).join(u'\n') + u'\n').toUtf8());
    return true;
}

} // namespace SeasonFiles
