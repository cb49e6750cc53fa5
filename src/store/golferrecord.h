#pragma once
// One golfer of a league: a PersData row as it is stored.
//   hdcpIndex   the handicap index (stored as a number in the VarChar column)
//   birthdate   "MM/dd/yyyy" or empty; age the whole years at the last save, as text
//   gender      "M" or "F"
//   teePref1/2  the preferred tee positions 0 to 4 (first, second choice)
//   udef1..3    the values of the three user-defined fields (udef1 is the team)

#include <QString>
#include <QtGlobal>

struct GolferRecord
{
    qint64 id = 0;   // GolferID; 0 while not stored
    QString firstName;
    QString lastName;
    QString street;
    QString city;
    QString state;
    QString zip;
    QString email;
    QString phone1;
    QString phone2;
    double hdcpIndex = 0.0;
    QString birthdate;
    QString age;
    QString gender = QStringLiteral("M");
    int teePref1 = 0;
    int teePref2 = 0;
    QString udef1;
    QString udef2;
    QString udef3;

    QString fullName() const { return firstName + u' ' + lastName; }
    bool operator==(const GolferRecord &) const = default;
};
