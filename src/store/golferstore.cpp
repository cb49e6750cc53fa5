/*
 * Maps PersData rows to GolferRecord values and back for one league connection. Most reads go
 * through Sql::execRead and readToEnd, while count runs its query directly; on failure they answer
 * an empty list, none, false or -1. Writes go through WriteErrors, except remove, which calls
 * Sql::write directly. insert draws its id from NextIds::golfer, and save picks insert or update.
 * columnValues fixes the bound order shared by insert and update. fromQuery reads by column name,
 * so it serves every SELECT * here as well as QueryRow.
 */
#include "store/golferstore.h"

#include "app/globals2.h"
#include "store/connections.h"
#include "store/nextids.h"
#include "store/writeerrors.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

const QString kGoneText = QStringLiteral("The golfer is no longer in the database.");

// The columns after GolferID in table order, as bound by insert and update.
QVariantList columnValues(const GolferRecord &r)
{
    // hdcpIndex is bound as a double although the column is VarChar; fromQuery reads it back as
    // text and converts it with gItemValue.
    return {r.firstName, r.lastName, r.street, r.city, r.state, r.zip, r.email, r.phone1, r.phone2,
            r.hdcpIndex, r.birthdate, r.age, r.gender, r.teePref1, r.teePref2, r.udef1, r.udef2, r.udef3};
}

} // namespace

GolferRecord GolferStore::fromQuery(const QSqlQuery &q)
{
    const QSqlRecord row = q.record();
    auto text = [&](const char *column) { return q.value(row.indexOf(QLatin1String(column))).toString(); };
    // number keeps the raw QVariant, so ids and tee positions convert straight to integers without
    // going through text.
    auto number = [&](const char *column) { return q.value(row.indexOf(QLatin1String(column))); };
    GolferRecord r;
    r.id = number("GolferID").toLongLong();
    r.firstName = text("FName");
    r.lastName = text("LName");
    r.street = text("Street");
    r.city = text("City");
    r.state = text("State");
    r.zip = text("Zip");
    r.email = text("Email");
    r.phone1 = text("Phone1");
    r.phone2 = text("Phone2");
    r.hdcpIndex = Globals2::gItemValue(text("HdcpIndex"));
    r.birthdate = text("Birthdate");
    r.age = text("Age");
    r.gender = text("Gender");
    r.teePref1 = number("TeePref1").toInt();
    r.teePref2 = number("TeePref2").toInt();
    r.udef1 = text("UDef1");
    r.udef2 = text("UDef2");
    r.udef3 = text("UDef3");
    return r;
}

QList<GolferStore::ListEntry> GolferStore::list(const QString &team, QSqlError *error) const
{
    QList<ListEntry> out;
    QSqlQuery q(db_);
    // An empty team lists every golfer; any other value filters on UDef1 through a bound
    // parameter.
    const bool ok = team.isEmpty()
                        ? Sql::execRead(q, QStringLiteral("SELECT GolferID, FName, LName FROM PersData"), {}, error)
                        : Sql::execRead(q, QStringLiteral("SELECT GolferID, FName, LName FROM PersData WHERE UDef1 = ?"),
                                           {team}, error);
    if (!ok)
        return out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    return Sql::readToEnd(q, error) ? out : QList<ListEntry>();
}

int GolferStore::count(QSqlError *error) const
{
    QSqlQuery q(db_);
    // This runs without execRead. A failed exec and a missing result row both answer -1 and copy
    // the query's last error.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM PersData")) || !q.next()) {
        if (error)
            *error = q.lastError();
        return -1;
    }
    return q.value(0).toInt();
}

std::optional<GolferRecord> GolferStore::golfer(qint64 id, QSqlError *error) const
{
    QSqlQuery q(db_);
    if (!Sql::execRead(q, QStringLiteral("SELECT * FROM PersData WHERE GolferID = ?"), {id}, error) || !q.next())
        return std::nullopt;
    return fromQuery(q);
}

