#pragma once
// The two lists of the score card: the score grid, whose cells the organiser opens and types
// into one at a time, and the players list beside it.
//
// Both are plain table views with fixed columns and rows of 24 points, solid lines between
// columns and dotted lines between rows. The card decides everything through hooks:
//
//   ScoreGrid
//     onCellClick(row, col)            a click on a cell; true refuses it (the card beeps),
//                                      false opens the cell for typing
//     onCellKeyDown(row, col, key)     a key typed into the open cell (Globals2::gKeyText);
//                                      true refuses it
//     onCellTextChange(row, col)       the user changed the open cell's text (the cell
//                                      already holds the new text)
//     onCellLostFocus(row, col)        the open cell was closed, whatever closed it
//     cellEditable(row, col)           whether a cell may be opened at all
//     tabStop(row, col)                whether Tab stops at a cell (unset: every cell that
//                                      cellEditable lets open)
//     cellBackground(row, col)         fill colour of a cell; invalid: the list's own
//
//   Tab closes the open cell and opens the next cell, row by row, that is a tab stop (Shift+Tab:
//   the one before), skipping the others; after the last one (Shift+Tab: the first) it leaves
//   the grid for the card's next control instead of going round, so the keyboard is not held in
//   the grid. Tab into the grid from the card's other controls opens its first tab stop
//   (Shift+Tab: its last).
//   setCellsReadOnly(true): cells still open (for Tab and reading) but their editors take no
//   typing.
//
//   CardPlayersList
//     cellBackground(row, col)         also asked for the rows below the last player
//     cellPainted(painter, rect, row, col)   drawn over the background, under the cell text
//     a click on the list is refused: beep, no selection, no editing

#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <functional>

class QPainter;

class ScoreGrid : public QTableWidget
{
    Q_OBJECT
public:
    ScoreGrid(const QStringList &headings, const QList<int> &widths, int rows, QWidget *parent = nullptr);

    std::function<bool(int row, int col)> onCellClick;
    std::function<bool(int row, int col, const QString &key)> onCellKeyDown;
    std::function<void(int row, int col)> onCellTextChange;
    std::function<void(int row, int col)> onCellLostFocus;
    std::function<bool(int row, int col)> cellEditable;
    std::function<bool(int row, int col)> tabStop;
    std::function<QColor(int row, int col)> cellBackground;

    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString &text);
    QStringList rowCells(int row) const;
    void clearCells();

    // Opens the cell for typing (closing the cell open before); its text is selected.
    void editCell(int row, int col);
    // The cell Tab (forward) or Shift+Tab goes to from (row, col); invalid past the last (first).
    QModelIndex nextTypable(int row, int col, bool forward) const;
    // Cells opened from now on show their text without taking typing (a final card).
    void setCellsReadOnly(bool readOnly) { cellsReadOnly_ = readOnly; }
    bool cellsReadOnly() const { return cellsReadOnly_; }
    // The editor of the open cell, or none.
    QLineEdit *openEditor() const { return editor_.data(); }
    int editRow() const { return editor_ ? editRow_ : -1; }
    int editColumn() const { return editor_ ? editCol_ : -1; }

    static constexpr int kRowHeight = 24;
    static constexpr int kHeadingHeight = 16;

    using QTableWidget::edit;

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    friend class ScoreGridDelegate;
    void editorOpened(QLineEdit *editor, int row, int col);
    void editorTextEdited(int row, int col, const QString &text);
    void editorClosed(QLineEdit *editor, int row, int col);

    QPointer<QLineEdit> editor_;
    int editRow_ = -1;
    int editCol_ = -1;
    bool writing_ = false;
    bool cellsReadOnly_ = false;
};

class CardPlayersList : public QTableWidget
{
    Q_OBJECT
public:
    CardPlayersList(const QStringList &headings, const QList<int> &widths, int visibleRows,
                    QWidget *parent = nullptr);

    std::function<QColor(int row, int col)> cellBackground;
    std::function<void(QPainter *painter, const QRect &rect, int row, int col)> cellPainted;

    int addRow(const QStringList &cells, const QVariant &rowTag);
    QString cell(int row, int col) const;
    QVariant rowTag(int row) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int visibleRows_;
};
