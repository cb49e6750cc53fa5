/*
 * Turns the Score Card Games texts into CardGames and keeps the print dialog's page range out of
 * one copy's sheets.
 */
#include "printing/printedevent.h"

CardGames CardGames::fromHeadings(const QStringList &headings)
{
    CardGames g;
    g.secondRow = headings.value(0);
    g.thirdRow = headings.value(1);
    // Only an exact "Y" sets the team line. Missing entries read as empty text, so an empty list
    // gives two blank headings and no team line.
    g.teamLine = headings.value(2) == QStringLiteral("Y");
    return g;
}

bool CardGames::marksStrokes() const
{
    return secondRow.compare(QStringLiteral("Net"), Qt::CaseInsensitive) == 0;
}

namespace PrintPages {

QList<PrintSheet> inRange(const QList<PrintSheet> &sheets, int fromPage, int toPage)
{
    const int first = fromPage > 0 ? fromPage : 1;
    const int last = toPage > 0 ? toPage : int(sheets.size());
    // Example: 5 sheets, from 2 to 9 keeps pages 2 to 5. From 0 to 0 returns the whole list
    // unchanged.
    if (first == 1 && last >= sheets.size())
        return sheets;
    QList<PrintSheet> out;
    for (int p = first; p <= last && p <= sheets.size(); ++p)
        out << sheets.at(p - 1);
    return out;
}

} // namespace PrintPages