QList<GolferRecord> GolferStore::all(QSqlError *error) const
{
    QList<GolferRecord> out;
    QSqlQuery q(db_);
    if (Sql::execRead(q, QStringLiteral("SELECT * FROM PersData"), {}, error))
        while (q.next())
            out << fromQuery(q);
    return Sql::readToEnd(q, error) ? out : QList<GolferRecord>();
}

bool GolferStore::exists(qint64 id, QSqlError *error) const
{
    QSqlQuery q(db_);
    // True only when the query ran and returned a row, so a failed read answers false, just as a
    // missing golfer does.
    return Sql::execRead(q, QStringLiteral("SELECT 1 FROM PersData WHERE GolferID = ?"), {id}, error) && q.next();
}

bool GolferStore::hasName(const QString &firstName, const QString &lastName, QSqlError *error) const
{
    QSqlQuery q(db_);
    // Only the last name is matched in SQL. First names are compared here with case ignored, so
    // "ann" matches a stored "Ann". A failed read answers false.
    if (!Sql::execRead(q, QStringLiteral("SELECT FName FROM PersData WHERE LName = ?"), {lastName}, error))
        return false;
    while (q.next())
        if (q.value(0).toString().compare(firstName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Sql::WriteOutcome GolferStore::insert(GolferRecord &rec) const
{
    // The id is taken before the insert and passed to insertUnder beside the column values. rec.id
    // is set to it only when the outcome is a success.
    const qint64 id = NextIds::golfer(db_);
    const Sql::WriteOutcome out = WriteErrors::insertUnder(db_, id,
                                  QStringLiteral("INSERT INTO PersData (GolferID, FName, LName, Street, City, State, "
                                                 "Zip, Email, Phone1, Phone2, HdcpIndex, Birthdate, Age, Gender, "
                                                 "TeePref1, TeePref2, UDef1, UDef2, UDef3) "
                                                 "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                                  columnValues(rec));
    if (out)
        rec.id = id;
    return out;
}

Sql::WriteOutcome GolferStore::update(const GolferRecord &rec) const
{
    QVariantList values = columnValues(rec);
    // GolferID goes last to bind the WHERE placeholder.
    values << rec.id;
    return WriteErrors::rewrite(db_,
                                QStringLiteral("UPDATE PersData SET FName = ?, LName = ?, Street = ?, City = ?, "
                                               "State = ?, Zip = ?, Email = ?, Phone1 = ?, Phone2 = ?, HdcpIndex = ?, "
                                               "Birthdate = ?, Age = ?, Gender = ?, TeePref1 = ?, TeePref2 = ?, "
                                               "UDef1 = ?, UDef2 = ?, UDef3 = ? WHERE GolferID = ?"),
                                values, kGoneText);
}

Sql::WriteOutcome GolferStore::setHdcpIndex(qint64 id, double index) const
{
    return WriteErrors::rewrite(db_, QStringLiteral("UPDATE PersData SET HdcpIndex = ? WHERE GolferID = ?"),
                                {index, id}, kGoneText);
}

Sql::WriteOutcome GolferStore::remove(qint64 id) const
{
    // Only the PersData row is deleted; other rows that carry this GolferID are left in place.
    return Sql::write(db_, QStringLiteral("DELETE FROM PersData WHERE GolferID = ?"), {id});
}

GolferStore::QueryRow::QueryRow(const QSqlQuery *q)
{
    // A null query, or one not positioned on a row, leaves rec_ empty, so record() answers none.
    if (q && q->isValid())
        rec_ = fromQuery(*q);
}

GolferStore GolferStore::league() { return GolferStore(Connections::league()); }

bool GolferStore::isLeagueChosen() { return Connections::hasLeague(); }

bool GolferStore::isLeagueOpen() { return Connections::isLeagueOpen(); }

// The path is empty whenever no league file is connected, even if the connection exists.
QString GolferStore::leagueFile() { return isLeagueOpen() ? Connections::leagueFile() : QString(); }

Sql::WriteOutcome GolferStore::save(GolferRecord &rec) const
{
    // The connection's open state is passed in, so a save with no league open comes back as Gone
    // with kGoneText.
    return WriteErrors::insertOrUpdate(*this, rec, db_.isOpen(), kGoneText);
}
