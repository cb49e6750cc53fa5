#pragma once
// printingLB: the list box of every list that can be printed or exported.
//
// A QTreeWidget used as a flat multi-column list (one item per row, no tree decoration),
// with a list-box style API on top. Every plain QTreeWidget feature (signals such as
// itemSelectionChanged / itemClicked / itemDoubleClicked / itemChanged, sorting, drag and
// drop settings, selection mode) stays available to the owner.
//
// Columns and headings
//   setColumnCount(n) / columnCount()
//   setHeadings({"Golfer","Score"})  sets the headings AND the column count to the list's size
//   setHeading(col, text) / heading(col)
//   setHasHeading(bool) / hasHeading()          heading row shown (default true)
//   setColumnWidths("16%,64%,20%") / columnWidths()
//       the list's layout text: entries separated by ",", "%" entries are per cent of the
//       list's width, other entries pixels (= points); columns without an entry share the rest.
//       The same text drives the printout's column widths.
//   setColumnCheckable(col, bool)    rows get a check box in that column (e.g. "*" column 0)
//   setColumnEditable(col, bool)     cells of that column can be edited (double click, editCell)
//   setColumnAlignment(col, Qt::Alignment)
//
// Rows and cells (rows are numbered from 0)
//   int addRow(const QStringList &cells)        appends, returns the new row; lastIndex() too
//   int addRow(const QString &firstCell)
//   insertRow(row, cells), removeRow(row), deleteAllRows(), rowCount()
//   cell(row, col) / setCell(row, col, text)
//   rowTag(row) / setRowTag(row, QVariant)       e.g. the record's id as text
//   cellTag(row, col) / setCellTag(row, col, QVariant)
//   cellCheck(row, col) / setCellCheck(row, col, bool)
//   rowData(row)  all cell texts of a row
//   editCell(row, col)                           starts editing a cell
//   setDragText(fn)     text a dragged row carries (text/plain, rows joined by "\n");
//                       default: the row's cells joined by TAB. Enable dragging with
//                       setDragEnabled(true) / setDragDropMode(...) as for any QTreeWidget.
//   setCompareRows(fn)  custom sort order: fn(rowA item, rowB item, column) returns
//                       std::nullopt for the default text order, or "a sorts before b"
//
// Selection
//   listIndex() (-1: none) / setListIndex(row)   single selection
//   isRowSelected(row) / setRowSelected(row, bool), selectedRows()
//   signal change()            whenever the selection changes (also by code, removal, clearing)
//   signal cellAction(row,col) after the user finished editing a cell
//   signal cellCheckChanged(row,col) after the user ticked or unticked a check box
//
// Printing and exporting (the names other windows call)
//   printMe(title, 0)                 simple printout, title + "Printed On:" + headings + rows
//   widePrintMe(title, widths)        landscape table, widths in points (std::nullopt: use
//                                     the columnWidths() text)
//   widePrintOneCopy(printer, painter, pageValues, title, headings, widths)
//   getMyDataAsTSV(title, onlyTicked) tab-separated text
//   exportMe(title, onlyTicked, fileName)            text file into Prefs::prHTMLLoc
//   ExportAsHTML(title, notes, notesHeading, fileName, subTitle, onlyTicked)   web page
//   CopyMeToClip(title)                              text onto the clipboard
//   onlyTicked: only rows whose column-0 check box is ticked.
//
// Every even row (0, 2, 4 ...) that is not selected is painted with a pale blue stripe
// (#EDF3FE); see Event_CellBackgroundPaint.

#include <QStringList>
#include <QTreeWidget>
#include <QVariant>
#include <functional>
#include <optional>

#include "ui/listprintlayout.h"

class QPainter;
class QPrinter;

class printingLB : public QTreeWidget
{
    Q_OBJECT
public:
    using RowCompare = std::function<std::optional<bool>(const QTreeWidgetItem *a,
                                                         const QTreeWidgetItem *b, int column)>;

    explicit printingLB(QWidget *parent = nullptr);

