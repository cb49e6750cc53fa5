#pragma once
// The document file types the program reads and writes. On this desktop they serve as the
// name filters of the open and save dialogs and as the test that recognises a file's type
// by its name ending, whatever the letter case.

#include <QString>
#include <QStringList>

class QFileInfo;

struct FileType
{
    QString Name;         // the type's name
    QString Extensions;   // endings with their points, several separated by ";"
    QString MacType;
    QString MacCreator;
    QString MimeType;
    bool Imported = false;   // declared by the system; the program only uses it
    QString ConformsTo;
    QString UTI;

    QStringList extensionList() const;          // ".htm", ".html"
    // The dialog filter: Name + " (*.htm *.html)".
    QString filter() const;
    // True when the file name ends in one of the endings, ignoring letter case.
    bool matches(const QString &fileName) const;
    operator QString() const { return Name; }
};

namespace FileTypes1 {

// Creates the five types; runs at start-up before the application object exists. Calling it
// again changes nothing. The accessors make the types on first use too.
void _Initialize();

const FileType &sqliteDatabase();   // "Database", ".sqlite"
const FileType &PrefFile();         // "mPrefs", ".prefs"
const FileType &Text();             // "text/plain", ".txt"
const FileType &TextHtml();         // "text/html", ".htm;.html"
const FileType &CrsData();          // "CrsData", ".xml"

// The name of the type whose endings match the file name, or "" for none.
QString typeOfFile(const QString &fileName);

} // namespace FileTypes1
