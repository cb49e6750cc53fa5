/*
 * Builds the score card's two table views and routes their editing through the card's hooks.
 * setUpTable gives both the same fixed layout with a short heading row. ScoreGrid installs
 * ScoreGridDelegate, whose createEditor registers each new line edit through editorOpened, whose
 * key filter offers every key to onCellKeyDown before the view acts, and whose destroyEditor
 * reports the close through editorClosed. The grid keeps the one open editor in editor_ with its
 * row and column, and editCell, Tab navigation (moveCursor, nextTypable, closeEditor) and
 * focusInEvent all work from it. Typed text reaches the cell's item at each edit through
 * editorTextEdited, not only when the editor closes.
 */
#include "scorecard/scoregrid.h"

#include "app/globals2gui.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace {

// Solid lines between columns, dotted lines between rows.
void drawCellLines(QPainter *painter, const QRect &rect)
{
    // save and restore leave the painter's pen as it was for whatever the caller paints next in
    // the same pass.
    painter->save();
    // Each cell draws only its right and bottom edges, so two neighbouring cells never draw the
    // same line; the Box frame gives the outer edges.
    painter->setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1, Qt::SolidLine));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1, Qt::DotLine));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

// A heading row of the card's own height (the style's would be taller and push the last row out).
class CardHeader : public QHeaderView
{
public:
    explicit CardHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}
    // Keeps the base width but forces the height to kHeadingHeight (16).
    QSize sizeHint() const override { return {QHeaderView::sizeHint().width(), ScoreGrid::kHeadingHeight}; }
};

void setUpTable(QTableWidget *t, const QStringList &headings, const QList<int> &widths)
{
    // The header is installed before the columns and labels are set, so the labels land on
    // CardHeader.
    t->setHorizontalHeader(new CardHeader(t));
    t->setColumnCount(int(headings.size()));
    t->setHorizontalHeaderLabels(headings);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at kRowHeight (24); the minimum is set to the same value so no row can be
    // drawn shorter.
    t->verticalHeader()->setDefaultSectionSize(ScoreGrid::kRowHeight);
    t->verticalHeader()->setMinimumSectionSize(ScoreGrid::kRowHeight);
    QHeaderView *h = t->horizontalHeader();
    h->setFixedHeight(ScoreGrid::kHeadingHeight);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setSectionsClickable(false);
    h->setSectionsMovable(false);
    h->setHighlightSections(false);
    h->setMinimumSectionSize(8);
    QFont hf = h->font();
    // The heading text is 0.85 of the view's font, e.g. 10 points becomes 8.5, to fit the 16-pixel
    // heading.
    hf.setPointSizeF(hf.pointSizeF() * 0.85);
    h->setFont(hf);
    // Widths apply in column order; columns past the end of the list keep their default width.
    for (int c = 0; c < widths.size(); ++c)
        t->setColumnWidth(c, widths.at(c));
    t->setShowGrid(false);
    t->setSortingEnabled(false);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setFrameShape(QFrame::Box);
    t->setFrameShadow(QFrame::Plain);
    t->setLineWidth(1);
    t->setWordWrap(false);
    t->setTextElideMode(Qt::ElideNone);
    t->setAutoScroll(false);
}

} // namespace

