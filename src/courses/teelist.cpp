#include "courses/teelist.h"

#include "courses/courseinfoctr.h"
#include "courses/mycourse.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

// Paints the tee's colour swatch in the Color column and routes Tab typed into a cell
// editor to the list.
class teeCellDelegate : public QStyledItemDelegate
{
public:
    explicit teeCellDelegate(teePosListBox *list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (index.column() != teePosListBox::ColorCol || index.row() < 0 || index.row() > 4)
            return;
        const QColor c = myCourse::colorSlotToColor(list_->owner()->teeColorSlot(index.row()));
        if (!c.isValid())
            return;
        painter->fillRect(QRect(option.rect.left(), option.rect.top(), 32, option.rect.height()), c);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Every typed character is an edit of the form, not only the finished cell.
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            teePosListBox *list = list_;
            const int row = index.row();
            const int column = index.column();
            QObject::connect(line, &QLineEdit::textEdited, line,
                             [list, row, column] { list->editorTyped(row, column); });
        }
        return editor;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *editor = qobject_cast<QWidget *>(object);
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (editor && key == Qt::Key_Tab && list_->editorKey(editor))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    teePosListBox *list_;
};

teePosListBox::teePosListBox(CourseInfoCtr *owner) : QTableWidget(owner), owner_(owner)
{
    setColumnCount(5);
    setHorizontalHeaderLabels({QStringLiteral("Tee"), QStringLiteral("Available?"),
                               QStringLiteral("Color"), QStringLiteral("Rating"),
                               QStringLiteral("Slope")});
    const int widths[5] = {160, 120, 120, 115, 115};
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);   // the rows stay in slot order
    horizontalHeader()->setHighlightSections(false);
    for (int c = 0; c < 5; ++c)
        setColumnWidth(c, widths[c]);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(20);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on Rating or Slope opens the cell at once (the editor's click handler does it).
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setSortingEnabled(false);
    setDragEnabled(false);
    setGridStyle(Qt::DotLine);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(new teeCellDelegate(this));
}

bool teePosListBox::isTicked(int row) const
{
    const QTableWidgetItem *it = item(row, AvailCol);
    return it && it->checkState() == Qt::Checked;
}

void teePosListBox::setTicked(int row, bool ticked)
{
    if (QTableWidgetItem *it = item(row, AvailCol))
        it->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

QString teePosListBox::cellText(int row, int column) const
{
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

void teePosListBox::setCellText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *it = item(row, column))
        it->setText(text);
}

void teePosListBox::appendTeeRow(const QString &name)
{
    // Building a row is no edit: its items raise no change.
    const QSignalBlocker quiet(this);
    const int row = rowCount();
    insertRow(row);
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    auto *tee = new QTableWidgetItem(name);
    tee->setFlags(base);
    auto *avail = new QTableWidgetItem;
    avail->setFlags(base | Qt::ItemIsUserCheckable);
    avail->setCheckState(Qt::Unchecked);
    auto *color = new QTableWidgetItem;
    color->setFlags(base);
    auto *rating = new QTableWidgetItem;
    rating->setFlags(base | Qt::ItemIsEditable);
    auto *slope = new QTableWidgetItem;
    slope->setFlags(base | Qt::ItemIsEditable);
    setItem(row, TeeCol, tee);
    setItem(row, AvailCol, avail);
    setItem(row, ColorCol, color);
    setItem(row, RatingCol, rating);
    setItem(row, SlopeCol, slope);
}

void teePosListBox::editCell(int row, int column)
{
    colorCellFromTab_ = false;
    if (row < 0 || row >= rowCount() || column < ColorCol || column > SlopeCol)
        return;
    setCurrentCell(row, column);
    setFocus(Qt::OtherFocusReason);
    if (column != ColorCol)
        editItem(item(row, column));
}

void teePosListBox::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget *editor = indexWidget(currentIndex());
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void teePosListBox::editorTyped(int row, int column)
{
    owner_->teePosList_CellEdited(row, column);
}

bool teePosListBox::editorKey(QWidget *editor)
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return false;
    const QString text(QChar(9));
    // The cell keeps what was typed before the editing moves on.
    auto *delegate = static_cast<teeCellDelegate *>(itemDelegate());
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    const bool consumed = owner_->teePosList_CellKeyDown(index.row(), index.column(), text);
    if (consumed && currentColumn() == ColorCol)
        colorCellFromTab_ = true;
    return consumed;
}

