#pragma once
// The course editor's tee list: one row per tee slot with the columns "Tee", "Available?"
// (a check box), "Color" (a swatch in the tee's colour), "Rating" and "Slope". Row r is tee
// slot r. Clicks, ticks, cell edits and Tab while a cell is edited go to the editor's handlers.

#include <QTableWidget>

class CourseInfoCtr;

class teePosListBox : public QTableWidget
{
    Q_OBJECT
public:
    enum Column { TeeCol = 0, AvailCol = 1, ColorCol = 2, RatingCol = 3, SlopeCol = 4 };

    explicit teePosListBox(CourseInfoCtr *owner);

    bool isTicked(int row) const;
    void setTicked(int row, bool ticked);
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);
    void appendTeeRow(const QString &name);

    // Opens (row, column) for editing: Rating and Slope get an editor, Color only the cursor.
    void editCell(int row, int column);
    bool isEditingCell() const { return state() == QAbstractItemView::EditingState; }
    // Takes what is typed in an open Rating or Slope cell into the cell and closes it.
    void commitOpenEditor();

    // Used by the swatch painter.
    CourseInfoCtr *owner() const { return owner_; }

protected:
    bool event(QEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    friend class teeCellDelegate;
    bool editorKey(QWidget *editor);
    void editorTyped(int row, int column);

    CourseInfoCtr *owner_;
    bool colorCellFromTab_ = false;   // Tab from Slope left the cursor on Color
};
