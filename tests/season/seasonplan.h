#pragma once
// The season the road test plays, as plain data: the league, its twelve golfers, the course with
// its two tees, the league days and every golfer's hole scores. The road types these into the
// program; the checks compute from them what the program should have stored.

#include <QList>
#include <QString>
#include <QStringList>
#include <cmath>

namespace SeasonPlan {

inline const QString kLeague = QStringLiteral("Harbour League");
inline const QString kYear = QStringLiteral("2026");
inline const QString kNextYear = QStringLiteral("2027");
inline QString leagueFile(const QString &year = kYear) { return kLeague + u'_' + year + QStringLiteral(".sqlite"); }

struct Golfer {
    QString first, last;
    bool woman;
    QString index;   // set by hand in the Set Handicap window
    int teeSlot;     // preferred tee, 0 = "1 - Forward", 2 = "3 - Standard"
};

// Stored in this order: golfer ids 1 to 12.
inline const QList<Golfer> kGolfers{
    {"Bob", "O'Neil", false, "8.2", 2},   {"Ann", "Archer", true, "12.5", 0},  {"Carl", "Berg", false, "15.0", 2},
    {"Dee", "Fox", true, "22.1", 0},      {"Ed", "Gray", false, "4.3", 2},     {"Flo", "Hart", true, "18.7", 0},
    {"Gus", "Ives", false, "10.9", 2},    {"Hal", "Jones", false, "25.4", 0},  {"Ivy", "King", true, "13.3", 0},
    {"Jon", "Lund", false, "6.8", 2},     {"Kim", "Moss", true, "20.0", 0},    {"Lou", "Nash", false, "16.6", 2},
};

inline QString fullName(int id) { return kGolfers.at(id - 1).first + u' ' + kGolfers.at(id - 1).last; }

// The course and its two tees: slot 1 "1 - Forward" and slot 3 "3 - Standard".
inline const QString kCourse = QStringLiteral("Merrowind Links");
struct Tee {
    int slot;   // 0 to 4
    int swatch; // the colour picker's swatch
    QString rating, slope, pars, ranks;
};
inline const QList<Tee> kTees{
    {0, 2, "66.4", "108", "4,4,3,4,4,5,3,4,5,4,4,3,5,4,4,3,5,4", "9,1,17,5,11,3,15,7,13,8,2,18,4,12,6,16,10,14"},
    {2, 7, "70.2", "124", "4,4,3,4,4,5,3,4,5,4,4,3,5,4,4,3,5,4", "1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18"},
};
// The tee a box row names (1 to 5).
inline const Tee &teeNumbered(int tee)
{
    return kTees.at(tee == 1 ? 0 : 1);
}
inline QList<int> pars()
{
    QList<int> out;
    for (const QString &p : kTees.at(0).pars.split(u','))
        out << p.toInt();
    return out;
}

struct Day {
    QString name;
    int month, day;        // of 2026
    QString longDate;      // as the date picker writes it
};
inline const QList<Day> kDays{
    {"Week 1", 5, 5, "Tuesday, May 5, 2026"},
    {"Week 2", 5, 12, "Tuesday, May 12, 2026"},
    {"Week 3", 5, 19, "Tuesday, May 19, 2026"},
};

// Strokes over par for golfer `id` on day `day` (0-based): near his index, never above 36, so
// no hole is more than two over par and stroke control never cuts a score.
inline int overPar(int id, int day)
{
    const int base = int(std::lround(kGolfers.at(id - 1).index.toDouble()));
    return qBound(0, base + (id * 7 + day * 5) % 7 - 3, 36);
}

// The 18 hole scores: the strokes over par spread evenly over the holes.
inline QList<int> holes(int id, int day)
{
    const int over = overPar(id, day);
    const QList<int> p = pars();
    QList<int> out;
    for (int h = 0; h < 18; ++h)
        out << p.at(h) + (over * (h + 1)) / 18 - (over * h) / 18;
    return out;
}

inline QString holesText(int id, int day)
{
    QStringList out;
    for (int h : holes(id, day))
        out << QString::number(h);
    return out.join(u',');
}

inline int gross(int id, int day) { return 72 + overPar(id, day); }

// Money won on each day: golfer id -> dollars and cents as typed.
inline QString moneyTyped(int id, int day)
{
    if ((id + day) % 4 == 0)
        return QStringLiteral("12.50");
    if ((id + day) % 5 == 0)
        return QStringLiteral("5");
    return QString();
}

} // namespace SeasonPlan
