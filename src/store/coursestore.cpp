/*
 * Reads and writes rows of the Courses table through db_. fromRecord maps a row to a CourseRecord
 * by column name. insert and update bind values in the one fixed order shared by columnNames and
 * columnValues, so those two must change together. New ids come from NextIds, given the course
 * database, the league connection and the default league folder. Writes go through WriteErrors or
 * Sql::write and report a Sql::WriteOutcome.
 */
#include "store/coursestore.h"

#include "app/globals2.h"
#include "store/connections.h"
#include "store/leaguefiles.h"
#include "store/nextids.h"
#include "store/writeerrors.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace {

const QString kGoneText = QStringLiteral("The course is no longer in the database.");

// Every column after CourseID in the order insert and update bind them.
QStringList columnNames()
{
    // The list has eight fixed columns, then five per tee for five tees, then CrsNotes: 8 + 25 + 1
    // = 34 names, matching the 34 values columnValues yields.
    QStringList c{QStringLiteral("Name"), QStringLiteral("Street"), QStringLiteral("City"), QStringLiteral("State"),
                  QStringLiteral("Zip"), QStringLiteral("WebSite"), QStringLiteral("PhoneNo"), QStringLiteral("URating")};
    for (int n = 1; n <= 5; ++n) {
        const QString d = QString::number(n);
        c << QStringLiteral("TeeColor") + d << QStringLiteral("TeePars") + d << QStringLiteral("TeeRanks") + d
          << QStringLiteral("TeeRating") + d << QStringLiteral("TeeSlope") + d;
    }
    c << QStringLiteral("CrsNotes");
    return c;
}

// (an empty text is bound as '': Sql::boundValue)
QVariantList columnValues(const CourseRecord &r)
{
    // Same order as columnNames: eight course values, each tee's five values in turn, then the
    // notes.
    QVariantList v{r.name, r.street, r.city, r.state, r.zip, r.webSite, r.phoneNo, r.uRating};
    for (const CourseTeeRecord &t : r.tees)
        v << t.color << t.pars << t.ranks << t.rating << t.slope;
    v << r.notes;
    return v;
}

} // namespace

CourseRecord CourseStore::fromQuery(const QSqlQuery &q) { return fromRecord(q.record()); }

CourseRecord CourseStore::fromRecord(const QSqlRecord &row, bool *complete)
{
    bool whole = true;
    // A missing column gives an invalid QVariant and marks the record incomplete. toString turns
    // it into "" and toLongLong into 0.
    auto value = [&](const QString &column) {
        const int i = row.indexOf(column);
        if (i < 0) {
            whole = false;
            return QVariant();
        }
        return row.value(i);
    };
    CourseRecord r;
    r.id = value(QStringLiteral("CourseID")).toLongLong();
    r.name = value(QStringLiteral("Name")).toString();
    r.street = value(QStringLiteral("Street")).toString();
    r.city = value(QStringLiteral("City")).toString();
    r.state = value(QStringLiteral("State")).toString();
    r.zip = value(QStringLiteral("Zip")).toString();
    r.webSite = value(QStringLiteral("WebSite")).toString();
    r.phoneNo = value(QStringLiteral("PhoneNo")).toString();
    // numberOf reads a number or a text that starts with one, so a URating stored either way gives
    // a value; gWholeNumber then makes it whole.
    r.uRating = Globals2::gWholeNumber(CourseTeeRecord::numberOf(value(QStringLiteral("URating"))));
    for (int i = 0; i < 5; ++i) {
        const QString d = QString::number(i + 1);
        CourseTeeRecord &t = r.tees[size_t(i)];
        t.color = value(QStringLiteral("TeeColor") + d).toString();
        t.pars = value(QStringLiteral("TeePars") + d).toString();
        t.ranks = value(QStringLiteral("TeeRanks") + d).toString();
        // As stored: nothing stays nothing, so the editor shows an empty cell for it.
        t.rating = value(QStringLiteral("TeeRating") + d);
        t.slope = value(QStringLiteral("TeeSlope") + d);
    }
    r.notes = value(QStringLiteral("CrsNotes")).toString();
    if (complete)
        *complete = whole;
    return r;
}

