/*
 * Fills a test league through chained calls, each returning the same League so the next call can
 * follow. Golfer and course rows go in as plain INSERTs through execSql, and a course row carries
 * only the columns whose values are valid. Events and rounds go through EventStore and ScoreStore
 * on the league database, and a failed store write fails the running test.
 */
#include "testlib/league.h"

#include "store/dbctrl.h"
#include "store/eventstore.h"
#include "store/scorestore.h"
#include "testlib/dbfixture.h"

#include <QStringList>
#include <QtTest>

namespace TestSupport {

League &League::golfer(const Golfer &g)
{
    // Values bind by position, so their order must match the column list.
    execSql(DBCtrl::VextData(),
            QStringLiteral("INSERT INTO PersData (GolferID, FName, LName, HdcpIndex, TeePref1, TeePref2, UDef1, "
                           "Gender) VALUES (?,?,?,?,?,?,?,?)"),
            {g.id, g.first, g.last, g.index, g.tee1, g.tee2, g.team, g.gender});
    return *this;
}

League &League::golfers(std::initializer_list<Golfer> golfers)
{
    for (const Golfer &g : golfers)
        golfer(g);
    return *this;
}

League &League::course(const Course &c)
{
    QStringList columns{QStringLiteral("CourseID"), QStringLiteral("Name")};
    QVariantList values{c.id, c.name};
    // Adds a column and its value only when the value is valid, so unset fields are left out of
    // the INSERT altogether.
    auto column = [&](const QString &name, const QVariant &value) {
        if (value.isValid()) {
            columns << name;
            values << value;
        }
    };
    column(QStringLiteral("URating"), c.uRating);
    // A slot with only a slope adds just one column; slot 2 with slope 113, for example, adds
    // TeeSlope2 = 113.
    for (const auto &[slot, tee] : c.tees) {
        const QString n = QString::number(slot);
        column(QStringLiteral("TeeColor") + n, tee.color);
        column(QStringLiteral("TeePars") + n, tee.pars);
        column(QStringLiteral("TeeRanks") + n, tee.ranks);
        column(QStringLiteral("TeeRating") + n, tee.rating);
        column(QStringLiteral("TeeSlope") + n, tee.slope);
    }
    // One placeholder per collected column: CourseID, Name and TeeSlope1 give "?,?,?".
    const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(u',');
    execSql(DBCtrl::CourseData(),
            QStringLiteral("INSERT INTO Courses (") + columns.join(u',') + QStringLiteral(") VALUES (") + marks + u')',
            values);
    return *this;
}

League &League::event(qint64 id, EventRecord event)
{
    const Sql::WriteOutcome out = EventStore(DBCtrl::VextData()).insert(event, id);
    // qFail records the failure but does not return, so the chain carries on.
    if (!out)
        QTest::qFail(qPrintable(QStringLiteral("event %1 not stored: %2").arg(id).arg(out.errorText())), __FILE__,
                     __LINE__);
    return *this;
}

League &League::round(RoundRecord round, qint64 *dataID)
{
    const Sql::WriteOutcome out = ScoreStore(DBCtrl::VextData()).insert(round);
    if (!out)
        QTest::qFail(qPrintable(QStringLiteral("round not stored: ") + out.errorText()), __FILE__, __LINE__);
    // Read from `round` after the insert, so the value is the one the store left there.
    if (dataID)
        *dataID = round.dataID;
    return *this;
}

} // namespace TestSupport
