/*
 * Builds the CREATE TABLE statements for the league and course tables, and the PersData column
 * lists used by the season roll-over. Each function returns a fresh string. createCourses
 * assembles its five blocks of tee columns in a loop. persDataColumnsAsStored derives its list
 * from persDataColumns, so the two always name the same columns in the same order.
 */
#include "store/schema.h"

#include <QStringList>

namespace Schema {

QString createPersData()
{
    return QStringLiteral(
        "CREATE TABLE PersData ( GolferID INTEGER PRIMARY KEY, FName VarChar, LName VarChar, Street VarChar, "
        "City VarChar, State VarChar, Zip VarChar, Email VarChar, Phone1 VarChar, Phone2 VarChar, HdcpIndex VarChar, "
        "Birthdate VarChar, Age VarChar, Gender VarChar, TeePref1 Integer, TeePref2 Integer, UDef1 VarChar, "
        "UDef2 Varchar, UDef3 VarChar)");
}

QString createPersScores()
{
    return QStringLiteral(
        "CREATE TABLE PersScores ( DataID INTEGER PRIMARY KEY, GolferID Integer, plCourseID Integer, EvID Integer, "
        "GroupID Integer, DateOfRound VarChar, GrossScores VarChar, netScores VarChar, scoresByPar VarChar, "
        "scoreDist VarChar, WeeklyHdcps VarChar, Partners VarChar, WeeklyWinnings Double)");
}

QString createEvents()
{
    return QStringLiteral(
        "CREATE TABLE Events (recID INTEGER PRIMARY KEY AUTOINCREMENT,EventName Varchar,CourseID Varchar,"
        "EventDate Varchar,EventTime Varchar,HoleTot Integer,ParticList Varchar,Groups Varchar,Notes Varchar,"
        "isFinal Boolean)");
}

QString createCourses()
{
    QString s = QStringLiteral("CREATE TABLE Courses (CourseID INTEGER PRIMARY KEY,Name VarChar,Street VarChar,"
                               "City VarChar,State VarChar,Zip VarChar,WebSite VarChar,PhoneNo VarChar,"
                               "URating Integer,");
    // Tee slots 1 to 5 each add five columns in a fixed order; n = 1 gives "TeeColor1
    // VarChar,TeePars1 VarChar,TeeRanks1 VarChar,TeeRating1 Double,TeeSlope1 Integer,", and the
    // trailing comma of slot 5 is closed by CrsNotes.
    for (int n = 1; n <= 5; ++n) {
        const QString d = QString::number(n);
        s += QStringLiteral("TeeColor") + d + QStringLiteral(" VarChar,");
        s += QStringLiteral("TeePars") + d + QStringLiteral(" VarChar,");
        s += QStringLiteral("TeeRanks") + d + QStringLiteral(" VarChar,");
        s += QStringLiteral("TeeRating") + d + QStringLiteral(" Double,");
        s += QStringLiteral("TeeSlope") + d + QStringLiteral(" Integer,");
    }
    s += QStringLiteral("CrsNotes VarChar)");
    return s;
}

QString persDataColumns()
{
    return QStringLiteral("GolferID, FName, LName, Street, City, State, Zip, Email, Phone1, Phone2, HdcpIndex, "
                          "Birthdate, Age, Gender, TeePref1, TeePref2, UDef1, UDef2, UDef3");
}

QString persDataColumnsAsStored()
{
    // These four columns are passed through unwrapped, so a NULL stored in them still reads as
    // NULL.
    const QStringList numbers{QStringLiteral("GolferID"), QStringLiteral("HdcpIndex"), QStringLiteral("TeePref1"),
                              QStringLiteral("TeePref2")};
    QStringList out;
    // Splits on ", " exactly, so persDataColumns must keep that separator; e.g. FName becomes
    // "COALESCE(FName, '') AS FName", while GolferID stays bare.
    for (const QString &c : persDataColumns().split(QStringLiteral(", ")))
        out << (numbers.contains(c) ? c : QStringLiteral("COALESCE(%1, '') AS %1").arg(c));
    return out.join(QStringLiteral(", "));
}

} // namespace Schema