// The editor of a grid cell: a line edit that takes digits and "." only and passes every key
// through the card's filter before the view's own key handling (Tab, Return, Escape) sees it.
class ScoreGridDelegate : public QStyledItemDelegate
{
public:
    explicit ScoreGridDelegate(ScoreGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("cellEditor"));
        editor->setFrame(false);
        editor->setAlignment(Qt::AlignCenter);
        editor->setContextMenuPolicy(Qt::NoContextMenu);   // no pasting of other text
        // Read-only is fixed when the editor is made, so setCellsReadOnly affects only cells
        // opened later.
        editor->setReadOnly(grid_->cellsReadOnly());
        // The pattern allows any run of digits and dots, including the empty text.
        editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), editor));
        const int row = index.row(), col = index.column();
        // row and col are captured once: an editor always writes back to the cell it was opened
        // on.
        QObject::connect(editor, &QLineEdit::textEdited, grid_,
                         [this, row, col](const QString &text) { grid_->editorTextEdited(row, col, text); });
        // The editor is registered before it is returned, so openEditor() already points at it
        // when its first key reaches eventFilter.
        grid_->editorOpened(editor, row, col);
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *le = static_cast<QLineEdit *>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // Writing the item on each edit makes the view push the same text back here; skipping
        // equal text keeps the cursor and selection where the user left them.
        if (le->text() != text)
            le->setText(text);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const QString text = static_cast<QLineEdit *>(editor)->text();
        // The item already holds the text from each edit, so usually nothing is written and no
        // extra change is signalled on close.
        if (model->data(index, Qt::EditRole).toString() != text)
            model->setData(index, text, Qt::EditRole);
    }

    void destroyEditor(QWidget *editor, const QModelIndex &index) const override
    {
        auto *le = static_cast<QLineEdit *>(editor);
        // The base call schedules the editor's deletion; the pointer is still valid to compare in
        // editorClosed, which clears the grid's registration and tells the card.
        QStyledItemDelegate::destroyEditor(editor, index);
        grid_->editorClosed(le, index.row(), index.column());
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (grid_->cellBackground) {
            const QColor fill = grid_->cellBackground(index.row(), index.column());
            if (fill.isValid())
                painter->fillRect(option.rect, fill);
        }
        QStyleOptionViewItem opt = option;
        // Focus and selection states are dropped so the current cell looks like any other; the
        // hook's fill stays visible.
        opt.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        QStyledItemDelegate::paint(painter, opt, index);
        drawCellLines(painter, option.rect);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // Only keys aimed at the registered open editor are offered to the card; everything else
        // takes the normal path.
        if (event->type() == QEvent::KeyPress && grid_->onCellKeyDown && object == grid_->openEditor()) {
            auto *ke = static_cast<QKeyEvent *>(event);
            // A lone Shift, Ctrl or Alt press is never offered to the card, so it cannot be
            // refused on its own.
            if (Globals2::gIsModifierOnly(ke))
                return false;
            // Shortcuts (Ctrl+V and the like) give no key text and are refused with the rest.
            const QString key = Globals2::gIsShortcut(ke) ? QString() : Globals2::gKeyText(ke);
            // True swallows the key, so neither the line edit nor the view's Tab, Return and
            // Escape handling sees it.
            if (grid_->onCellKeyDown(grid_->editRow(), grid_->editColumn(), key)) {
                ke->accept();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    ScoreGrid *grid_;
};

// ---- ScoreGrid ---------------------------------------------------------------------------------

ScoreGrid::ScoreGrid(const QStringList &headings, const QList<int> &widths, int rows, QWidget *parent)
    : QTableWidget(parent)
{
    setUpTable(this, headings, widths);
    setItemDelegate(new ScoreGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // No built-in trigger opens a cell: cells open only through editCell, Tab and focusInEvent.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(true);
    // A click never takes the focus by itself: a refused click (a cell that may not be edited)
    // must leave the open editor and its text as they are; an accepted one opens its own editor.
    setFocusPolicy(Qt::TabFocus);
    setRowCount(rows);
    // Gives every cell an item, so cell() and setCell find one from the start.
    clearCells();
}

void ScoreGrid::clearCells()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            // setItem replaces and deletes the previous item, so calling this again empties every
            // cell.
            auto *it = new QTableWidgetItem;
            it->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, it);
        }
}

QString ScoreGrid::cell(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->text() : QString();
}

void ScoreGrid::setCell(int row, int col, const QString &text)
{
    QTableWidgetItem *it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        it->setTextAlignment(Qt::AlignCenter);
        setItem(row, col, it);
    }
    // Equal text is not set again, so rewriting a cell signals no change and leaves an open editor
    // alone.
    if (it->text() != text)
        it->setText(text);
}

QStringList ScoreGrid::rowCells(int row) const
{
    QStringList out;
    out.reserve(columnCount());
    for (int c = 0; c < columnCount(); ++c)
        out << cell(row, c);
    return out;
}