    // --- columns ------------------------------------------------------------------------------
    void setHeadings(const QStringList &headings);
    void setHeading(int column, const QString &text);
    QString heading(int column) const;
    QStringList headings() const;
    void setHasHeading(bool shown);
    bool hasHeading() const { return hasHeading_; }
    void setColumnWidths(const QString &widths);
    QString columnWidths() const { return columnWidths_; }
    void setColumnCheckable(int column, bool checkable);
    bool isColumnCheckable(int column) const;
    void setColumnEditable(int column, bool editable);
    bool isColumnEditable(int column) const;
    void setColumnAlignment(int column, Qt::Alignment alignment);

    // --- rows and cells -------------------------------------------------------------------------
    int addRow(const QStringList &cells);
    int addRow(const QString &firstCell) { return addRow(QStringList{firstCell}); }
    void insertRow(int row, const QStringList &cells);
    void removeRow(int row);
    void deleteAllRows();
    int rowCount() const { return topLevelItemCount(); }
    int lastIndex() const { return lastIndex_; }
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    QStringList rowData(int row) const;
    QVariant rowTag(int row) const;
    void setRowTag(int row, const QVariant &tag);
    QVariant cellTag(int row, int column) const;
    void setCellTag(int row, int column, const QVariant &tag);
    bool cellCheck(int row, int column) const;
    void setCellCheck(int row, int column, bool checked);
    void editCell(int row, int column);
    QTreeWidgetItem *rowItem(int row) const { return topLevelItem(row); }
    int rowOf(const QTreeWidgetItem *item) const;
    void setDragText(std::function<QString(int row)> fn) { dragText_ = std::move(fn); }
    void setCompareRows(RowCompare compare) { compare_ = std::move(compare); }
    const RowCompare &compareRows() const { return compare_; }

    // --- selection ------------------------------------------------------------------------------
    int listIndex() const;
    void setListIndex(int row);
    bool isRowSelected(int row) const;
    void setRowSelected(int row, bool selected);
    QList<int> selectedRows() const;

    // --- painting -------------------------------------------------------------------------------
    // Paints the stripe of an even, unselected row into `rect`; true when it painted.
    bool Event_CellBackgroundPaint(QPainter *g, const QRect &rect, int row, int column) const;

    // --- printing -------------------------------------------------------------------------------
    void printMe(const QString &title, int unused = 0);
    void widePrintMe(const QString &title, const std::optional<QStringList> &widths = std::nullopt);
    // Draws one full copy of the wide table on the open painter; `newSheetFirst` begins it on
    // a new sheet (every copy after the first).
    void widePrintOneCopy(QPrinter &printer, QPainter &painter, const PrintPageValues &page,
                          const QString &title, const QStringList &headings,
                          const QStringList &widths, bool newSheetFirst = false);
    // What the printouts read of the list right now.
    ListPrintContent printContent() const;

    // --- exporting ------------------------------------------------------------------------------
    QString getMyDataAsTSV(const QString &title, bool onlyTicked) const;
    void exportMe(const QString &title, bool onlyTicked, const QString &fileName);
    void ExportAsHTML(const QString &title, const std::optional<QStringList> &notes,
                      const QString &notesHeading, const QString &fileName,
                      const QString &subTitle, bool onlyTicked);
    void CopyMeToClip(const QString &title);

signals:
    void change();
    void cellAction(int row, int column);
    void cellCheckChanged(int row, int column);

protected:
    void resizeEvent(QResizeEvent *event) override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;

private:
    QTreeWidgetItem *makeItem(const QStringList &cells);
    void applyColumnWidths();
    QList<QStringList> exportRows(bool onlyTicked) const;
    // The folder an export goes to: the export folder of the settings, or the user's pick in
    // the save dialog (full file path in `pickedFile`). Empty when the user cancelled.
    QString exportFolder(const QString &suggestedName, const QString &filter, QString *pickedFile);
    void writeExport(const QString &path, const QString &text);

    bool hasHeading_ = true;
    QString columnWidths_;
    QList<bool> checkable_;
    QList<bool> editable_;
    QList<Qt::Alignment> alignment_;
    int lastIndex_ = -1;
    RowCompare compare_;
    std::function<QString(int row)> dragText_;
    bool filling_ = false;
};
