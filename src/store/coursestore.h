#pragma once
// CourseStore: the Courses rows of the course database.
//
// Built from the connection it works on; every value is bound. Reads fill `error` (when given) on
// failure and answer an empty list or none. Each write is one unit of its own (a savepoint when
// the caller already holds a Sql::Transaction on the connection) and answers Written only once
// it is committed.

#include "store/courserecord.h"
#include "store/sql.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <optional>

class QSqlQuery;
class QSqlRecord;

class CourseStore
{
public:
    explicit CourseStore(const QSqlDatabase &db) : db_(db) {}
    // The store of the program's course database (Connections::courses()).
    static CourseStore library();
    // Whether the course database has been looked for (its connection exists), and whether it
    // is connected to its file.
    static bool isLibraryChosen();
    static bool isLibraryOpen();

    struct ListEntry {
        qint64 id = 0;
        QString name;
    };
    QList<ListEntry> list(QSqlError *error = nullptr) const;   // in the table's order
    // The course `id`; `complete` says whether the row held every column of the table (a damaged
    // table gives what it has, the rest left empty).
    std::optional<CourseRecord> course(qint64 id, QSqlError *error = nullptr, bool *complete = nullptr) const;
    bool exists(qint64 id, QSqlError *error = nullptr) const;

    // Stores a new course and sets rec.id. A rec.id above 0 is used as it is (the caller took it
    // from DBCtrl::nextCourseID); otherwise a new id is taken from there (NoNewId, with the
    // cause for the user, when none can be had). Texts are stored as texts, never as NULL.
    Sql::WriteOutcome insert(CourseRecord &rec) const;
    // Rewrites every column of the course rec.id; false (with an error) when the row is gone.
    Sql::WriteOutcome update(const CourseRecord &rec) const;
    Sql::WriteOutcome remove(qint64 id) const;
    // What the course editor's Save does: insert for rec.id 0 (rec.id set to the new id), update
    // otherwise; a course that cannot be rewritten (gone, no database) is Gone.
    Sql::WriteOutcome save(CourseRecord &rec) const;

    // The record of the current row of a "SELECT * FROM Courses ..." query, or of a Courses row;
    // `complete` is false when a column was missing (its value stays empty).
    static CourseRecord fromQuery(const QSqlQuery &q);
    static CourseRecord fromRecord(const QSqlRecord &row, bool *complete = nullptr);

private:
    // A new course id: past every course this database and the league files still name
    // (NextIds::course); -1 with `cause` set when one of them cannot be read.
    qint64 nextID(QString *cause) const;
    QSqlDatabase db_;
};