void ScoreGrid::editCell(int row, int col)
{
    const QModelIndex index = model()->index(row, col);
    if (!index.isValid())
        return;
    if (editor_ && (editRow_ != row || editCol_ != col)) {
        // Closing the open cell first: the view opens one cell at a time.
        QLineEdit *open = editor_.data();
        // The other cell's text is committed before it closes, so nothing typed there is lost.
        commitData(open);
        closeEditor(open, QAbstractItemDelegate::NoHint);
    }
    setCurrentIndex(index);
    // If the same cell is already open it stays open and only its text is reselected; if edit is
    // refused editor_ stays null and nothing is selected.
    if (!editor_)
        edit(index);
    if (editor_)
        editor_->selectAll();
}

bool ScoreGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Every path that opens a cell, the base Tab handling included, passes through this check.
    if (index.isValid() && cellEditable && !cellEditable(index.row(), index.column()))
        return false;
    return QTableWidget::edit(index, trigger, event);
}

QModelIndex ScoreGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Only Tab and Shift+Tab use nextTypable; arrow keys and other moves keep the base behaviour.
    if (action != MoveNext && action != MovePrevious)
        return QTableWidget::moveCursor(action, modifiers);
    const QModelIndex from = currentIndex();
    if (!from.isValid())
        return QTableWidget::moveCursor(action, modifiers);
    return nextTypable(from.row(), from.column(), action == MoveNext);
}

QModelIndex ScoreGrid::nextTypable(int row, int col, bool forward) const
{
    // Row by row, left to right (or back): the first cell after (row, col) that takes typing.
    // There is no going round from the last cell to the first: past the end the focus leaves.
    const int columns = columnCount();
    const int cells = rowCount() * columns;
    const int step = forward ? 1 : -1;
    // Cells are numbered row * columns + col; with 22 columns, forward from (0, 21) gives place
    // 22, which is row 1, column 0. Starting at (0, -1) forward gives place 0, the first cell.
    for (int place = row * columns + col + step; place >= 0 && place < cells; place += step) {
        const int r = place / columns, c = place % columns;
        if (isRowHidden(r) || isColumnHidden(c))
            continue;
        // tabStop decides when set; otherwise cellEditable; with neither hook every visible cell
        // qualifies.
        if (tabStop ? tabStop(r, c) : (!cellEditable || cellEditable(r, c)))
            return model()->index(r, c);
    }
    return {};
}

void ScoreGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    // A Tab close asks for the next cell first; only when there is none does the special exit run.
    if ((next || hint == QAbstractItemDelegate::EditPreviousItem)
        && !moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier).isValid()) {
        // Tab from the last cell: the cell closes and the focus moves on from the grid.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        // The close carries no hint, so the base opens no other cell before the focus moves on.
        focusNextPrevChild(next);
        return;
    }
    QTableWidget::closeEditor(editor, hint);
}

void ScoreGrid::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    // Tab into the grid opens its first tab stop (Shift+Tab its last), so a digit typed next
    // lands in a cell.
    const Qt::FocusReason reason = event->reason();
    // A click never focuses the grid (TabFocus policy), so only Tab or Shift+Tab into a grid with
    // no open cell opens one here.
    if (editor_ || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason))
        return;
    const QModelIndex target = reason == Qt::TabFocusReason ? nextTypable(0, -1, true)
                                                            : nextTypable(rowCount() - 1, columnCount(), false);
    if (target.isValid())
        editCell(target.row(), target.column());
}

void ScoreGrid::mousePressEvent(QMouseEvent *event)
{
    // Every button is accepted, so the base selection and editing handling never runs on a press.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    // A refused click leaves the open editor, its text and the focus untouched.
    if (onCellClick && onCellClick(index.row(), index.column()))
        return;
    editCell(index.row(), index.column());
}

// A double click is a second press: the same hook runs and an already open cell just reselects its
// text.
void ScoreGrid::mouseDoubleClickEvent(QMouseEvent *event) { mousePressEvent(event); }

// Dragging is swallowed so it cannot move the current cell or a selection.
void ScoreGrid::mouseMoveEvent(QMouseEvent *event) { event->accept(); }

