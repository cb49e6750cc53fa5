/*
 * Builds the tab-separated and HTML forms of a list and writes export files. tsv and html read the
 * same Content and return the whole text as one string. cleanFileName turns user text into a bare
 * file name, and pathInFolder joins that name to a folder. writeFile stores the finished string as
 * UTF-8.
 */
#include "ui/listexport.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace ListExport {

namespace {

// Used for headings and cells: a TAB would add a column and CR or LF a line, so all three become
// blanks.
QString field(QString text)
{
    text.replace(u'\t', u' ');
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// Used for the title line, where a TAB adds no field, so only CR and LF are replaced.
QString line(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QString esc(const QString &s) { return s.toHtmlEscaped(); }

} // namespace

QString tsv(const Content &list, const QString &title, const QString &shortDate)
{
    const QString end = QString::fromUtf16(eol);
    QString out;
    if (!title.isEmpty()) {
        out += line(title) + end;
        out += QStringLiteral(" Printed On: ") + shortDate + end;
        for (int c = 0; c < list.columnCount; ++c)
            out += field(list.headings.value(c)) + u'\t';
        out += end;
    }
    for (const QStringList &row : list.rows) {
        // value(c) gives an empty string for a missing cell, so every line has columnCount fields:
        // columnCount 2 and row {"a"} gives "a\t\t\n".
        for (int c = 0; c < list.columnCount; ++c)
            out += field(row.value(c)) + u'\t';
        out += end;
    }
    return out;
}

QString html(const Content &list, const QString &templ, const QString &title, const QString &subTitle,
             const QString &longDate, const std::optional<QStringList> &notes,
             const QString &notesHeading)
{
    const QString rowStart = QStringLiteral("<tr align=\"left\" valign=\"top\">");
    // The template is copied unescaped; only the closing body and html tags are added at the end.
    QString out = templ;
    out += QStringLiteral("<H4>") + esc(title) + QStringLiteral("</H4>");
    if (!subTitle.isEmpty())
        out += QStringLiteral("<H5>") + esc(subTitle) + QStringLiteral("</H5>");
    out += QStringLiteral("<H4>Printed: ") + longDate + QStringLiteral("</H4>");
    out += QStringLiteral("<table border='0' cellspacing='2' cellpadding='2'>");
    out += rowStart;
    // A column with an empty heading gets no th cell, while every row still gets a td for every
    // column.
    for (int c = 0; c < list.columnCount; ++c) {
        const QString h = list.headings.value(c);
        if (!h.isEmpty())
            out += QStringLiteral("<th>") + esc(h) + QStringLiteral("</th>");
    }
    out += QStringLiteral("</tr>");
    for (const QStringList &row : list.rows) {
        out += rowStart;
        for (int c = 0; c < list.columnCount; ++c)
            out += QStringLiteral("<td>") + esc(row.value(c)) + QStringLiteral("</td>");
        out += QStringLiteral("</tr>");
    }
    out += QStringLiteral("</table> </br> </br>");
    if (notes) {
        out += QStringLiteral("<ul><lh>") + esc(notesHeading) + QStringLiteral("</lh>") + QString::fromUtf16(eol);
        for (const QString &n : *notes)
            out += QStringLiteral("<li>") + esc(n) + QStringLiteral("</li>");
        out += QStringLiteral("</ul>");
    }
    out += QStringLiteral("  </body>    </html>");
    return out;
}

QString cleanFileName(const QString &name, const QString &fallbackExtension)
{
    static const QString forbidden = QStringLiteral("/\\<>:\"|?*");
    QString out;
    for (const QChar ch : name) {
        if (ch.unicode() < 32 || ch.unicode() == 127 || forbidden.contains(ch))
            out += u'_';
        else
            out += ch;
    }
    // Runs after the character pass: "../a:b." becomes ".._a_b." there, "__a_b." here, and "__a_b"
    // once the trailing dot is chopped.
    out.replace(QStringLiteral(".."), QStringLiteral("_"));
    out = out.trimmed();
    while (out.endsWith(u'.') || out.endsWith(u' '))
        out.chop(1);
    // No hidden files and no "." of its own: a name that starts with a dot gets a stem.
    if (out.startsWith(u'.'))
        out.prepend(QStringLiteral("Untitled"));
    if (out.isEmpty())
        out = QStringLiteral("Untitled") + fallbackExtension;
    return out;
}

QString pathInFolder(const QString &folder, const QString &name)
{
    return QDir(folder).absoluteFilePath(cleanFileName(name));
}

bool writeFile(const QString &path, const QString &text)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ListExport
