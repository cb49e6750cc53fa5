#pragma once
// statResultsCtr: the event statistics panel (320 x 634), embedded in the money totals window and
// the single-event report. The user picks a statistic in `selectStatPop`; the panel computes it
// at once for the bound event (EventStats over the event's score records; par-based statistics
// read the event's course, which the host hands in) and lists it as Golfer / Result / Hole, sorted by Result except for
// Skins. "Use NET Score" switches to net scores. "List Actions" prints or exports the list under
// the event's name.
//
// Hosts only call setCourse (the event's course), setEvInfo (bind an event) and reinit (empty the
// list); the panel writes nothing.

#include "results/eventstats.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class QToolButton;
class mrwCheckBox;
class myCourse;
class printingLB;

class statResultsCtr : public QWidget
{
    Q_OBJECT
public:
    explicit statResultsCtr(QWidget *parent = nullptr);

    QString stats_curEvName;
    QString stats_curEvID;

    // Binds the panel to an event; empties the list and returns to "Select Stat".
    void setEvInfo(const QString &evName, const QString &evID);
    // Empties the list and returns to "Select Stat"; the bound event stays.
    void reinit();
    // The event's course, whose pars the par statistics read; none leaves them empty.
    void setCourse(std::shared_ptr<const myCourse> course) { course_ = std::move(course); }

    // ---- controls --------------------------------------------------------------------------
    QComboBox *selectStatPop() const { return selectStatPop_; }
    mrwCheckBox *useNetCheck() const { return useNetCheck_; }
    printingLB *statResultsLB() const { return statResultsLB_; }
    QToolButton *PrintStatsBtrn() const { return printStatsBtrn_; }

    // ---- handlers --------------------------------------------------------------------------
    void selectStatPop_Change();
    void useNetCheck_MouseUp();
    // The List Actions item chosen: 0 print, 1 text file, 2 web page; anything else nothing.
    void PrintStatsBtrn_Action(int value);

private:
    void beginStatResults();
    QStringList findScores();
    QStringList findScoresByRange(int first, int last);
    QStringList findScoresByPar(int par);
    QStringList findSkins();
    QStringList findStablefordPts();
    // The bound event's score records as cards (gross or net as the check box says).
    QList<EventStats::Card> eventCards() const;
    // The pars each golfer plays on the event's course.
    EventStats::ParsOf parsOf() const;

    std::shared_ptr<const myCourse> course_;
    QComboBox *selectStatPop_ = nullptr;
    mrwCheckBox *useNetCheck_ = nullptr;
    printingLB *statResultsLB_ = nullptr;
    QToolButton *printStatsBtrn_ = nullptr;
};