void ScoreGrid::editorOpened(QLineEdit *editor, int row, int col)
{
    editor_ = editor;
    editRow_ = row;
    editCol_ = col;
}

void ScoreGrid::editorTextEdited(int row, int col, const QString &text)
{
    // writing_ stops a nested call while the item is being written.
    if (writing_)
        return;
    writing_ = true;
    setCell(row, col, text);
    writing_ = false;
    // The item is written before the hook runs, so onCellTextChange reads the new text through
    // cell().
    if (onCellTextChange)
        onCellTextChange(row, col);
}

void ScoreGrid::editorClosed(QLineEdit *editor, int row, int col)
{
    // Compared first, so releasing an older editor cannot clear a newer one's registration; the
    // hook still runs for every close.
    if (editor_ == editor)
        editor_.clear();
    if (onCellLostFocus)
        onCellLostFocus(row, col);
}

// ---- CardPlayersList ---------------------------------------------------------------------------

namespace {

class PlayersDelegate : public QStyledItemDelegate
{
public:
    explicit PlayersDelegate(CardPlayersList *list) : QStyledItemDelegate(list), list_(list) {}

    // Same order as the grid's delegate, with cellPainted drawn between the background and the
    // text.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (list_->cellBackground) {
            const QColor fill = list_->cellBackground(index.row(), index.column());
            if (fill.isValid())
                painter->fillRect(option.rect, fill);
        }
        if (list_->cellPainted)
            list_->cellPainted(painter, option.rect, index.row(), index.column());
        QStyleOptionViewItem opt = option;
        opt.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        QStyledItemDelegate::paint(painter, opt, index);
        drawCellLines(painter, option.rect);
    }

private:
    CardPlayersList *list_;
};

} // namespace

CardPlayersList::CardPlayersList(const QStringList &headings, const QList<int> &widths, int visibleRows,
                                 QWidget *parent)
    : QTableWidget(parent), visibleRows_(visibleRows)
{
    setUpTable(this, headings, widths);
    setItemDelegate(new PlayersDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no focus Tab always passes over the list, and no cell can be selected or opened.
    setFocusPolicy(Qt::NoFocus);
}

int CardPlayersList::addRow(const QStringList &cells, const QVariant &rowTag)
{
    const int row = rowCount();
    setRowCount(row + 1);
    for (int c = 0; c < columnCount(); ++c) {
        auto *it = new QTableWidgetItem(cells.value(c));
        // Enabled only: items are neither selectable nor editable.
        it->setFlags(Qt::ItemIsEnabled);
        it->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        // The tag lives in column 0's item under UserRole, which rowTag reads back; missing texts
        // in cells give empty cells.
        if (c == 0)
            it->setData(Qt::UserRole, rowTag);
        setItem(row, c, it);
    }
    return row;
}

QString CardPlayersList::cell(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->text() : QString();
}

QVariant CardPlayersList::rowTag(int row) const
{
    const QTableWidgetItem *it = item(row, 0);
    return it ? it->data(Qt::UserRole) : QVariant();
}

void CardPlayersList::paintEvent(QPaintEvent *event)
{
    // The rows below the last player are painted like empty rows of a list box.
    if (rowCount() < visibleRows_) {
        // The painter ends with this block, before the base paints the same viewport.
        QPainter p(viewport());
        for (int r = rowCount(); r < visibleRows_; ++r) {
            int x = 0;
            for (int c = 0; c < columnCount(); ++c) {
                // With visibleRows_ 4 and two players, rows 2 and 3 are drawn at y 48 and 72; x
                // adds up the column widths.
                const QRect rect(x, r * ScoreGrid::kRowHeight, columnWidth(c), ScoreGrid::kRowHeight);
                if (cellBackground) {
                    const QColor fill = cellBackground(r, c);
                    if (fill.isValid())
                        p.fillRect(rect, fill);
                }
                drawCellLines(&p, rect);
                x += columnWidth(c);
            }
        }
    }
    QTableWidget::paintEvent(event);
}

void CardPlayersList::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Every button beeps and is accepted, so the base never selects anything.
    QApplication::beep();
}

// A double click is swallowed silently, with no second beep.
void CardPlayersList::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }
