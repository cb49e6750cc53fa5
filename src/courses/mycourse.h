#pragma once
// One golf course in memory: id, name and per tee slot (0..4) colour, pars, ranks, rating, slope.
// A plain value: the event window, the group boxes, the score card, printing and the statistics
// are handed the course they work on. Globals2::gCurCourse holds the course the main window's
// Courses page or the single-event report shows (the course editor keeps its tee colours there
// as they are picked); DBCtrl::getPlayersTeePref reads it only when it is handed no course.
// Tee slots are indexes 0..4 here; group boxes, cards and stored groups number the tees 1..5.

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>

class QSqlQuery;
class QSqlRecord;
struct CourseRecord;

class myCourse
{
public:
    myCourse();                                // a blank course: five white colours, nothing else
    explicit myCourse(const QSqlQuery &row);   // read from the current row of a Courses query
    explicit myCourse(const QSqlRecord &row);  // read from a Courses record
    explicit myCourse(const CourseRecord &rec);

    qint64 CrsID = 0;
    QString CrsName;
    // Each slot is empty (QVariant()), the colour text exactly as stored, or a QColor
    // (white for a blank course, or a colour picked in the editor).
    std::array<QVariant, 5> teeColors;
    std::array<QString, 5> teePars;            // 18 pars joined by ","; empty: the tee has no data
    std::array<QString, 5> teeRanks;           // 18 stroke-index ranks joined by ","; empty: none
    std::array<double, 5> teeRatings{};        // 0: not set
    std::array<qint64, 5> teeSlopes{};         // 0: not set

    // Sum of the tee's pars; the running total is cut toward zero after every addition.
    qint64 getParTotal(qint64 tee) const;
    // The tee's ranks in hole order, each cut to a whole number (a negative index reads tee 0).
    QList<qint64> getRanksAsIntArray(qint64 tee) const;
    // The tee number ("1".."5") most golfers in `tees` (numbers 1..5) play; ties go to the lower
    // number, and to "1" whenever every tee of the course has the same ranks.
    QString getMostCommonTee(const QList<qint64> &tees) const;
    // True when at least one tee has both pars and ranks.
    bool verifyCrsData() const;
    // Whether golfers can play tee slot `slot` (0..4): its pars are set (not empty and not "0")
    // and its slope is above 0 (CourseHandicap::isUsable, the one rule for every place that
    // picks, offers or shows a tee).
    bool isTeeUsable(int slot) const;
    // The slots whose pars are set.
    std::array<bool, 5> teesWithPars() const;
    static bool isUsablePars(const QString &pars);

    // ---- colour slots --------------------------------------------------------------------
    bool isTeeColorEmpty(int tee) const;
    QString teeColorText(int tee) const;       // the text to store for slot `tee`
    QColor teeColor(int tee) const;            // invalid when empty or unreadable
    QColor teeColorForPrint(int tee) const;    // white when empty or unreadable

    // A slot that is empty: a null variant, or an empty text.
    static bool isEmptyColorSlot(const QVariant &slot);
    // Text form for the database and the course file: a stored text is given back unchanged,
    // a colour becomes "#rrggbb" (QColor::name()), an empty slot gives an empty text.
    static QString colorSlotToText(const QVariant &slot);
    // The colour a slot stands for: a QColor as it is; a text in the form "#RRGGBB",
    // "&hRRGGBB" or "&h00RRGGBB" (hex digits in either case). Empty or unreadable: invalid colour.
    static QColor colorSlotToColor(const QVariant &slot);
    static QColor colorFromText(const QString &text);
    static QString colorToText(const QColor &c);
};
