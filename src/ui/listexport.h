#pragma once
// Text and web-page forms of a list, and the safe writing of an export file. Used by
// printingLB; plain functions so the exact bytes can be checked directly.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ListExport {

// Line end of the files the program writes.
inline constexpr char16_t eol[] = u"\n";

struct Content {
    QStringList headings;        // one per column, empty ones included
    QList<QStringList> rows;     // the rows to export, in list order
    int columnCount = 0;
};

// Tab-separated text: with a title, the title line, the " Printed On: " line and the heading
// line come first; every heading and cell is followed by a TAB. TAB, CR and LF inside a text
// become a blank so that they cannot add fields or lines.
QString tsv(const Content &list, const QString &title, const QString &shortDate);

// The web page: template + headings, table and notes, every text HTML-escaped.
QString html(const Content &list, const QString &templ, const QString &title, const QString &subTitle,
             const QString &longDate, const std::optional<QStringList> &notes,
             const QString &notesHeading);

// A file name made from user text: no folder parts, no "..", no characters that are not
// allowed in file names. Gives "Untitled" (with the given extension) when nothing is left.
QString cleanFileName(const QString &name, const QString &fallbackExtension = QString());

// `name` (cleaned) inside `folder`; the result always lies directly in that folder.
QString pathInFolder(const QString &folder, const QString &name);

// Writes the text in one piece, replacing a file of that name. False when the file could not
// be created or written.
bool writeFile(const QString &path, const QString &text);

} // namespace ListExport