QList<CourseStore::ListEntry> CourseStore::list(QSqlError *error) const
{
    QList<ListEntry> out;
    QSqlQuery q(db_);
    // When the query cannot run, the caller gets an empty list and the failure in error.
    if (!Sql::execRead(q, QStringLiteral("SELECT CourseID, Name FROM Courses"), {}, error))
        return out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString()});
    // When row reading stopped on an error rather than at the end, the partial list is thrown away
    // and an empty one returned.
    return Sql::readToEnd(q, error) ? out : QList<ListEntry>();
}

std::optional<CourseRecord> CourseStore::course(qint64 id, QSqlError *error, bool *complete) const
{
    QSqlQuery q(db_);
    // An unknown id and a failed read both give nullopt.
    if (!Sql::execRead(q, QStringLiteral("SELECT * FROM Courses WHERE CourseID = ?"), {id}, error) || !q.next())
        return std::nullopt;
    return fromRecord(q.record(), complete);
}

CourseStore CourseStore::library() { return CourseStore(Connections::courses()); }

bool CourseStore::isLibraryChosen() { return Connections::hasCourses(); }

bool CourseStore::isLibraryOpen() { return Connections::isCoursesOpen(); }

bool CourseStore::exists(qint64 id, QSqlError *error) const
{
    QSqlQuery q(db_);
    return Sql::execRead(q, QStringLiteral("SELECT 1 FROM Courses WHERE CourseID = ?"), {id}, error) && q.next();
}

qint64 CourseStore::nextID(QString *cause) const
{
    return NextIds::course(db_, Connections::league(), LeagueFiles::defaultFolder(true), cause);
}

Sql::WriteOutcome CourseStore::insert(CourseRecord &rec) const
{
    QString cause;
    // A record that already holds a positive id keeps it; otherwise nextID supplies one. An id
    // below 1 means none could be had, and cause says why.
    const qint64 id = rec.id > 0 ? rec.id : nextID(&cause);
    if (id < 1)
        return Sql::WriteOutcome::noNewId(cause);
    const QStringList columns = columnNames();
    // With 34 columns the statement names CourseID plus 34 columns and carries 35 placeholders:
    // "VALUES (?" and then ", ?" 34 times. The values list holds only the 34 columns; the id is
    // passed to insertUnder separately.
    const Sql::WriteOutcome out = WriteErrors::insertUnder(db_, id,
                                  QStringLiteral("INSERT INTO Courses (CourseID, ") + columns.join(QStringLiteral(", "))
                                      + QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(columns.size())
                                      + QStringLiteral(")"),
                                  columnValues(rec));
    // rec.id changes only on success, so a failed insert leaves the record as it was.
    if (out)
        rec.id = id;
    return out;
}

Sql::WriteOutcome CourseStore::update(const CourseRecord &rec) const
{
    QVariantList values = columnValues(rec);
    // The id goes last, to fill the placeholder of the trailing WHERE.
    values << rec.id;
    // join(" = ?, ") plus the final " = ?" gives "Name = ?, Street = ?, ..., CrsNotes = ?".
    // kGoneText, the notice for a course no longer in the database, is handed to rewrite.
    return WriteErrors::rewrite(db_,
                                QStringLiteral("UPDATE Courses SET ") + columnNames().join(QStringLiteral(" = ?, "))
                                    + QStringLiteral(" = ? WHERE CourseID = ?"),
                                values, kGoneText);
}

Sql::WriteOutcome CourseStore::remove(qint64 id) const
{
    // Deletion goes straight through Sql::write, with no notice text for a missing course.
    return Sql::write(db_, QStringLiteral("DELETE FROM Courses WHERE CourseID = ?"), {id});
}

Sql::WriteOutcome CourseStore::save(CourseRecord &rec) const
{
    // insertOrUpdate receives this store, the record, whether the connection is open and the
    // notice for a vanished course; the choice between insert and update is made there.
    return WriteErrors::insertOrUpdate(*this, rec, db_.isOpen(), kGoneText);
}
