/*
 * Builds fresh league and course databases for the score card tests: five golfers, one course row
 * with five tees, and a stored event on that course. makeLeague also loads the course into
 * Globals2::gCurCourse and returns the event's id, or 0 when any step fails. The remaining helpers
 * read stored rounds back by event and golfer, and drive a scoreCard's grid with mouse clicks and
 * key presses. Pending events are handled after each key so the card can react before the next
 * one. makeLeague must run first, because every other helper reads the databases it fills.
 */
#pragma once
// A real league for the score card tests: four golfers, a course with five different tees in the
// course database (the current course), and a stored event on it. Helpers type into the card the
// way the organiser does and read the stored rows back.

#include "app/globals2.h"
#include "courses/mycourse.h"
#include "scorecard/scorecard.h"
#include "scorecard/scoregrid.h"
#include "store/dbctrl.h"
#include "store/eventstore.h"
#include "store/scorestore.h"
#include "testlib/dbfixture.h"
#include "testlib/gestures.h"
#include "ui/newmrwbtn.h"
#include "ui/okcancelctr.h"

#include <QLineEdit>
#include <QtTest>
#include <memory>

namespace CardFixture {

// Tees 1, 2, 3 and 5 share kPar72, while tee 4 uses kPars4. kRanks4 and kRanks5 differ only at
// holes 1 and 8, where 9 and 7 are swapped.
inline const QString kPar72 = QStringLiteral("4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5");
inline const QString kRanks1 = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");
inline const QString kRanks2 = QStringLiteral("2,4,6,8,10,12,14,16,18,1,3,5,7,9,11,13,15,17");
inline const QString kRanks3 = QStringLiteral("18,16,14,12,10,8,6,4,2,17,15,13,11,9,7,5,3,1");
inline const QString kPars4 = QStringLiteral("5,4,3,4,4,5,3,4,4,4,5,3,4,4,5,3,4,4");
inline const QString kRanks4 = QStringLiteral("9,1,17,5,11,3,15,7,13,8,2,18,4,12,6,16,10,14");
inline const QString kRanks5 = QStringLiteral("7,1,17,5,11,3,15,9,13,8,2,18,4,12,6,16,10,14");
inline constexpr qint64 kCourseID = 3;
inline const QString kDate = QStringLiteral("Tuesday, May 5, 2026");

// One tee's five column values, in the order they are bound.
struct TeeRow {
    QString color, pars, ranks;
    double rating;
    qint64 slope;
};

// Makes the league, the course (the current course) and an event; returns the event's id.
inline qint64 makeLeague(int holeTot = 0)
{
    if (!TestSupport::freshDatabases(QStringLiteral("Card_2026")))
        return 0;
    const QSqlDatabase league = DBCtrl::VextData();
    // Every golfer gets the same text index '10.0' and tee preferences 1 and 0.
    const QList<QVariantList> golfers{{101, "Ann", "Archer"}, {102, "Bob", "Birch"}, {103, "Cy", "Cole"},
                                      {104, "Di", "Dunn"}, {105, "Ed", "Eck"}};
    for (const QVariantList &g : golfers)
        TestSupport::execSql(league,
                             QStringLiteral("INSERT INTO PersData (GolferID, FName, LName, HdcpIndex, TeePref1, TeePref2) "
                                            "VALUES (?,?,?,'10.0',1,0)"),
                             g);
    const QList<TeeRow> tees{{"#FFFFFF", kPar72, kRanks1, 71.5, 130},
                             {"#000000", kPar72, kRanks2, 69.0, 120},
                             {"#1505FF", kPar72, kRanks3, 70.2, 125},
                             {"#FB0106", kPars4, kRanks4, 73.0, 135},
                             {"#FDCC65", kPar72, kRanks5, 74.1, 138}};
    QString cols = QStringLiteral("CourseID, Name");
    QString marks = QStringLiteral("?,?");
    QVariantList values{kCourseID, QStringLiteral("Harbour Links")};
    // Appends the columns TeeColor1 through TeeSlope5 with one placeholder each, so 2 + 5 × 5 = 27
    // values are bound in column order.
    for (int t = 0; t < 5; ++t) {
        const QString n = QString::number(t + 1);
        cols += QStringLiteral(", TeeColor%1, TeePars%1, TeeRanks%1, TeeRating%1, TeeSlope%1").arg(n);
        marks += QStringLiteral(",?,?,?,?,?");
        values << tees[t].color << tees[t].pars << tees[t].ranks << tees[t].rating << tees[t].slope;
    }
    TestSupport::execSql(DBCtrl::CourseData(),
                         QStringLiteral("INSERT INTO Courses (") + cols + QStringLiteral(") VALUES (") + marks
                             + QStringLiteral(")"),
                         values);
    // The course is read back through DBCtrl, so the myCourse is built from the stored row.
    std::optional<QSqlQuery> row = DBCtrl::getCourseRec(QString::number(kCourseID));
    if (!row)
        return 0;
    Globals2::gCurCourse = std::make_shared<myCourse>(*row);   // the course the tests hand to the card

    EventRecord ev;
    ev.eventName = QStringLiteral("Tuesday League");
    ev.courseID = QString::number(kCourseID);
    ev.eventDate = kDate;
    ev.eventTime = QStringLiteral("8:30");
    // holeTot is passed through to the event; its default is 0.
    ev.holeTot = holeTot;
    if (!EventStore(league).insert(ev, DBCtrl::nextEventID()))
        return 0;
    return ev.recID;
}

// Every stored round of the event, read from the league database.
inline QList<RoundRecord> rounds(qint64 evID) { return ScoreStore(DBCtrl::VextData()).byEvent(evID); }

// The first stored round of that golfer in the event, or nullopt if there is none.
inline std::optional<RoundRecord> roundOf(qint64 evID, qint64 golferID)
{
    for (const RoundRecord &r : rounds(evID))
        if (r.golferID == golferID)
            return r;
    return std::nullopt;
}

inline QPoint cellCentre(ScoreGrid *grid, int row, int col)
{
    // The centre of the cell in viewport coordinates, which is where clickCell sends the mouse
    // click.
    return grid->visualRect(grid->model()->index(row, col)).center();
}

inline void clickCell(scoreCard *card, int row, int col)
{
    QTest::mouseClick(card->mScoreBox()->viewport(), Qt::LeftButton, {}, cellCentre(card->mScoreBox(), row, col));
}

// Types `text` key by key into whichever cell is open at that moment.
inline bool typeKeys(scoreCard *card, const QString &text)
{
    for (const QChar ch : text) {
        // The editor is looked up again for every key because the open cell can move after a key.
        // Returns false as soon as no cell is open.
        QLineEdit *ed = card->mScoreBox()->openEditor();
        if (!ed)
            return false;
        // toLatin1 turns a character outside Latin-1 into 0.
        QTest::keyClick(ed, ch.toLatin1());
        QCoreApplication::processEvents();
    }
    return true;
}

inline bool pressKey(scoreCard *card, Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    QLineEdit *ed = card->mScoreBox()->openEditor();
    if (!ed)
        return false;
    QTest::keyClick(ed, key, mods);
    QCoreApplication::processEvents();
    return true;
}

// Types the 18 holes of a row, from its hole 1 (which must be open).
inline bool typeHoles(scoreCard *card, const QString &csv)
{
    // Hole texts are typed back to back with no key between them, each into whatever cell is open
    // after the previous one. Returns false at the first hole that finds no open cell.
    for (const QString &h : csv.split(u','))
        if (!typeKeys(card, h))
            return false;
    return true;
}

inline void pressDone(scoreCard *card) { TestSupport::press(card->OK_CancelCtr1()->myOKBtn()); }
inline void pressCancel(scoreCard *card) { TestSupport::press(card->OK_CancelCtr1()->myCancelBtn()); }

} // namespace CardFixture
