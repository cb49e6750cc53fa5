#include "testlib/dbfixture.h"
#include "testlib/coreenv.h"

#include "store/dbctrl.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace TestSupport {

bool freshDatabases(const QString &league, const QString &folder)
{
    DBCtrl::closeAll();
    QDir(env().dataHome() + folder).removeRecursively();
    DBCtrl::check4CoursesDB();
    DBCtrl::check4DataDB();
    return DBCtrl::createNewDBFile(league);
}

void execSql(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    QVERIFY2(q.prepare(sql), qPrintable(q.lastError().text()));
    for (const QVariant &v : values)
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

int courseCount()
{
    QSqlQuery q(DBCtrl::CourseData());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM Courses")) && q.next() ? q.value(0).toInt() : -1;
}

QSqlRecord courseRow(qint64 id)
{
    QSqlQuery q(DBCtrl::CourseData());
    q.prepare(QStringLiteral("SELECT * FROM Courses WHERE CourseID = ?"));
    q.addBindValue(id);
    return q.exec() && q.next() ? q.record() : QSqlRecord();
}

} // namespace TestSupport
