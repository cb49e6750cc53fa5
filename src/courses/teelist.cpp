/*
 * Shows one tee slot per row in a fixed five-column table and turns the user's gestures into the
 * list's signals. A nested delegate paints each row's colour strip from swatches_ and passes Tab
 * typed in a cell editor to the list. Changes made by code raise no signal: byCode_ is set around
 * them, or a signal blocker while a row is built, so itemChangedByUser reports only the user's
 * edits. Tab handling spans editorTab, event() and colorCellFromTab_: a Tab that leaves the cursor
 * on Color is remembered, so the next Tab is reported as well.
 */
#include "courses/teelist.h"

#include "app/globals2.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

// Paints the tee's colour swatch in the Color column and routes Tab typed into a cell
// editor to the list.
class teePosListBox::CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(teePosListBox *list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // Only rows 0 to 4 have a swatch, since swatches_ holds five colours; other columns and
        // rows keep the default painting.
        if (index.column() != teePosListBox::ColorCol || index.row() < 0 || index.row() > 4)
            return;
        const QColor c = list_->swatch(index.row());
        if (!c.isValid())
            return;
        // A 32-pixel strip at the cell's left edge, drawn over the default painting, so the row's
        // selection highlight shows to the right of it.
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
            // textEdited fires only for typing, not for setText, and the connection's context is
            // the editor, so it ends when the editor closes; row and column are the ones captured
            // when the editor was made.
            QObject::connect(line, &QLineEdit::textEdited, line,
                             [list, row, column] { emit list->cellTyped(row, column); });
        }
        return editor;
    }

protected:
    // The delegate filters its editors' events, so Tab reaches this filter before the default
    // handling, which would commit the text and move to the next cell itself.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *editor = qobject_cast<QWidget *>(object);
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (editor && key == Qt::Key_Tab) {
                list_->editorTab(editor);
                // Returning true consumes the key, so only editorTab decides where the editing
                // goes next.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    teePosListBox *list_;
};

teePosListBox::teePosListBox(QWidget *parent) : QTableWidget(parent)
{
    setColumnCount(5);
    setHorizontalHeaderLabels({QStringLiteral("Tee"), QStringLiteral("Available?"),
                               QStringLiteral("Color"), QStringLiteral("Rating"),
                               QStringLiteral("Slope")});
    // Fixed widths summing to 630 pixels; the horizontal scroll bar is off, so the table's width
    // must fit them.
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
    // Tab is not used to move between cells; moving through a row is left to whoever handles
    // cellTab.
    setTabKeyNavigation(false);
    setSortingEnabled(false);
    setDragEnabled(false);
    setGridStyle(Qt::DotLine);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(new CellDelegate(this));
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) { itemChangedByUser(item); });
    // A click anywhere in the Available cell ticks or unticks the box, not only on the box.
    connect(this, &QTableWidget::cellPressed, this, [this](int row, int column) {
        // Records the box's state at mouse-down (0 or 1), or -1 for any other column.
        pressedTick_ = column == AvailCol ? int(isTicked(row)) : -1;
    });
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // If the release landed on the box itself, the box has already flipped and the states
        // differ, so nothing more happens. A release elsewhere in the cell finds the state
        // unchanged and flips it here. This setCheckState runs with byCode_ off, so it raises
        // tickToggled as a user tick.
        if (column == AvailCol && pressedTick_ >= 0 && isTicked(row) == bool(pressedTick_)) {
            if (QTableWidgetItem *it = item(row, AvailCol))
                it->setCheckState(isTicked(row) ? Qt::Unchecked : Qt::Checked);
        }
        pressedTick_ = -1;
    });
}

void teePosListBox::itemChangedByUser(QTableWidgetItem *item)
{
    // Set while code changes items, so setTicked, setCellText and setSwatch raise no signals of
    // their own.
    if (byCode_)
        return;
    // The Tee and Color columns report nothing: the user cannot edit them.
    if (item->column() == AvailCol)
        emit tickToggled(item->row(), item->checkState() == Qt::Checked);
    else if (item->column() == RatingCol || item->column() == SlopeCol)
        emit cellTextChanged(item->row(), item->column(), item->text());
}

void teePosListBox::setSwatch(int row, const QColor &color)
{
    // Rows beyond the five swatch slots are ignored.
    if (row < 0 || row >= int(swatches_.size()))
        return;
    swatches_[size_t(row)] = color;
    // The cell shows the colour only; assistive technology reads its name.
    if (QTableWidgetItem *it = item(row, ColorCol)) {
        // setData raises itemChanged, so the flag is set around it; the previous value is
        // restored, not cleared, so a call made while byCode_ is already set leaves it set.
        const bool wasByCode = byCode_;
        byCode_ = true;
        it->setData(Qt::AccessibleTextRole, colorName(color));
        byCode_ = wasByCode;
    }
    // The swatch is not item data, so the view is told to repaint.
    viewport()->update();
}

