/*
 * Manages the league database files in one folder. It finds that folder, lists and checks .sqlite
 * names, tests whether a file is a readable league, and creates or opens files and copies golfers
 * between them. Every name passes isPlainFileName before pathOf joins it to folder_, and pathOf
 * also refuses any path that resolves outside the folder. create builds the schema in a hidden
 * file and renames it into place; open checks every page first. Both then take the live connection
 * from the release callback and point it at the path. transferGolfers attaches a source file to an
 * open connection and copies PersData in one transaction.
 */
#include "store/leaguefiles.h"

#include "store/schema.h"
#include "store/sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>
#include <cstdio>

namespace {

// Builds a connection-type QSqlError whose native error code is the given text, for file problems
// found before any database is read.
QSqlError fileError(const QString &code, const QString &text)
{
    return QSqlError(QString(), text, QSqlError::ConnectionError, code);
}

Notice createError(const QString &path)
{
    return Notice::stop(QStringLiteral("Database Error\nThere was an error when creating the database at <")
                            + QDir::toNativeSeparators(path) + QStringLiteral(">."),
                        QStringLiteral("No data can be saved."));
}

QString tooLongText() { return QStringLiteral("The league name is too long for a file name."); }

// A new league file `name` is built under this hidden name in the league folder and moved into
// place once complete; SQLite keeps its "-journal" beside it meanwhile.
QString buildingName(const QString &name) { return u'.' + name + QStringLiteral(".new"); }
// This is the suffix of the rollback journal that sits beside a building file. It is removed
// together with that file.
const QString kJournal = QStringLiteral("-journal");

// A file counts as a league database only if it holds all three of these tables.
const QStringList kLeagueTables{QStringLiteral("PersData"), QStringLiteral("PersScores"), QStringLiteral("Events")};

} // namespace

QString LeagueFiles::defaultFolder(bool leagueFolder)
{
    // An empty location means there is no writable data folder; that is answered with an empty
    // path.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dir.isEmpty())
        return QString();
    QStringList levels{QStringLiteral("MRW"), QStringLiteral("Vext")};
    if (leagueFolder)
        levels << QString::fromLatin1(kFolderName);
    // Each level is created in turn and must then be a directory. A plain file standing in the way
    // makes the whole answer empty; for example, a file named Vext stops the walk before the
    // league folder is reached.
    QDir().mkpath(dir);
    for (const QString &level : levels) {
        const QString next = dir + u'/' + level;
        if (!QFileInfo(next).exists())
            QDir(dir).mkdir(level);
        if (!QFileInfo(next).isDir())
            return QString();
        dir = next;
    }
    return QDir::cleanPath(dir);
}

QStringList LeagueFiles::names() const
{
    QStringList names;
    // Entries are sorted by name with case ignored. Only files whose suffix is sqlite, in any
    // case, are kept, and they are returned as bare file names.
    const QFileInfoList items = QDir(folder_).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &fi : items)
        if (fi.suffix().compare(QStringLiteral("sqlite"), Qt::CaseInsensitive) == 0)
            names << fi.fileName();
    return names;
}

QString LeagueFiles::withSuffix(const QString &name)
{
    // The suffix test ignores case, so "Fall.SQLITE" comes back unchanged while "Fall" becomes
    // "Fall.sqlite".
    return name.endsWith(QStringLiteral(".sqlite"), Qt::CaseInsensitive) ? name : name + QStringLiteral(".sqlite");
}

bool LeagueFiles::isPlainFileName(const QString &name, QString *why)
{
    auto refuse = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    const QString rule = QStringLiteral(
        "The league name and the year make up the database's file name, so they cannot contain "
        "\"/\", \"\\\", \"..\" or control characters, and the name cannot begin with \".\".");
    if (name.trimmed().isEmpty())
        return refuse(QStringLiteral("Please provide a name for the new database."));
    // Refusing separators and ".." keeps the name inside the league folder. Refusing a leading dot
    // keeps it apart from the hidden ".<name>.new" building files.
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")) || name.startsWith(u'.'))
        return refuse(rule);
    // Codes below 0x20, DEL, and any Unicode control or format character are refused.
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control
            || c.category() == QChar::Other_Format)
            return refuse(rule);
    // The limit counts bytes in the file system's encoding, so a name with multibyte letters
    // reaches it in fewer characters.
    if (QFile::encodeName(name).size() > 250)
        return refuse(tooLongText());
    return true;
}

bool LeagueFiles::isNewFileName(const QString &name, QString *why)
{
    if (!isPlainFileName(name, why))
        return false;
    // A new league is built as ".<name>.new" beside its place, and SQLite adds "-journal" to
    // that: every one of these names must stay within the file system's 255 bytes.
    if (QFile::encodeName(name).size() > kMaxNewFileNameBytes) {
        if (why)
            *why = tooLongText();
        return false;
    }
    return true;
}

