#pragma once
// A league with golfers and a current course for the group box tests, and a host that stands in
// for the event window and records what the box asks of it.

#include "app/globals2.h"
#include "courses/mycourse.h"
#include "grouping/groupboxhost.h"
#include "store/dbctrl.h"
#include "testlib/dbfixture.h"
#include "testlib/league.h"

#include <QList>
#include <QStringList>
#include <array>
#include <memory>

namespace GroupingFixture {

inline const QString kPars = QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4");
inline const QString kRanks = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18");

// Golfer `id` with handicap index `index` (stored as text, as the golfer editor does) and
// preferred tee slots `pref1`, `pref2` (0..4); he joins the event's dictionary too.
inline void addGolfer(qint64 id, const QString &first, const QString &last, const QString &index, int pref1,
                      int pref2)
{
    TestSupport::League().golfer({id, first, last, index, pref1, pref2});
    Globals2::gPartiDict.insert(id, first + u' ' + last);
}

// Makes the course the host hands to the boxes: `pars[slot]` for each tee (empty = the tee has no pars) with ranks on
// every tee that has pars, and the given slopes.
inline std::shared_ptr<myCourse> setCourse(const QString &name, const std::array<QString, 5> &pars,
                                           const std::array<qint64, 5> &slopes)
{
    auto c = std::make_shared<myCourse>();
    c->CrsID = 1;
    c->CrsName = name;
    for (int i = 0; i < 5; ++i) {
        c->teePars[size_t(i)] = pars[size_t(i)];
        c->teeRanks[size_t(i)] = pars[size_t(i)].isEmpty() ? QString() : kRanks;
        c->teeSlopes[size_t(i)] = slopes[size_t(i)];
    }
    Globals2::gCurCourse = c;
    return c;
}

class FakeHost : public GroupBoxHost
{
public:
    QList<qint64> slopes;
    bool dataComplete = true;
    qint64 evID = 0;

    QList<int> removedFromBox;          // removeDraggedRow calls
    QStringList givenBack;              // setParticipants lists
    QList<bool> givenBackDirty;
    QList<bool> dirtyCalls;
    int completeChecks = 0;
    struct Card {
        QString players;
        QList<int> crsHdcps;
        int group = 0;
        bool resultsFinal = false;
    };
    QList<Card> cards;

    QList<qint64> crsTeeSlopes() const override { return slopes; }
    std::shared_ptr<const myCourse> course() const override { return Globals2::gCurCourse; }
    void removeDraggedRow(int boxNumber) override { removedFromBox << boxNumber; }
    void setParticipants(const QString &list, bool clearFirst, bool markDirty) override
    {
        Q_UNUSED(clearFirst);
        givenBack << list;
        givenBackDirty << markDirty;
    }
    bool checkDataComplete() override
    {
        ++completeChecks;
        return dataComplete;
    }
    void setDirty(bool dirty) override { dirtyCalls << dirty; }
    qint64 getEvID() const override { return evID; }
    void openScoreCard(const QString &players, const QList<int> &crsHdcps, int groupNumber,
                       bool resultsFinal) override
    {
        cards << Card{players, crsHdcps, groupNumber, resultsFinal};
    }
};

} // namespace GroupingFixture
