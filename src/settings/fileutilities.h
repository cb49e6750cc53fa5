#pragma once
// FileUtilities: the two file-system operations of the backup. `copyFileOrFolder` copies a file,
// or a folder with everything in it, into a destination folder and answers one result line;
// `DeleteEntireFolder` deletes a folder with everything in it and answers an error code.
// Nothing here prompts or touches a window: the backup's worker thread calls it, tests call it
// directly.
//
// Result lines of copyFileOrFolder (the name is the item's own file name):
//   "Backup of <name> was successful"
//   "There was a copy error of type: <code>"                 a file could not be copied
//   "Unable to create a folder at the copy destination."    the temporary folder could not be made
//   "There was an error when copying an item."              an item of a folder could not be listed
//   "There was an error deleting <name> of type: <code>"    the previous copy could not be moved
//                                                            aside, or its remains not deleted
//   "There was an error replacing <name> of type: <code>"   the new copy could not take the name
// Codes are the system's error numbers (errno), or SQLite's result codes for a database.
//
// How a copy is made, so that at every moment the item's name in the destination holds a
// complete copy:
//   - every copy is built under a fresh temporary name "tmp_NNNNN" in the destination (a name
//     nothing there has), and only once it is complete and checked does it take the item's name.
//     A file takes it in one rename. A folder is built with an empty "tmp_NNNNN-journal" beside
//     it, removed once the folder is complete; the complete folder and the previous copy then
//     swap names in one step (renameat2 with RENAME_EXCHANGE), and the previous copy, now under
//     the temporary name, is deleted. Where the file system cannot swap names, the previous copy
//     is moved aside under a temporary name, put back when the new one cannot take its place,
//     and deleted last;
//   - what a backup cut off between these steps leaves, tidyLeftovers() puts right at the start
//     of the next one;
//   - any failure inside a folder (a nested item that cannot be copied) stops that folder's copy:
//     the temporary folder is removed and the previous copy stays as it was;
//   - an SQLite database is copied through SQLite itself ("VACUUM INTO" on a connection of its
//     own, opened on the calling thread), so a write made by the program while the copy runs can
//     never tear it; the copy is then checked with "PRAGMA integrity_check". SQLite's own working
//     files beside a database ("-journal", "-wal", "-shm") are not copied: the copy already holds
//     everything committed, and a stale journal beside it would damage it when opened;
//   - links inside a folder are copied as links, never followed; fifos, sockets and devices hold
//     nothing to keep and are left out. The item given to copyFileOrFolder itself is followed
//     when it is a link, so a data folder kept elsewhere behind a link is copied, not the link.
//
// Each FileUtilities object names its SQLite connections from its tag and a counter, so copies
// running on different threads never share a connection name. One object serves one thread.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

class QSqlDatabase;

class FileUtilities
{
public:
    explicit FileUtilities(const QString &connectionTag = QString());

    // `src`: the file or folder to copy; `destFolder`: the folder to copy into (must exist).
    QString copyFileOrFolder(const QString &src, const QString &destFolder);

    // Lines that say more about the last failed copy (the item that failed and the system's
    // message, whether the previous copy was kept); empty after a success.
    QStringList failureNotes() const { return notes_; }

    // Deletes `folder` and everything in it: files (and links, never what they point to) before
    // the sub-folders of the same folder, the folder itself last. 0 on success or when there is
    // nothing to delete; otherwise the error code of the first delete that failed. Without
    // `continueIfErrors` the first failure ends it; with it every item that can go goes.
    static int DeleteEntireFolder(const QString &folder, bool continueIfErrors);

    // "tmp_" and a number from 100 to 10000 written with five digits, from a generator that
    // is safe to draw from on any thread.
    static QString tmpName();
    // A temporary name that nothing in `folder` has yet ("" when none was found).
    static QString freshTmpName(const QString &folder);

    // "" when items can be made in the folder `folder` (or, when it is missing, in its parent);
    // otherwise what keeps them out, in words, with the folder: "Permission denied: /media/usb".
    static QString writeProblem(const QString &folder);

    // Puts right what a copy into `destFolder` that was cut off (the program killed, the power
    // gone) left behind: when no item `folderName` is there, the newest finished temporary copy
    // of a folder takes that name; every other temporary item of the copy ("tmp_NNNNN", and
    // "-journal", "-wal" or "-shm" beside one) is deleted.
    static void tidyLeftovers(const QString &destFolder, const QString &folderName);

    // Test seams, for every copy of the process. stopAfter(step): each copy stops after `step`
    // and returns "The copy was stopped.", leaving everything as it is at that moment, as if the
    // program had been killed there; Step::None (the start value) lets copies run to their end.
    // refuseExchange(true): copies go as on a file system that cannot swap two names.
    enum class Step {
        None,
        Built,        // the new copy of a folder is complete under its temporary name
        MovedAside,   // (no swap) the previous copy is under a temporary name, the name is free
        Exchanged     // the new copy has the folder's name, the previous one a temporary name
    };
    static void stopAfter(Step step);
    static void refuseExchange(bool refuse);

    // Whether the file at `path` starts with SQLite's header.
    static bool isSQLiteFile(const QString &path);

    // Copies the database `src` into the new file `dest` and checks the copy. 0 on success,
    // otherwise an SQLite result code (the copy is then removed); `why` gets SQLite's message.
    int copyDatabase(const QString &src, const QString &dest, QString *why = nullptr);

private:
    int copyOneFile(const std::filesystem::path &src, const std::filesystem::path &dest, QString *why);
    QString fillFolder(const std::filesystem::path &src, const std::filesystem::path &into,
                       const QString &shownPath);
    QString fail(const QString &line, const QString &note);
    QString connectionName();
    int onConnection(const QString &path, const QString &options,
                     const std::function<int(QSqlDatabase &, QString &)> &work, QString &message);

    QString tag_;
    int connections_ = 0;
    QStringList notes_;
};
