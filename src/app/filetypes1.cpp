/*
 * Defines the five file types once, in a function-local static set built on first access. Dialog
 * filters and name matches are answered from each type's semicolon-separated list of endings.
 * typeOfFile tries the types in a fixed order and returns the name of the first one that matches.
 */
#include "app/filetypes1.h"

#include <QFileInfo>

QStringList FileType::extensionList() const
{
    QStringList out;
    // SkipEmptyParts and trimmed make ".htm; .html;" yield just ".htm" and ".html".
    for (const QString &e : Extensions.split(u';', Qt::SkipEmptyParts))
        out << e.trimmed();
    return out;
}

QString FileType::filter() const
{
    QStringList globs;
    for (const QString &e : extensionList())
        globs << u'*' + e;
    // E.g. Name "text/html" with endings ".htm;.html" gives "text/html (*.htm *.html)".
    return Name + QStringLiteral(" (") + globs.join(u' ') + u')';
}

bool FileType::matches(const QString &fileName) const
{
    // Only the last path component is compared, so a folder named "x.sqlite" in the path does not
    // make a match.
    const QString name = QFileInfo(fileName).fileName();
    for (const QString &e : extensionList())
        if (name.endsWith(e, Qt::CaseInsensitive))
            return true;
    return false;
}

namespace FileTypes1 {

namespace {
struct Set {
    FileType sqliteDatabase, PrefFile, Text, TextHtml, CrsData;
};

FileType make(const char *name, const char *ext, const char *macType, const char *macCreator,
              bool imported, const char *conformsTo, const char *uti)
{
    FileType t;
    t.Name = QString::fromLatin1(name);
    t.Extensions = QString::fromLatin1(ext);
    t.MacType = QString::fromLatin1(macType);
    t.MacCreator = QString::fromLatin1(macCreator);
    t.MimeType = QString();
    t.Imported = imported;
    t.ConformsTo = QString::fromLatin1(conformsTo);
    t.UTI = QString::fromLatin1(uti);
    return t;
}

const Set &types()
{
    // The static is made on the first call only, so _Initialize and every accessor share this same
    // set.
    static const Set set{
        make("Database", ".sqlite", "", "", false, "public.database", "com.orvalle.sqlData"),
        make("mPrefs", ".prefs", "", "", false, "public.data", "com.orvalle.vext.mprefs"),
        make("text/plain", ".txt", "TEXT", "????", true, "public.data, public.content", "public.text"),
        make("text/html", ".htm;.html", "TEXT", "????", true, "public.data", "public.html"),
        make("CrsData", ".xml", "XML", "", true, "public.data", "public.xml")};
    return set;
}
} // namespace

void _Initialize() { types(); }

const FileType &sqliteDatabase() { return types().sqliteDatabase; }
const FileType &PrefFile() { return types().PrefFile; }
const FileType &Text() { return types().Text; }
const FileType &TextHtml() { return types().TextHtml; }
const FileType &CrsData() { return types().CrsData; }

QString typeOfFile(const QString &fileName)
{
    // The first type whose ending matches wins; an empty string means no type matched.
    for (const FileType *t : {&sqliteDatabase(), &PrefFile(), &Text(), &TextHtml(), &CrsData()})
        if (t->matches(fileName))
            return t->Name;
    return QString();
}

} // namespace FileTypes1
