#pragma once
// LeagueFiles: the league database files of one league folder (one "*.sqlite" file per league
// and season): listing them, checking names, creating a new one, opening one, removing what an
// interrupted creation left, and copying the golfers of an earlier season.
//
// Works on the connection it is handed; which connection is the program's league is DBCtrl's
// business. Nothing here prompts: problems come back as a Notice for the window to show.

#include "app/notice.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <functional>

class LeagueFiles
{
public:
    explicit LeagueFiles(const QString &folder) : folder_(folder) {}

    // The base data folder (leagueFolder false) or the league folder DBFiles (true) of the user's
    // data area, creating each missing level. "" when a level cannot be had as a folder.
    static QString defaultFolder(bool leagueFolder);
    static constexpr char kFolderName[] = "DBFiles";

    QString folder() const { return folder_; }
    // The file names of the league databases ("*.sqlite"), in name order.
    QStringList names() const;
    // Full path of the league file `name` ("" when the name is not a plain file name).
    QString pathOf(const QString &name) const;
    // Whether the league file `name` (".sqlite" appended when missing) exists.
    bool exists(const QString &name) const;

    // `name` with ".sqlite" appended when it does not end so (in any letter case).
    static QString withSuffix(const QString &name);
    // Whether `name` can name a file directly inside the folder (no separators, "..", control
    // characters, ...). `why` receives a sentence for the user when it cannot.
    static bool isPlainFileName(const QString &name, QString *why = nullptr);
    // The same for a league file still to be created, which must also leave room for the files
    // SQLite makes beside it while it is built: at most kMaxNewFileNameBytes bytes.
    static constexpr int kMaxNewFileNameBytes = 242;
    static bool isNewFileName(const QString &name, QString *why = nullptr);

    // What an interrupted creation leaves in the folder: the hidden ".<league>.sqlite.new" it was
    // built under, or that file's "-journal".
    static bool isLeftoverOfACreation(const QString &fileName);
    // Removes those files (and no other) from the folder; returns how many went.
    int removeLeftovers() const;

    // What keeps the file at `path` from being opened as a league database (no error when
    // nothing): missing, unreadable, or without the tables PersData, PersScores and Events;
    // with `everyPage` also a page anywhere in it that cannot be read (Sql::damageIn). `damaged`
    // (when given) tells whether the problem is damage to the file (Sql::isDamage): the error
    // is then the database's own, for unreadable().
    static QSqlError problemWith(const QString &path, bool everyPage = false, bool *damaged = nullptr);
    // What the user is told of a league file whose content could not be read: "The league file
    // could not be read: " + the file, the database's error and, for damage, "Restore it from a
    // backup." (Sql::unreadableNotice).
    static Notice unreadable(const QString &path, const QSqlError &error);

    // Creates the league file `name` (".sqlite" appended when missing) with its three tables and
    // connects `release()`'s connection to it. The file is built under a hidden name and moved
    // into place only once complete; `release` is called just before, and hands back the
    // connection, closed, that is to use the new file. An existing file is replaced only with
    // `replaceExisting`. False with `problem` set when the file exists (and is kept), the name is
    // not a plain file name, or the creation failed.
    bool create(const QString &name, const std::function<QSqlDatabase()> &release, Notice *problem = nullptr,
                bool replaceExisting = false) const;

    // Connects `release()`'s connection to the league file `name`. Never creates a file: a
    // missing file, one without the league tables or a failed connect answers false with
    // `problem` set ("Database Error: " ...), a file with a page that cannot be read the same
    // with unreadable()'s notice; then `release` is not called. A file that opened read-only
    // answers true with a caution in `problem`.
    bool open(const QString &name, const std::function<QSqlDatabase()> &release, Notice *problem = nullptr) const;

    // Copies every golfer (PersData row, ids kept) of the league file `fromName` into the league
    // database `into`, in one transaction; the attached file is always detached.
    enum class TransferResult { Copied, CannotOpen, CopyFailed };
    TransferResult transferGolfers(const QString &fromName, const QSqlDatabase &into, QSqlError *error = nullptr) const;

private:
    QString folder_;
};
