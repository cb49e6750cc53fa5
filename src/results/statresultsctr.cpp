/*
 * Runs the event statistics panel: a statistic chooser, a net-score check box, a results list and
 * a List Actions button. setEvInfo stores the event and resets the panel. Choosing a statistic
 * runs beginStatResults, which calls the find function matching the chooser's index, turns each
 * "golferID,result,hole" entry into a row tagged with the golfer id, and sorts by result only for
 * statistics EventStats marks as sorted. Each find call reads the event's score records afresh
 * through eventCards, and par-based statistics also look up each golfer's tee pars on course_ once
 * per run.
 */
#include "results/statresultsctr.h"

#include "app/globals2.h"
#include "app/modal.h"
#include "courses/mycourse.h"
#include "results/eventstats.h"
#include "results/getsbfpointsscrn.h"
#include "results/resultslists.h"
#include "store/dbctrl.h"
#include "store/prefs.h"
#include "store/scorestore.h"
#include "ui/mrwcheckbox.h"
#include "ui/printinglb.h"

#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QToolButton>
#include <memory>

statResultsCtr::statResultsCtr(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("statResultsCtr"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(320, 634);

    selectStatPop_ = new QComboBox(this);
    selectStatPop_->setObjectName(QStringLiteral("selectStatPop"));
    selectStatPop_->setGeometry(4, 3, 154, 20);
    selectStatPop_->addItems(EventStats::statNames());
    // Index 0 means no statistic; the List Actions button is enabled only above it.
    selectStatPop_->setCurrentIndex(0);

    useNetCheck_ = new mrwCheckBox(this);
    useNetCheck_->setObjectName(QStringLiteral("useNetCheck"));
    useNetCheck_->setGeometry(170, 0, 144, 28);
    useNetCheck_->myText = QStringLiteral("Use NET Score");
    // Starts with gross scores until the box is clicked.
    useNetCheck_->value = false;

    statResultsLB_ = new printingLB(this);
    statResultsLB_->setObjectName(QStringLiteral("statResultsLB"));
    statResultsLB_->setAccessibleName(QStringLiteral("Statistic Results"));
    statResultsLB_->setGeometry(5, 35, 310, 564);
    statResultsLB_->setHeadings({QStringLiteral("Golfer"), QStringLiteral("Result"), QStringLiteral("Hole")});
    statResultsLB_->setColumnWidths(QStringLiteral("60%,20%,20%"));
    statResultsLB_->setHasHeading(true);
    statResultsLB_->setSelectionMode(QAbstractItemView::SingleSelection);
    statResultsLB_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    statResultsLB_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    statResultsLB_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    statResultsLB_->header()->setSectionResizeMode(QHeaderView::Fixed);
    // Results and holes sort as numbers; golfer names as text.
    statResultsLB_->setCompareRows(ResultsLists::numberOrder({1, 2}));
    ResultsLists::enableHeaderSort(statResultsLB_);

    printStatsBtrn_ = ResultsLists::makeListActionsButton(this, QStringLiteral("PrintStatsBtrn"),
                                                          QRect(20, 604, 120, 22),
                                                          [this](int value) { PrintStatsBtrn_Action(value); });

    // The check box is left out of the tab chain.
    setTabOrder(selectStatPop_, statResultsLB_);
    setTabOrder(statResultsLB_, printStatsBtrn_);

    // Connected last, so the chooser and check box setup above runs no handler before the list and
    // button exist.
    connect(selectStatPop_, &QComboBox::currentIndexChanged, this, &statResultsCtr::selectStatPop_Change);
    connect(useNetCheck_, &mrwCheckBox::MouseUp, this, &statResultsCtr::useNetCheck_MouseUp);
}

// ---- binding --------------------------------------------------------------------------------------

void statResultsCtr::setEvInfo(const QString &evName, const QString &evID)
{
    stats_curEvName = evName;
    stats_curEvID = evID;
    reinit();
}

void statResultsCtr::reinit()
{
    // The old rows go whatever the chooser shows.
    statResultsLB_->deleteAllRows();
    ResultsLists::showUnsorted(statResultsLB_);
    // When the index is already 0 no change signal fires, so the button is disabled explicitly
    // below in either case.
    if (selectStatPop_->currentIndex() != 0)
        selectStatPop_->setCurrentIndex(0);   // runs the change: nothing to compute, List Actions off
    printStatsBtrn_->setEnabled(false);
}

// ---- computing ------------------------------------------------------------------------------------

void statResultsCtr::selectStatPop_Change()
{
    beginStatResults();
    // The button follows the chooser: off for index 0, on for any statistic.
    printStatsBtrn_->setEnabled(selectStatPop_->currentIndex() > 0);
}

void statResultsCtr::useNetCheck_MouseUp()
{
    // Toggling net with an empty list computes nothing; a "No Skins" notice counts as a row, so it
    // is recomputed.
    if (statResultsLB_->rowCount() > 0)
        beginStatResults();
}

void statResultsCtr::beginStatResults()
{
    // The chooser index is matched against EventStats's constants, so the order of statNames() and
    // those constants go together.
    const int stat = selectStatPop_->currentIndex();
    QStringList entries;
    switch (stat) {
    case EventStats::LowScore:
        entries = findScores();
        break;
    case EventStats::LowFront9:
        // Holes are counted from 0 and the range is inclusive: 0 to 8 is the front nine, 9 to 17
        // the back.
        entries = findScoresByRange(0, 8);
        break;
    case EventStats::LowBack9:
        entries = findScoresByRange(9, 17);
        break;
    case EventStats::LowPar3:
        entries = findScoresByPar(3);
        break;
    case EventStats::LowPar4:
        entries = findScoresByPar(4);
        break;
    case EventStats::LowPar5:
        entries = findScoresByPar(5);
        break;
    case EventStats::Skins:
        entries = findSkins();
        break;
    case EventStats::Stableford:
        entries = findStablefordPts();
        break;
    // Index 0 or an unknown index gives no entries, so the list is just cleared.
    default:
        break;
    }

    statResultsLB_->deleteAllRows();
    for (const QString &e : entries) {
        // "42,71,3" becomes a row with golfer 42's name, "71" and "3", tagged "42".
        const QStringList f = e.split(u',');
        if (f.size() < 3) {
            // "No Skins": a notice in the list, not a golfer.
            statResultsLB_->addRow(QStringList{e, QString(), QString()});
            continue;
        }
        const int row = statResultsLB_->addRow(
            QStringList{DBCtrl::getPlayersSCName(f.at(0)), f.at(1), f.at(2)});
        statResultsLB_->setRowTag(row, f.at(0));
    }
    if (EventStats::isSorted(stat))
        ResultsLists::sortBy(statResultsLB_, 1, Qt::AscendingOrder);
    else
        ResultsLists::showUnsorted(statResultsLB_);
}

QList<EventStats::Card> statResultsCtr::eventCards() const
{
    bool ok = false;
    // An event id that is not a whole number gives no cards.
    const qint64 eventID = stats_curEvID.trimmed().toLongLong(&ok);
    if (!ok)
        return {};
    // The check box's value goes to makeCards at the time of each call, so every run uses the
    // current gross or net choice.
    return EventStats::makeCards(ScoreStore::league().byEvent(eventID), useNetCheck_->value);
}

EventStats::ParsOf statResultsCtr::parsOf() const
{
    // The pars of each golfer's preferred tee with pars on the event's course, looked up once per
    // golfer.
    const std::shared_ptr<const myCourse> course = course_;
    // Each parsOf call makes a new cache shared by copies of the returned function, so pars are
    // looked up again on every statistic run but only once per golfer within it.
    auto cache = std::make_shared<QHash<qint64, QList<int>>>();
    return [course, cache](qint64 golferID) -> QList<int> {
        // Without a course every golfer gets an empty par list.
        if (!course)
            return {};
        auto it = cache->constFind(golferID);
        if (it != cache->constEnd())
            return *it;
        const QList<int> pars = EventStats::parsOfTee(
            course->teePars, DBCtrl::getPlayersTeeWithPars(QString::number(golferID), course->teePars));
        cache->insert(golferID, pars);
        return pars;
    };
}

QStringList statResultsCtr::findScores() { return EventStats::findScores(eventCards()); }

QStringList statResultsCtr::findScoresByRange(int first, int last)
{
    return EventStats::findScoresByRange(eventCards(), first, last);
}

QStringList statResultsCtr::findScoresByPar(int par)
{
    return EventStats::findScoresByPar(eventCards(), par, parsOf());
}

QStringList statResultsCtr::findSkins() { return EventStats::findSkins(eventCards()); }

QStringList statResultsCtr::findStablefordPts()
{
    // The organiser confirms (or changes) the points scale before every Stableford result.
    getSBFPointsScrn dialog;
    // The dialog stores its scale into the preferences on every way out, so the scale is read only
    // after exec returns.
    Modal::exec(&dialog);
    // Without preferences an empty scale is passed on.
    const QString scale = Globals2::gPrefs ? Globals2::gPrefs->prStablefordScale : QString();
    return EventStats::findStablefordPts(eventCards(), scale, parsOf());
}

// ---- List Actions ---------------------------------------------------------------------------------

void statResultsCtr::PrintStatsBtrn_Action(int value)
{
    // The text file is named after the event and the web page after the statistic being shown.
    ResultsLists::runListAction(statResultsLB_, value, stats_curEvName, stats_curEvName + QStringLiteral(".txt"),
                                selectStatPop_->currentText() + QStringLiteral(".html"));
}