QString teePosListBox::colorName(const QColor &color)
{
    if (!color.isValid())
        return QStringLiteral("No color");
    const qsizetype named = Globals2::gColorList.indexOf(color);
    // The index is checked against gColorDesc too, so a colour listed without a description falls
    // back to its hex form.
    if (named >= 0 && named < Globals2::gColorDesc.size())
        return Globals2::gColorDesc.at(named);
    return color.name(QColor::HexRgb);
}

QColor teePosListBox::swatch(int row) const
{
    return row >= 0 && row < int(swatches_.size()) ? swatches_[size_t(row)] : QColor();
}

bool teePosListBox::isTicked(int row) const
{
    const QTableWidgetItem *it = item(row, AvailCol);
    return it && it->checkState() == Qt::Checked;
}

void teePosListBox::setTicked(int row, bool ticked)
{
    // Same save-and-restore of byCode_ as in setSwatch; a row without an item is left alone.
    const bool wasByCode = byCode_;
    byCode_ = true;
    if (QTableWidgetItem *it = item(row, AvailCol))
        it->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    byCode_ = wasByCode;
}

QString teePosListBox::cellText(int row, int column) const
{
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

void teePosListBox::setCellText(int row, int column, const QString &text)
{
    const bool wasByCode = byCode_;
    byCode_ = true;
    if (QTableWidgetItem *it = item(row, column))
        it->setText(text);
    byCode_ = wasByCode;
}

void teePosListBox::appendTeeRow(const QString &name)
{
    // Building a row is no edit: its items raise no change.
    const QSignalBlocker quiet(this);
    // New rows go at the end, so row r is tee slot r only when rows are appended in slot order.
    const int row = rowCount();
    insertRow(row);
    // Tee and Color are not editable; Available is a check box starting unticked; Rating and Slope
    // take typed text.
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
    // Any explicit move cancels a pending Tab from Slope.
    colorCellFromTab_ = false;
    // Only Color, Rating and Slope can be opened; Tee and Available, or a row that does not exist,
    // are ignored.
    if (row < 0 || row >= rowCount() || column < ColorCol || column > SlopeCol)
        return;
    setCurrentCell(row, column);
    setFocus(Qt::OtherFocusReason);
    // Color gets no editor: its colour comes from the picker, which Space, Return or a click asks
    // for.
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
    // Writing the text into the item raises itemChanged, which reports cellTextChanged unless
    // byCode_ is set.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

std::optional<teePosListBox::OpenCell> teePosListBox::openCell() const
{
    if (state() != QAbstractItemView::EditingState)
        return std::nullopt;
    const QModelIndex index = currentIndex();
    // An editor that is not a line edit, or a cell outside Rating and Slope, counts as no open
    // cell.
    auto *line = qobject_cast<QLineEdit *>(indexWidget(index));
    if (!line || (index.column() != RatingCol && index.column() != SlopeCol))
        return std::nullopt;
    return OpenCell{index.row(), index.column(), line->text()};
}

void teePosListBox::editorTab(QWidget *editor)
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    // The cell keeps what was typed before the editing moves on.
    auto *delegate = static_cast<CellDelegate *>(itemDelegate());
    // Emitted through the delegate, whose signals the view handles as it handles an editor's own
    // commit and close, so the item takes the text before cellTab is reported.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    emit cellTab(index.row(), index.column());
    // If the cellTab handler moved the cursor onto Color (for example after a Tab from Slope), the
    // next Tab is taken in event().
    if (currentColumn() == ColorCol)
        colorCellFromTab_ = true;
}

bool teePosListBox::event(QEvent *e)
{
    // Tab from Slope leaves the cursor on Color; the next Tab goes on to Rating, so Tab cycles
    // through the row's Color, Rating and Slope cells.
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Caught here rather than in keyPressEvent, because the base event() uses Tab to move
        // focus before keyPressEvent sees it.
        if (k->key() == Qt::Key_Tab && colorCellFromTab_ && currentColumn() == ColorCol
            && state() != QAbstractItemView::EditingState) {
            emit cellTab(currentRow(), ColorCol);
            return true;
        }
        // Any other key, or a mouse press, ends the pending Tab from Slope.
        if (k->key() != Qt::Key_Tab)
            colorCellFromTab_ = false;
    } else if (e->type() == QEvent::MouseButtonPress) {
        colorCellFromTab_ = false;
    }
    return QTableWidget::event(e);
}

void teePosListBox::keyPressEvent(QKeyEvent *e)
{
    const bool pressKey = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // KeypadModifier is masked off so the keypad's Enter counts; any other modifier, an open
    // editor, or a cursor off Color leaves the key to the table.
    if (pressKey && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && state() != QAbstractItemView::EditingState && currentColumn() == ColorCol && currentRow() >= 0) {
        e->accept();
        emit colorCellPressed(currentRow());
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void teePosListBox::focusOutEvent(QFocusEvent *e)
{
    // While editing, focus goes to the cell's editor, so the pending Tab is kept then.
    if (state() != QAbstractItemView::EditingState)
        colorCellFromTab_ = false;
    QTableWidget::focusOutEvent(e);
}

