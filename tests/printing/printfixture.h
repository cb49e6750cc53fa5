#pragma once
// A course with five distinct tees, groups of golfers and page values for the printing tests,
// and look-ups into the planned sheets.

#include "courses/mycourse.h"
#include "golfers/golfer.h"
#include "printing/printedevent.h"
#include "ui/listprintlayout.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace PrintFixture {

inline const QString kPars1 = QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4");
inline const QString kPars3 = QStringLiteral("5,4,3,5,4,4,3,5,3,4,4,3,5,4,4,3,5,5");
// Tee 1: hole h has rank h. Tee 2: the odd holes rank 1-9 on the front, the even ones on the back.
inline const QString kRanks1 = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18");
inline const QString kRanks2 = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");

// "Dunes": tee 1 black, tee 2 no colour, tee 3 blue, tee 4 red with only 17 pars, tee 5 nothing.
inline std::shared_ptr<myCourse> course()
{
    auto c = std::make_shared<myCourse>();
    c->CrsID = 1;
    c->CrsName = QStringLiteral("Dunes");
    c->teeColors = {QVariant(QStringLiteral("#000000")), QVariant(), QVariant(QStringLiteral("#0000FF")),
                    QVariant(QStringLiteral("#FF0000")), QVariant()};
    c->teePars = {kPars1, kPars1, kPars3, QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5"), QString()};
    c->teeRanks = {kRanks1, kRanks2, kRanks1, kRanks1, QString()};
    return c;
}

// A group from "Name:tee:handicap" items; its most common tee given apart.
inline GolferInfo group(const QStringList &golfers, int mostCommTee = 1)
{
    GolferInfo g;
    for (const QString &item : golfers) {
        const QStringList f = item.split(u':');
        g.append(f.value(0), f.value(1).toInt(), f.value(2));
    }
    g.mostCommTee = mostCommTee;
    return g;
}

// Letter paper with 36-point margins: printable 540 x 720.
inline PrintPageValues letter(int margin = 36)
{
    PrintPageValues p;
    p.pageLeft = p.pageTop = -margin;
    p.printLeft = p.printTop = margin;
    p.width = 612 - 2 * margin;
    p.height = 792 - 2 * margin;
    return p;
}

inline PrintedEvent eventOf(const QList<GolferInfo> &groups)
{
    PrintedEvent ev;
    ev.eventName = QStringLiteral("Spring Stroke");
    ev.courseName = QStringLiteral("Dunes");
    ev.date = QStringLiteral("May 2, 2026");
    ev.time = QStringLiteral("10:15");
    ev.groups = groups;
    return ev;
}

// n groups of four golfers on tee 1: "G<n>a" ... "G<n>d".
inline QList<GolferInfo> groups(int n)
{
    QList<GolferInfo> out;
    for (int i = 1; i <= n; ++i)
        out << group({QStringLiteral("Golfer G%1a:1:5").arg(i), QStringLiteral("Golfer G%1b:1:12").arg(i),
                      QStringLiteral("Golfer G%1c:1:20").arg(i), QStringLiteral("Golfer G%1d:1:--").arg(i)});
    return out;
}

// Every text of a sheet as "text@x,y".
inline QStringList texts(const PrintSheet &s)
{
    QStringList out;
    for (const PrintText &t : s.texts)
        out << QStringLiteral("%1@%2,%3").arg(t.text).arg(t.x).arg(t.y);
    return out;
}

inline QList<const PrintText *> find(const PrintSheet &s, const QString &text)
{
    QList<const PrintText *> out;
    for (const PrintText &t : s.texts)
        if (t.text == text)
            out << &t;
    return out;
}

inline const PrintText *first(const PrintSheet &s, const QString &text)
{
    const auto all = find(s, text);
    return all.isEmpty() ? nullptr : all.first();
}

// The lines of a sheet in a colour, as "x1,y1-x2,y2".
inline QStringList lines(const PrintSheet &s, const QColor &color)
{
    QStringList out;
    for (const PrintLine &l : s.lines)
        if (l.color == color)
            out << QStringLiteral("%1,%2-%3,%4").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2);
    return out;
}

} // namespace PrintFixture
