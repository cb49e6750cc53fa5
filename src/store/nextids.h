#pragma once
// Identifiers for new rows, by one rule for every table: a new id is one more than every id that
// stored rows still hold or refer to (and than every id the table has handed out, where SQLite
// keeps that record), so an id is never given to a new row while anything still names it.
//
// Each kind of id has its list of references (the columns that hold or name it); the answer is
// -1 when a table of the list cannot be read (the rows might name any id).
//
//   golfer  PersData.GolferID, PersScores.GolferID and Partners, Events.ParticList and Groups
//   event   Events.recID, PersScores.EvID
//   round   PersScores.DataID
//   course  Courses.CourseID, and in every league of the folder PersScores.plCourseID and
//           Events.CourseID (a league that cannot be read: no number at all)

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace NextIds {

// How a column holds ids.
enum class Form {
    Key,         // the table's own integer key: the ids SQLite has handed out for it count too
    Id,          // an integer id
    LeadingId,   // a text that is an id ("12"; anything else names none)
    IdList       // a list text: items split at "," and TAB, the id is the first field ("12^8^3")
};

struct Reference {
    QString table;
    QString column;
    Form form = Form::Id;
};

QList<Reference> golferReferences();
QList<Reference> eventReferences();
QList<Reference> roundReferences();
QList<Reference> courseReferencesInCourses();
QList<Reference> courseReferencesInLeague();

// The largest id `refs` hold in `db` (0 when none), the ids SQLite has handed out for their
// tables included. False (with `error` set, when given) when it cannot be read.
bool largest(const QSqlDatabase &db, const QList<Reference> &refs, qint64 *out, QSqlError *error = nullptr);

// The largest id that the items of a list text name (Form::IdList); 0 when none.
qint64 largestInList(const QString &text);

// The id for a new row of each table of the league database `db`; -1 when it cannot be read.
// A golfer id handed out counts as referenced from then on: two callers never get the same one.
qint64 golfer(const QSqlDatabase &db);
qint64 event(const QSqlDatabase &db, QSqlError *error = nullptr);
qint64 round(const QSqlDatabase &db, QSqlError *error = nullptr);

// The id for a new course of the course database `courses`: past the open league `league` (when
// open) and every other league file of `leagueFolder`. -1 when any of them cannot be read;
// `cause` then says which league, for the user.
qint64 course(const QSqlDatabase &courses, const QSqlDatabase &league, const QString &leagueFolder,
              QString *cause = nullptr);

} // namespace NextIds