QString LeagueFiles::pathOf(const QString &name) const
{
    // An unacceptable name or an unknown folder gives an empty path, which every caller here
    // treats as a refusal.
    if (!isPlainFileName(name) || folder_.isEmpty())
        return QString();
    const QString path = QDir::cleanPath(folder_ + u'/' + name);
    // The cleaned path must sit directly in the folder; anything that resolves elsewhere is
    // refused.
    if (QFileInfo(path).absolutePath() != QFileInfo(folder_).absoluteFilePath())
        return QString();
    return path;
}

bool LeagueFiles::exists(const QString &name) const
{
    // The suffix is added first, so "Fall" and "Fall.sqlite" test the same file.
    const QString path = pathOf(withSuffix(name));
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool LeagueFiles::isLeftoverOfACreation(const QString &fileName)
{
    QString name = fileName;
    // A journal is stripped to its building name first. For example, ".Fall.sqlite.new-journal"
    // becomes ".Fall.sqlite.new".
    if (name.endsWith(kJournal))
        name.chop(kJournal.size());
    if (!name.startsWith(u'.') || !name.endsWith(QStringLiteral(".new")))
        return false;
    // The mid call drops the leading dot and the four characters of ".new", so ".Fall.sqlite.new"
    // yields "Fall.sqlite". That counts only if it ends in .sqlite and is a plain name.
    const QString league = name.mid(1, name.size() - 5);
    return league.endsWith(QStringLiteral(".sqlite"), Qt::CaseInsensitive) && isPlainFileName(league)
           && buildingName(league) == name;
}

int LeagueFiles::removeLeftovers() const
{
    int removed = 0;
    // Hidden and system entries are listed because building files begin with a dot.
    const QFileInfoList items = QDir(folder_).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    // Symbolic links are skipped, and only removals that succeeded are counted.
    for (const QFileInfo &fi : items)
        if (!fi.isSymLink() && fi.isFile() && isLeftoverOfACreation(fi.fileName()) && QFile::remove(fi.absoluteFilePath()))
            ++removed;
    return removed;
}

QSqlError LeagueFiles::problemWith(const QString &path, bool everyPage, bool *damaged)
{
    // damaged starts false and is set only when the error is one that Sql::isDamage treats as
    // damage.
    if (damaged)
        *damaged = false;
    // Damage comes back as the database said it (the notice names the file); the rest names it.
    auto fault = [&path, damaged](const QSqlError &e) {
        if (!Sql::isDamage(e))
            return Sql::aboutFile(e, path);
        if (damaged)
            *damaged = true;
        return e;
    };
    const QFileInfo fi(path);
    if (!fi.exists() || !fi.isFile())   // SQLITE_CANTOPEN
        return fileError(QStringLiteral("14"),
                         QStringLiteral("The database file could not be found: ") + QDir::toNativeSeparators(path));
    // A separate temporary connection does the checks and closes when it goes out of scope, so the
    // league connection is never used here.
    Sql::TempConnection check(path, Sql::TempConnection::Existing);
    if (!check.isOpen())
        return fault(check.error());
    QSqlError err;
    const QStringList names = Sql::tableNames(check.db(), &err);
    if (err.isValid())
        return fault(err);
    if (!Sql::hasTables(names, kLeagueTables))   // SQLITE_NOTADB
        return fileError(QStringLiteral("26"),
                         QStringLiteral("The file is not a league database: ") + QDir::toNativeSeparators(path));
    // The full damage check runs only on request; open always requests it.
    if (everyPage) {
        err = Sql::damageIn(check.db());
        if (err.isValid())
            return fault(err);
    }
    return QSqlError();
}

Notice LeagueFiles::unreadable(const QString &path, const QSqlError &error)
{
    return Sql::unreadableNotice(QStringLiteral("The league file"), path, error);
}

bool LeagueFiles::create(const QString &givenName, const std::function<QSqlDatabase()> &release, Notice *problem,
                         bool replaceExisting) const
{
    const QString name = withSuffix(givenName);
    QString why;
    if (!isNewFileName(name, &why))
        return refuse(problem, Notice::plain(why));
    const QString path = pathOf(name);
    if (path.isEmpty())
        return refuse(problem, Notice::stop(QStringLiteral("Unable to access the database folders."),
                                            QStringLiteral("Permissions may not allow access.")));
    if (QFileInfo::exists(path) && !replaceExisting)
        return refuse(problem, Notice::stop(QStringLiteral("That database already exists."),
                                            QDir::toNativeSeparators(path)));

    // Build the new file beside the old one and move it into place only once it is complete,
    // so a failed creation leaves whatever was there.
    const QString tmpPath = folder_ + u'/' + buildingName(name);
    // Leftovers of an earlier failed build under the same hidden name are cleared before the new
    // build starts.
    QFile::remove(tmpPath);
    QFile::remove(tmpPath + kJournal);
    bool built = false;
    {
        Sql::TempConnection tmp(tmpPath, Sql::TempConnection::Create);
        if (tmp.isOpen()) {
            QSqlDatabase db = tmp.db();
            Sql::Transaction t(db);
            QSqlQuery q(db);
            // The three tables are created inside one transaction. Any failed step leaves built
            // false, and the commit is then skipped.
            built = t.isActive() && q.exec(Schema::createPersData())
                    && q.exec(Schema::createPersScores()) && q.exec(Schema::createEvents());
            // The query is finished before the commit so that no statement stays active on the
            // connection.
            q.finish();
            built = built && t.commit();
        }
    }
    if (!built) {
        QFile::remove(tmpPath);
        QFile::remove(tmpPath + kJournal);
        return refuse(problem, createError(path));
    }

    // release is called only once the new file is complete, so a failed build never touches the
    // connection it hands back.
    QSqlDatabase db = release();
    for (const char *side : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QString::fromLatin1(side));   // they belonged to the file being replaced
    // If the move fails, the built file is discarded and the creation error is reported.
    if (std::rename(QFile::encodeName(tmpPath).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(tmpPath);
        return refuse(problem, createError(path));
    }
    // Connect options are cleared so that settings made for the previous file do not carry over to
    // the new one.
    db.setConnectOptions(QString());
    db.setDatabaseName(path);
    if (!db.open())
        return refuse(problem, createError(path));
    return true;
}

bool LeagueFiles::open(const QString &name, const std::function<QSqlDatabase()> &release, Notice *problem) const
{
    const QString path = pathOf(name);
    // The refusal carries SQLite's can't-open code, so it is shown like any other database error.
    if (path.isEmpty())
        return refuse(problem, Sql::dbErrorNotice(fileError(
                                   QStringLiteral("14"),
                                   QStringLiteral("\"") + name + QStringLiteral("\" does not name a league database file."))));
    // Every page is read before the file is used: a league that cannot be read whole is never
    // connected, so nothing (no setting, id or row) is ever written into it.
    bool damaged = false;
    // Every page is checked. damaged then chooses between the unreadable notice and the plain
    // database error.
    const QSqlError fileProblem = problemWith(path, true, &damaged);
    if (fileProblem.isValid())
        return refuse(problem, damaged ? unreadable(path, fileProblem) : Sql::dbErrorNotice(fileProblem));
    QSqlDatabase db = release();
    db.setConnectOptions(QString());
    db.setDatabaseName(path);
    if (!db.open())
        return refuse(problem, Sql::dbErrorNotice(db.lastError()));
    // The file stays open and the answer is true whatever this check finds.
    Sql::cautionIfReadOnly(db, QStringLiteral("The league database"), problem);
    return true;
}

LeagueFiles::TransferResult LeagueFiles::transferGolfers(const QString &fromName, const QSqlDatabase &into,
                                                         QSqlError *error) const
{
    const QString src = pathOf(fromName);
    // The source must be a plain file inside the league folder; otherwise the answer is
    // CannotOpen.
    if (src.isEmpty() || !QFileInfo(src).isFile())
        return TransferResult::CannotOpen;
    {
        // This check connection closes at the end of the block, before the file is attached to
        // into.
        Sql::TempConnection check(src, Sql::TempConnection::Existing);
        if (!check.isOpen())
            return TransferResult::CannotOpen;
        QSqlError err;
        if (!Sql::hasTables(Sql::tableNames(check.db(), &err), {QStringLiteral("PersData")}) || err.isValid())
            return TransferResult::CannotOpen;
    }
    if (!into.isOpen())
        return TransferResult::CopyFailed;

    QSqlQuery attach(into);
    // The source path is bound as a value rather than written into the statement text.
    attach.prepare(QStringLiteral("ATTACH DATABASE ? AS attachDB"));
    attach.addBindValue(src);
    if (!attach.exec()) {
        if (error)
            *error = attach.lastError();
        return TransferResult::CopyFailed;
    }
    attach.finish();

    bool copied = false;
    {
        Sql::Transaction t(into);
        QSqlQuery q(into);
        // The copy names its columns on both sides from Schema and reads them as stored in the
        // attached file. A failed begin or insert leaves copied false, and error is set from
        // whichever step failed.
        copied = t.isActive()
                 && q.exec(QStringLiteral("INSERT INTO PersData (") + Schema::persDataColumns()
                           + QStringLiteral(") SELECT ") + Schema::persDataColumnsAsStored()
                           + QStringLiteral(" FROM attachDB.PersData"));
        if (!copied && error)
            *error = t.isActive() ? q.lastError() : t.lastError();
        q.finish();
        if (copied) {
            // A failed commit also counts as CopyFailed and reports the transaction's error.
            copied = t.commit();
            if (!copied && error)
                *error = t.lastError();
        }
    }
    // Detach runs after the transaction has closed, whatever the copy did. Its own result is
    // ignored.
    QSqlQuery detach(into);
    detach.exec(QStringLiteral("DETACH DATABASE attachDB"));
    return copied ? TransferResult::Copied : TransferResult::CopyFailed;
}
