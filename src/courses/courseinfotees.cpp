// The course editor's handlers of its tee list, its hole grid and the Duplicate and Clear Tee
// buttons. The tees themselves are CourseTees; the list and the grid only show them.

#include "courses/courseinfoctr.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "courses/mycourse.h"
#include "courses/selectcolorscrn.h"
#include "courses/teelist.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

// ================================================================================================
// The hole grid
// ================================================================================================

void CourseInfoCtr::grid_ParChanged(int hole, const QString &text)
{
    if (whichTee >= 0)
        tees_.tee(whichTee).pars.setMyVal(hole, text);
}

void CourseInfoCtr::grid_RankChanged(int hole, const QString &text)
{
    if (whichTee >= 0)
        tees_.tee(whichTee).ranks.setMyVal(hole, text);
}

void CourseInfoCtr::setVisibles(bool visible)
{
    grid_->setGridVisible(visible);
    Label17->setVisible(visible);
    clearBtn_->setVisible(visible);
    duplBtn_->setVisible(visible);
}

void CourseInfoCtr::loadTeeVals()
{
    if (whichTee < 0)
        return;
    grid_->showTee(tees_.tee(whichTee).pars, tees_.tee(whichTee).ranks);
}

// ================================================================================================
// The tee list
// ================================================================================================

void CourseInfoCtr::teePosList_Open()
{
    addTeeLBRows();
}

void CourseInfoCtr::addTeeLBRows()
{
    for (const QString &name : teeNames())
        teePosList_->appendTeeRow(name);
}

void CourseInfoCtr::teePosList_Change()
{
    if (prohibitChange)
        return;
    const QList<QTableWidgetItem *> sel = teePosList_->selectedItems();
    whichTee = sel.isEmpty() ? -1 : sel.first()->row();
    showChosenTee(whichTee >= 0 && tees_.tee(whichTee).ticked);
}

void CourseInfoCtr::showChosenTee(bool ticked)
{
    if (ticked) {
        selWarnLbl_->hide();
        setVisibles(true);
        loadTeeVals();
    } else {
        selWarnLbl_->show();
        setVisibles(false);
    }
}

bool CourseInfoCtr::teePosList_CellClick(int row, int column)
{
    if (prohibitChange || row < 0 || row >= CourseTees::kTees)
        return false;
    switch (column) {
    case teePosListBox::ColorCol: {
        const QVariant picked = SelectColorScrn::instance()->getSelColor();
        if (picked.isNull())
            break;   // closed without a choice: the tee keeps its colour
        setTeeColor(row, picked);
        teePosList_->editCell(row, teePosListBox::RatingCol);
        raiseDataChged();
        break;
    }
    case teePosListBox::RatingCol:
    case teePosListBox::SlopeCol:
        teePosList_->editCell(row, column);
        break;
    default:
        break;
    }
    return false;
}

void CourseInfoCtr::teePosList_TickToggled(int row, bool ticked)
{
    if (row < 0 || row >= CourseTees::kTees)
        return;
    if (prohibitChange) {
        showTeeRow(row);   // the list follows the tees, not the other way round
        return;
    }
    tees_.tee(row).ticked = ticked;
    // Ticking a box selects its row; the grid follows the state the box has taken.
    if (teePosList_->currentRow() != row || teePosList_->selectedItems().isEmpty())
        teePosList_->setCurrentCell(row, teePosListBox::AvailCol);
    whichTee = row;
    showChosenTee(ticked);
    raiseDataChged();
}

void CourseInfoCtr::teePosList_CellTextChanged(int row, int column, const QString &text)
{
    if (row < 0 || row >= CourseTees::kTees)
        return;
    CourseTees::Tee &t = tees_.tee(row);
    if (column == teePosListBox::RatingCol)
        t.rating = text;
    else if (column == teePosListBox::SlopeCol)
        t.slope = text;
    else
        return;
    if (!prohibitChange)
        raiseDataChged();
}

void CourseInfoCtr::teePosList_CellTyped(int row, int column)
{
    if (prohibitChange || row < 0 || row >= CourseTees::kTees)
        return;
    if (column == teePosListBox::RatingCol || column == teePosListBox::SlopeCol)
        raiseDataChged();
}

void CourseInfoCtr::teePosList_CellTab(int row, int column)
{
    // Tab cycles Color, Rating, Slope within the row.
    teePosList_->editCell(row, column < teePosListBox::SlopeCol ? column + 1 : teePosListBox::ColorCol);
}

// ================================================================================================
// Duplicate and Clear Tee
// ================================================================================================

void CourseInfoCtr::duplBtn_Open()
{
    QMenu *menu = duplBtn_->menu();
    const QStringList &names = teeNames();
    for (int i = 0; i < names.size(); ++i)
        menu->addAction(names.at(i))->setData(i);
}

void CourseInfoCtr::duplBtn_MouseDown()
{
    duplChoice = -1;
}

void CourseInfoCtr::duplBtn_Action(int chosen)
{
    duplChoice = chosen;
    if (duplChoice < 0 || duplChoice >= CourseTees::kTees || whichTee < 0)
        return;
    if (duplChoice == whichTee) {
        QApplication::beep();
        Modal::message(QStringLiteral("Please select a different tee to duplicate"), this);
        return;
    }
    duplTeeValues(duplChoice);
    raiseDataChged();
}

void CourseInfoCtr::duplTeeValues(int source)
{
    if (whichTee < 0 || source < 0 || source >= CourseTees::kTees)
        return;
    tees_.duplicate(source, whichTee);
    loadTeeVals();
    if (isStoredCourse())
        updateCourse();
}

void CourseInfoCtr::clearBtn_Action()
{
    if (whichTee < 0)
        return;
    const int answer = Globals2::gShowMsgDlog(
        QStringLiteral("Clear"), QStringLiteral("Cancel"), false,
        QStringLiteral("Are you sure you want to clear all of the pars and ranks for the selected tee?"),
        QStringLiteral("Totals will be erased only for the selected tee."),
            Modal::kCancelButton);
    if (answer != 0)
        return;
    const int tee = whichTee;
    tees_.clearTee(tee);
    loadTeeVals();
    // The list is changed by code here: its own handlers stay quiet.
    const bool muted = prohibitChange;
    prohibitChange = true;
    showTeeRow(tee);
    teePosList_->setCellText(tee, teePosListBox::ColorCol, QString());
    prohibitChange = muted;
    // A stored course is written at once. When that is refused (the course would be left without
    // a usable tee, say) the tee is not cleared in the database, so it is not cleared on screen
    // either: it shows what is stored again.
    if (isStoredCourse() && !updateCourse())
        showStoredTee(tee);
    raiseDataChged();
}