bool teePosListBox::event(QEvent *e)
{
    // Tab from Slope leaves the cursor on Color; the next Tab goes on to Rating, so Tab cycles
    // through the row's Color, Rating and Slope cells.
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Tab && colorCellFromTab_ && currentColumn() == ColorCol
            && state() != QAbstractItemView::EditingState) {
            if (owner_->teePosList_CellKeyDown(currentRow(), ColorCol, QString(QChar(9))))
                return true;
        }
        if (k->key() != Qt::Key_Tab)
            colorCellFromTab_ = false;
    } else if (e->type() == QEvent::MouseButtonPress) {
        colorCellFromTab_ = false;
    }
    return QTableWidget::event(e);
}

void teePosListBox::focusOutEvent(QFocusEvent *e)
{
    if (state() != QAbstractItemView::EditingState)
        colorCellFromTab_ = false;
    QTableWidget::focusOutEvent(e);
}

// ================================================================================================
// The editor's handlers of the tee list and of its two buttons
// ================================================================================================

#include "app/globals2gui.h"
#include "app/modal.h"
#include "courses/selectcolorscrn.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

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
    if (whichTee >= 0 && teePosList_->isTicked(whichTee)) {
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
    if (prohibitChange || row < 0 || row > 4)
        return false;
    switch (column) {
    case teePosListBox::AvailCol:
        // A click anywhere in the cell ticks or unticks the box; the box itself toggles on its own.
        if (pressedTick >= 0 && teePosList_->isTicked(row) == bool(pressedTick))
            teePosList_->setTicked(row, !teePosList_->isTicked(row));
        pressedTick = -1;
        break;
    case teePosListBox::ColorCol: {
        const QVariant picked = SelectColorScrn::instance()->getSelColor();
        if (picked.isNull())
            break;   // the system colour picker was cancelled: the tee keeps its colour
        setTeeColor(row, picked);
        teePosList_->viewport()->update();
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

void CourseInfoCtr::teePosList_CheckChanged(int row, bool ticked)
{
    if (prohibitChange || row < 0 || row > 4)
        return;
    // Ticking a box selects its row; the grid follows the state the box has taken.
    if (teePosList_->currentRow() != row || teePosList_->selectedItems().isEmpty())
        teePosList_->setCurrentCell(row, teePosListBox::AvailCol);
    whichTee = row;
    if (ticked) {
        selWarnLbl_->hide();
        setVisibles(true);
        loadTeeVals();
    } else {
        selWarnLbl_->show();
        setVisibles(false);
    }
    raiseDataChged();
}

void CourseInfoCtr::teePosList_CellEdited(int row, int column)
{
    if (prohibitChange || row < 0 || row > 4)
        return;
    if (column == teePosListBox::RatingCol || column == teePosListBox::SlopeCol)
        raiseDataChged();
}

bool CourseInfoCtr::teePosList_CellKeyDown(int row, int column, const QString &key)
{
    if (key != QString(QChar(9)))
        return false;
    // Tab cycles Color, Rating, Slope within the row.
    teePosList_->editCell(row, column < teePosListBox::SlopeCol ? column + 1 : teePosListBox::ColorCol);
    return true;
}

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
    if (duplChoice < 0 || duplChoice > 4 || whichTee < 0)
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
    if (whichTee < 0 || source < 0 || source > 4)
        return;
    pars[whichTee].setAllVals(pars[source].getAllValsAsArray());
    ranks[whichTee].setAllVals(ranks[source].getAllValsAsArray());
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
        QStringLiteral("Totals will be erased only for the selected tee."));
    if (answer != 0)
        return;
    pars[whichTee].clearVals();
    ranks[whichTee].clearVals();
    loadTeeVals();
    // The list is changed by code here: its own handlers stay quiet.
    const bool muted = prohibitChange;
    prohibitChange = true;
    teePosList_->setTicked(whichTee, false);
    teePosList_->setCellText(whichTee, teePosListBox::ColorCol, QString());
    teePosList_->setCellText(whichTee, teePosListBox::RatingCol, QString());
    teePosList_->setCellText(whichTee, teePosListBox::SlopeCol, QString());
    prohibitChange = muted;
    if (isStoredCourse())
        updateCourse();
    raiseDataChged();
}
