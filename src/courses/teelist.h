#pragma once
// The course editor's tee list: one row per tee slot with the columns "Tee", "Available?"
// (a check box), "Color" (a swatch in the tee's colour), "Rating" and "Slope". Row r is tee
// slot r. It shows what the editor gives it and reports the user's gestures by signals: a
// tick, a cell's new text, each key typed in a cell, Tab in a cell; selections and clicks come
// as QTableWidget's own signals. Changes made by code raise none of them. Space or Return on
// the Color cell asks for the tee-colour picker as a click on it does.

#include <QColor>
#include <QTableWidget>
#include <array>
#include <optional>

class teePosListBox : public QTableWidget
{
    Q_OBJECT
public:
    enum Column { TeeCol = 0, AvailCol = 1, ColorCol = 2, RatingCol = 3, SlopeCol = 4 };

    explicit teePosListBox(QWidget *parent = nullptr);

    bool isTicked(int row) const;
    void setTicked(int row, bool ticked);
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);
    void appendTeeRow(const QString &name);
    // The swatch painted at the left of the row's Color cell (an invalid colour: none).
    void setSwatch(int row, const QColor &color);
    QColor swatch(int row) const;
    // What assistive technology reads for a swatch: the tee colour's name ("Red"), else the
    // colour as "#rrggbb"; "No color" for none.
    static QString colorName(const QColor &color);

    // Opens (row, column) for editing: Rating and Slope get an editor, Color only the cursor.
    void editCell(int row, int column);
    bool isEditingCell() const { return state() == QAbstractItemView::EditingState; }
    // Takes what is typed in an open Rating or Slope cell into the cell and closes it.
    void commitOpenEditor();
    // The Rating or Slope cell being edited and what is typed in it so far; none while no cell is open.
    struct OpenCell {
        int row = -1;
        int column = -1;
        QString text;
    };
    std::optional<OpenCell> openCell() const;

signals:
    // The user ticked or unticked the box of `row` (a click anywhere in the cell toggles it).
    void tickToggled(int row, bool ticked);
    // The Rating or Slope cell of `row` took a new text.
    void cellTextChanged(int row, int column, const QString &text);
    // A key was typed into the open Rating or Slope cell of `row`.
    void cellTyped(int row, int column);
    // Tab was pressed in (row, column) while it was being edited, or on the Color cell right after
    // a Tab from Slope; the cell's text has been kept.
    void cellTab(int row, int column);
    // Space or Return was pressed on the Color cell of `row`.
    void colorCellPressed(int row);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    class CellDelegate;
    void editorTab(QWidget *editor);
    void itemChangedByUser(QTableWidgetItem *item);

    std::array<QColor, 5> swatches_;
    bool byCode_ = false;             // the items are being changed by code: no signal
    int pressedTick_ = -1;            // tick state of the Available box when the mouse went down
    bool colorCellFromTab_ = false;   // Tab from Slope left the cursor on Color
};
