#pragma once
// A real league file for tests: a fresh league database made through DBCtrl (golfers go in
// through TestSupport::League), with helpers to put score rows into it and read golfers back.

#include "store/dbctrl.h"
#include "testlib/coreenv.h"
#include "testlib/league.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace GolferFixture {

using TestSupport::League;

// Makes (or remakes) the league file `name` and connects VextData to it.
inline bool freshLeague(const QString &name = QStringLiteral("Golfers_2026"))
{
    DBCtrl::closeAll();
    DBCtrl::check4DataDB();
    QFile::remove(DBCtrl::leagueFilePath(name + QStringLiteral(".sqlite")));
    return DBCtrl::createNewDBFile(name);
}

inline bool exec(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(DBCtrl::VextData());
    if (!q.prepare(sql))
        return false;
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning() << q.lastError().text();
        return false;
    }
    return true;
}

inline bool addDifferential(qint64 golferID, const QVariant &weeklyHdcp)
{
    return exec(QStringLiteral("INSERT INTO PersScores (GolferID, EvID, WeeklyHdcps) VALUES (?,1,?)"),
                {golferID, weeklyHdcp});
}

// A column of one golfer's row; an invalid QVariant when the row is missing.
inline QVariant golferValue(qint64 id, const QString &column)
{
    QSqlQuery q(DBCtrl::VextData());
    q.prepare(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM PersData WHERE GolferID = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return {};
    return q.value(0);
}

inline int golferCount()
{
    QSqlQuery q(DBCtrl::VextData());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM PersData")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

} // namespace GolferFixture
