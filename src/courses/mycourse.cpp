#include "courses/mycourse.h"

#include <QColor>
#include <QSqlQuery>
#include <QSqlRecord>

myCourse::myCourse()
{
    for (auto &c : teeColors)
        c = QColor(Qt::white);
}

myCourse::myCourse(const QSqlQuery &row)
{
    const QSqlRecord rec = row.record();
    CrsID = rec.value(QStringLiteral("CourseID")).toLongLong();
    CrsName = rec.value(QStringLiteral("Name")).toString();
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        teeColors[i] = rec.value(QStringLiteral("TeeColor") + n).toString();
        teePars[i] = rec.value(QStringLiteral("TeePars") + n).toString();
        teeRanks[i] = rec.value(QStringLiteral("TeeRanks") + n).toString();
        teeRatings[i] = rec.value(QStringLiteral("TeeRating") + n).toDouble();
        teeSlopes[i] = rec.value(QStringLiteral("TeeSlope") + n).toLongLong();
    }
}
