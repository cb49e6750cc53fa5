#pragma once
// Records that carry golfers between the event window, its group boxes and the printing of an
// event.
//
// golfer: one row of the event window's participant list, kept so that "Undo Move" can put a
// row dragged into a group box back exactly as it was. Tee slots are 0 to 4 (PersData.TeePref1/2).
//
// GolferInfo: the golfers of one group box as parallel lists, with the tee numbers 1 to 5 used by
// group boxes, score cards and printouts (slot s is tee number s + 1), and the group's most
// common tee. The three lists always have one element per golfer, in the group list's order.

#include <QList>
#include <QString>
#include <QStringList>

class golfer
{
public:
    golfer() = default;
    golfer(const QString &fullName, const QString &gID, int teePref1, int teePref2, double hdcpIndex,
           const QString &crsHdcp);

    QString fullName;      // "First Last" as the participant list shows it
    QString gID;           // GolferID as decimal text (the row's tag)
    int mTeePref1 = 0;     // first preferred tee slot, 0 to 4
    int mTeePref2 = 0;     // second preferred tee slot, 0 to 4
    double mHdcpIndex = 0; // the handicap index the row carries
    QString mCrsHdcp;      // the course-handicap text as shown (a whole number or "--")
};

class GolferInfo
{
public:
    QStringList mNames;     // display names, in the group list's order
    QList<int> mTees;       // tee numbers 1 to 5, same order
    QStringList mCrsHdcp;   // course-handicap texts, same order
    int mostCommTee = 0;    // the tee number (1 to 5) whose pars the score card uses

    // Appends one golfer to the three lists together, so they stay parallel.
    void append(const QString &name, int tee, const QString &crsHdcp);
    int count() const { return int(mNames.size()); }
};
