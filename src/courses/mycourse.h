#pragma once
// One golf course in memory: id, name and per tee slot (0..4) colour, pars, ranks, rating, slope.

#include <QList>
#include <QString>
#include <QVariant>
#include <array>

class QSqlQuery;

class myCourse
{
public:
    myCourse();                            // a blank course
    explicit myCourse(const QSqlQuery &row); // read from the current row of a Courses query

    qint64 CrsID = 0;
    QString CrsName;
    std::array<QVariant, 5> teeColors;     // empty, a stored text, or a QColor
    std::array<QString, 5> teePars;
    std::array<QString, 5> teeRanks;
    std::array<double, 5> teeRatings{};
    std::array<qint64, 5> teeSlopes{};
};
