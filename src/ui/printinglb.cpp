/*
 * Implements the printable list box as a flat QTreeWidget in which each row is one top-level
 * ListRow item and rows are addressed by their index. Per-column settings live in checkable_,
 * editable_ and alignment_; changing a setting updates the existing rows, and makeItem applies the
 * settings to each new row. Code that changes items sets filling_ around the change, so the
 * itemChanged handler emits cellCheckChanged and cellAction only for the user's own edits. Column
 * widths are worked out again from the columnWidths_ text on every resize. Printing and exporting
 * copy the cells as text into ListPrintLayout and ListExport, which do the layout and writing.
 */
#include "ui/printinglb.h"

#include "app/filetypes1.h"
#include "app/globals2gui.h"
#include "app/modal.h"
#include "store/prefs.h"
#include "ui/listexport.h"
#include "app/resources.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QStandardPaths>
#include <QStyledItemDelegate>

namespace {

// Custom data roles above Qt::UserRole, so tags never overwrite display or check-state data; a
// row's tag is kept on column 0.
constexpr int kRowTagRole = Qt::UserRole + 1;
constexpr int kCellTagRole = Qt::UserRole + 2;
// Background of unselected even rows, painted by Event_CellBackgroundPaint.
const QColor kStripe(0xED, 0xF3, 0xFE);

// One row of the list; sorts through the list's own comparison when it has one.
class ListRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // Asks the list's compare function first; a function that is unset, or that returns
    // std::nullopt, leaves the order to QTreeWidgetItem's default text comparison.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // An item that is not yet in a tree compares on column 0.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (auto *lb = qobject_cast<printingLB *>(treeWidget()))
            if (lb->compareRows())
                if (const std::optional<bool> r = lb->compareRows()(this, &other, column))
                    return *r;
        return QTreeWidgetItem::operator<(other);
    }
};

// Paints the row stripes and lets only the editable columns be edited.
class StripeDelegate : public QStyledItemDelegate
{
public:
    explicit StripeDelegate(printingLB *list) : QStyledItemDelegate(list), list_(list) {}

    // Only top-level indexes get stripes; the stripe goes down before the base paint, so text and
    // the selection highlight are drawn over it.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!index.parent().isValid())
            list_->Event_CellBackgroundPaint(painter, option.rect, index.row(), index.column());
        QStyledItemDelegate::paint(painter, option, index);
    }

    // Returning nullptr refuses the editor. This per-column check is needed because ItemIsEditable
    // is set on the whole item, for all its columns, as soon as any column is editable.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        if (!list_->isColumnEditable(index.column()))
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

private:
    printingLB *list_;
};

} // namespace

// Turns the tree into a flat single-selection list of whole rows, with one unnamed column until
// headings are set.
printingLB::printingLB(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setItemDelegate(new StripeDelegate(this));
    // With stretching off, applyColumnWidths alone sets every section's width.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    setColumnCount(1);
    setHeaderLabels({QString()});

    // Selection changes from any source, code included, reach the owner as change().
    connect(this, &QTreeWidget::itemSelectionChanged, this, &printingLB::change);
    // Reports only user edits: every code path that changes items sets filling_ first. itemChanged
    // does not say which role changed, so a text edit in a column that is both checkable and
    // editable emits both signals.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        if (filling_)
            return;
        // rowOf gives -1 for an item that is not a top-level row.
        const int row = rowOf(item);
        if (row < 0)
            return;
        if (isColumnCheckable(column))
            emit cellCheckChanged(row, column);
        if (isColumnEditable(column))
            emit cellAction(row, column);
    });
}

// --- columns ----------------------------------------------------------------------------------

void printingLB::setHeadings(const QStringList &headings)
{
    // An empty list still leaves one column, so the view never has zero columns.
    setColumnCount(int(qMax<qsizetype>(1, headings.size())));
    setHeaderLabels(headings);
    applyColumnWidths();
}

void printingLB::setHeading(int column, const QString &text)
{
    // Setting a heading past the last column adds columns; for example, column 4 on a 2-column
    // list gives 5 columns.
    if (column >= columnCount())
        setColumnCount(column + 1);
    headerItem()->setText(column, text);
}

QString printingLB::heading(int column) const
{
    // An out-of-range column gives an empty heading rather than touching the header item.
    return column >= 0 && column < columnCount() ? headerItem()->text(column) : QString();
}

QStringList printingLB::headings() const
{
    QStringList out;
    for (int c = 0; c < columnCount(); ++c)
        out << heading(c);
    return out;
}

void printingLB::setHasHeading(bool shown)
{
    hasHeading_ = shown;
    header()->setVisible(shown);
}

void printingLB::setColumnWidths(const QString &widths)
{
    columnWidths_ = widths;
    applyColumnWidths();
}

// Entries with a positive value are fixed; other columns split what is left of the viewport width.
// For example, with 3 columns, a 400-pixel viewport and one entry of value 100 without '%', column
// 0 gets 100, and columns 1 and 2 each get (400 − 100) / 2 = 150.
void printingLB::applyColumnWidths()
{
    const int n = columnCount();
    if (n <= 0)
        return;
    const QStringList entries = columnWidths_.isEmpty() ? QStringList() : columnWidths_.split(u',');
    const int avail = qMax(0, viewport()->width());
    QList<int> widths(n, -1);
    int fixed = 0;
    int open = 0;
    for (int c = 0; c < n; ++c) {
        const QString e = c < entries.size() ? entries.at(c).trimmed() : QString();
        const double v = Globals2::gItemValue(e);
        if (!e.isEmpty() && v > 0) {
            // With '%', v is taken as a percentage of the viewport, so a value of 25 on 400 pixels
            // gives 100 pixels.
            widths[c] = e.contains(u'%') ? int(avail * v / 100.0) : int(v);
            fixed += widths[c];
        } else {
            ++open;
        }
    }
    // The share never drops below 24 pixels, even when the fixed columns already fill or overflow
    // the viewport (avail − fixed negative), so the open columns can then reach past the right
    // edge.
    const int share = open > 0 ? qMax(24, (avail - fixed) / open) : 0;
    for (int c = 0; c < n; ++c)
        header()->resizeSection(c, widths[c] >= 0 ? widths[c] : share);
}

// Percent entries and shares depend on the viewport width, so they must be worked out again after
// each resize.
void printingLB::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    applyColumnWidths();
}

// The settings list grows with false entries up to the column. filling_ keeps the check states set
// here from reaching cellCheckChanged.
void printingLB::setColumnCheckable(int column, bool checkable)
{
    if (column < 0)
        return;
    while (checkable_.size() <= column)
        checkable_ << false;
    checkable_[column] = checkable;
    filling_ = true;
    for (int r = 0; r < rowCount(); ++r) {
        QTreeWidgetItem *it = topLevelItem(r);
        if (checkable) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            // A check box that is already there keeps its state; only rows without one start
            // unchecked.
            if (!it->data(column, Qt::CheckStateRole).isValid())
                it->setCheckState(column, Qt::Unchecked);
        } else {
            // Clearing the check-state data removes the box; cellCheck then reads false for that
            // column.
            it->setData(column, Qt::CheckStateRole, QVariant());
        }
    }
    filling_ = false;
}

bool printingLB::isColumnCheckable(int column) const
{
    return column >= 0 && column < checkable_.size() && checkable_.at(column);
}

// The editable flag is only ever added, never removed. A column that is switched off is still
// refused by the delegate, which asks isColumnEditable.
void printingLB::setColumnEditable(int column, bool editable)
{
    if (column < 0)
        return;
    while (editable_.size() <= column)
        editable_ << false;
    editable_[column] = editable;
    for (int r = 0; r < rowCount(); ++r)
        if (editable)
            topLevelItem(r)->setFlags(topLevelItem(r)->flags() | Qt::ItemIsEditable);
}

bool printingLB::isColumnEditable(int column) const
{
    return column >= 0 && column < editable_.size() && editable_.at(column);
}

void printingLB::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0)
        return;
    // Columns with no alignment set yet get left and vertically centred.
    while (alignment_.size() <= column)
        alignment_ << (Qt::AlignLeft | Qt::AlignVCenter);
    alignment_[column] = alignment;
    for (int r = 0; r < rowCount(); ++r)
        topLevelItem(r)->setTextAlignment(column, alignment);
}

// --- rows and cells ---------------------------------------------------------------------------

QTreeWidgetItem *printingLB::makeItem(const QStringList &cells)
{
    // Builds a row with the current column settings; only columns inside checkable_ and alignment_
    // get a check box or an alignment.
    auto *item = new ListRow(cells);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled
                          | Qt::ItemNeverHasChildren;
    // Flags are per item, not per column, so one checkable or editable column makes the whole row
    // carry the flag.
    if (checkable_.contains(true))
        flags |= Qt::ItemIsUserCheckable;
    if (editable_.contains(true))
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    for (int c = 0; c < checkable_.size(); ++c)
        if (checkable_.at(c))
            item->setCheckState(c, Qt::Unchecked);
    for (int c = 0; c < alignment_.size(); ++c)
        item->setTextAlignment(c, alignment_.at(c));
    return item;
}

int printingLB::addRow(const QStringList &cells)
{
    // filling_ covers the item's insertion so that setting up its check boxes emits no signals.
    filling_ = true;
    addTopLevelItem(makeItem(cells));
    filling_ = false;
    lastIndex_ = rowCount() - 1;
    return lastIndex_;
}

void printingLB::insertRow(int row, const QStringList &cells)
{
    // Out-of-range rows are clamped: on a 3-row list, row 10 appends at 3 and row −2 inserts at 0.
    row = qBound(0, row, rowCount());
    filling_ = true;
    insertTopLevelItem(row, makeItem(cells));
    filling_ = false;
    lastIndex_ = row;
}

void printingLB::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // A removed selected row leaves the list without selection (the view would otherwise
    // move it to a neighbour).
    if (topLevelItem(row)->isSelected() || currentItem() == topLevelItem(row))
        selectionModel()->clear();
    // takeTopLevelItem hands the item over, and it is deleted here.
    delete takeTopLevelItem(row);
}

// Blocking signals during clear() keeps the view from sending a selection change for each row
// removed. One itemSelectionChanged, and through the constructor's connection one change(),
// follows only when something was selected.
void printingLB::deleteAllRows()
{
    const bool hadSelection = !selectedItems().isEmpty();
    blockSignals(true);
    clear();
    blockSignals(false);
    lastIndex_ = -1;
    if (hadSelection)
        emit itemSelectionChanged();
}

// topLevelItem gives null for any row that does not exist, so out-of-range reads return empty
// values here and in the other getters.
QString printingLB::cell(int row, int column) const
{
    const QTreeWidgetItem *it = topLevelItem(row);
    return it ? it->text(column) : QString();
}

void printingLB::setCell(int row, int column, const QString &text)
{
    if (QTreeWidgetItem *it = topLevelItem(row)) {
        // Changed by code, so no cellAction follows.
        filling_ = true;
        it->setText(column, text);
        filling_ = false;
    }
}

// Gives one entry per column, even when the row has fewer texts, so exported and printed rows all
// have the same length.
QStringList printingLB::rowData(int row) const
{
    QStringList out;
    for (int c = 0; c < columnCount(); ++c)
        out << cell(row, c);
    return out;
}

QVariant printingLB::rowTag(int row) const
{
    const QTreeWidgetItem *it = topLevelItem(row);
    return it ? it->data(0, kRowTagRole) : QVariant();
}

void printingLB::setRowTag(int row, const QVariant &tag)
{
    if (QTreeWidgetItem *it = topLevelItem(row)) {
        filling_ = true;
        it->setData(0, kRowTagRole, tag);
        filling_ = false;
    }
}

QVariant printingLB::cellTag(int row, int column) const
{
    const QTreeWidgetItem *it = topLevelItem(row);
    return it ? it->data(column, kCellTagRole) : QVariant();
}

void printingLB::setCellTag(int row, int column, const QVariant &tag)
{
    if (QTreeWidgetItem *it = topLevelItem(row)) {
        filling_ = true;
        it->setData(column, kCellTagRole, tag);
        filling_ = false;
    }
}

// A cell with no check box reads unchecked; checkState alone would report Unchecked either way,
// but this also rules out data that was never set.
bool printingLB::cellCheck(int row, int column) const
{
    const QTreeWidgetItem *it = topLevelItem(row);
    return it && it->data(column, Qt::CheckStateRole).isValid() && it->checkState(column) == Qt::Checked;
}

// Creates a check box even in a column not marked checkable, because it adds the flag and sets a
// state directly.
void printingLB::setCellCheck(int row, int column, bool checked)
{
    if (QTreeWidgetItem *it = topLevelItem(row)) {
        filling_ = true;
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(column, checked ? Qt::Checked : Qt::Unchecked);
        filling_ = false;
    }
}

// The current cell is set and scrolled into view before editItem opens the editor there; for a
// column that is not editable, the delegate refuses the editor.
void printingLB::editCell(int row, int column)
{
    if (QTreeWidgetItem *it = topLevelItem(row)) {
        if (isColumnEditable(column))
            it->setFlags(it->flags() | Qt::ItemIsEditable);
        setCurrentItem(it, column);
        scrollToItem(it);
        editItem(it, column);
    }
}

int printingLB::rowOf(const QTreeWidgetItem *item) const
{
    // indexOfTopLevelItem takes a non-const pointer and only reads the item. A null item gives −1.
    return item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1;
}

QMimeData *printingLB::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    // The base class can return null, for example when the list has no MIME types, so a fresh
    // object carries the text.
    QMimeData *data = QTreeWidget::mimeData(items);
    if (!data)
        data = new QMimeData;
    QList<int> rows;
    for (const QTreeWidgetItem *it : items)
        if (const int r = rowOf(it); r >= 0)
            rows << r;
    // Rows are sorted so that the text follows list order, not selection order: selecting row 3
    // and then row 1 gives row 1's line first.
    std::sort(rows.begin(), rows.end());
    QStringList texts;
    for (int r : rows)
        texts << (dragText_ ? dragText_(r) : rowData(r).join(u'\t'));
    data->setText(texts.join(u'\n'));
    return data;
}

// --- selection --------------------------------------------------------------------------------

int printingLB::listIndex() const
{
    // Gives the lowest selected row, so the result does not depend on selection order.
    const QList<QTreeWidgetItem *> sel = selectedItems();
    if (sel.isEmpty())
        return -1;
    int best = -1;
    for (QTreeWidgetItem *it : sel) {
        const int r = rowOf(it);
        if (r >= 0 && (best < 0 || r < best))
            best = r;
    }
    return best;
}

// Any row that does not exist, −1 included, clears the selection. In single-selection mode
// setCurrentItem selects the row itself; in other modes the old selection is cleared by hand.
void printingLB::setListIndex(int row)
{
    QTreeWidgetItem *it = topLevelItem(row);
    if (!it) {
        selectionModel()->clear();
        return;
    }
    setCurrentItem(it);
    if (selectionMode() != QAbstractItemView::SingleSelection) {
        clearSelection();
        it->setSelected(true);
    }
    scrollToItem(it);
}

bool printingLB::isRowSelected(int row) const
{
    const QTreeWidgetItem *it = topLevelItem(row);
    return it && it->isSelected();
}

void printingLB::setRowSelected(int row, bool selected)
{
    if (QTreeWidgetItem *it = topLevelItem(row))
        it->setSelected(selected);
}

// Rows come in ascending order.
QList<int> printingLB::selectedRows() const
{
    QList<int> out;
    for (int r = 0; r < rowCount(); ++r)
        if (topLevelItem(r)->isSelected())
            out << r;
    return out;
}

// --- painting ---------------------------------------------------------------------------------

bool printingLB::Event_CellBackgroundPaint(QPainter *g, const QRect &rect, int row, int column) const
{
    Q_UNUSED(column);
    if (isRowSelected(row) || row % 2 != 0)
        return false;
    g->fillRect(rect, kStripe);
    return true;
}

// --- printing ---------------------------------------------------------------------------------

ListPrintContent printingLB::printContent() const
{
    // A copy of headings, width text and all cell texts, so the layout code never reads the
    // widget.
    ListPrintContent c;
    c.columnCount = columnCount();
    c.hasHeading = hasHeading_;
    c.headings = headings();
    c.widthsText = columnWidths_;
    for (int r = 0; r < rowCount(); ++r)
        c.rows << rowData(r);
    return c;
}

namespace {
// On failure, shows the message before returning false, so callers only need to stop.
bool beginPainting(QPainter &painter, QPrinter &printer)
{
    if (painter.begin(&printer))
        return true;
    Globals2::gShowMsg(true, QStringLiteral("Unable to print."),
                       QStringLiteral("The printer or the output file could not be opened."));
    return false;
}
} // namespace

// Stops without printing when the printer setup or the print dialog is cancelled.
void printingLB::printMe(const QString &title, int unused)
{
    Q_UNUSED(unused);
    QPrinter printer(QPrinter::HighResolution);
    if (!Globals2::gGetPrinterSetup(printer))
        return;
    // Turns the page to landscape when the portrait page is narrower than the list on screen.
    if (PrintPageValues::fromPrinter(printer).width < width())
        printer.setPageOrientation(QPageLayout::Landscape);
    if (!Modal::printDialog(&printer, window()))
        return;
    const PrintPageValues page = PrintPageValues::fromPrinter(printer);
    // from and to stay 0 unless the user picked a page range in the dialog.
    int from = 0;
    int to = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    }
    const QList<PrintSheet> sheets = ListPrintLayout::listPages(printContent(), page, title,
                                                                ListPrintLayout::shortDate(), from, to);
    QPainter painter;
    if (!beginPainting(painter, printer))
        return;
    ListPrintLayout::render(printer, painter, sheets);
    painter.end();
}

// Widths come from the argument or, without one, from the list's own width text; the pages are
// always landscape.
void printingLB::widePrintMe(const QString &title, const std::optional<QStringList> &widths)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!Globals2::gGetPrinterSetup(printer))
        return;
    printer.setPageOrientation(QPageLayout::Landscape);
    const QStringList widthList = widths ? *widths
                                         : (columnWidths_.isEmpty() ? QStringList()
                                                                    : columnWidths_.split(u','));
    const PrintPageValues before = PrintPageValues::fromPrinter(printer);
    // When the columns will not fit, asks the user first; an answer of 1 ends without printing.
    if (ListPrintLayout::wideIsTooWide(before, widthList)) {
        const int answer = Globals2::gShowMsgDlog(
            QStringLiteral("Print"), QStringLiteral("Reset Margins"), false,
            ListPrintLayout::wideTooWideMessage(before),
            QStringLiteral("If you continue, the rightmost columns will be cut off."),
            Modal::kCancelButton);
        if (answer == 1)
            return;
    }
    const QStringList heads = headings();
    if (!Modal::printDialog(&printer, window()))
        return;
    // The copies are drawn here, one full set each; the printer must not multiply them again.
    const int copies = qMax(1, printer.copyCount());
    printer.setCopyCount(1);
    const PrintPageValues page = PrintPageValues::fromPrinter(printer);
    QPainter painter;
    if (!beginPainting(painter, printer))
        return;
    // Every copy after the first starts on a new sheet, so no copy shares a page with the one
    // before.
    for (int c = 0; c < copies; ++c)
        widePrintOneCopy(printer, painter, page, title, heads, widthList, c > 0);
    painter.end();
}

// Lays out the pages again from the list's current content for each copy.
void printingLB::widePrintOneCopy(QPrinter &printer, QPainter &painter, const PrintPageValues &page,
                                  const QString &title, const QStringList &headings,
                                  const QStringList &widths, bool newSheetFirst)
{
    const QList<PrintSheet> sheets = ListPrintLayout::widePages(printContent(), page, title,
                                                                ListPrintLayout::shortDate(),
                                                                headings, widths);
    ListPrintLayout::render(printer, painter, sheets, newSheetFirst);
}

// --- exporting --------------------------------------------------------------------------------

QList<QStringList> printingLB::exportRows(bool onlyTicked) const
{
    QList<QStringList> rows;
    for (int r = 0; r < rowCount(); ++r)
        if (!onlyTicked || cellCheck(r, 0))
            rows << rowData(r);
    return rows;
}

QString printingLB::getMyDataAsTSV(const QString &title, bool onlyTicked) const
{
    ListExport::Content c;
    c.columnCount = columnCount();
    c.headings = headings();
    c.rows = exportRows(onlyTicked);
    return ListExport::tsv(c, title, ListPrintLayout::shortDate());
}

// An existing folder from the settings is used with no dialog, leaving pickedFile empty. Otherwise
// the save dialog opens on the desktop with the suggested name; a cancel or an empty path gives an
// empty folder.
QString printingLB::exportFolder(const QString &suggestedName, const QString &filter, QString *pickedFile)
{
    // Cleared first, so callers can tell a picked file from the settings folder by pickedFile
    // being empty.
    pickedFile->clear();
    const QString loc = Globals2::gPrefs ? Globals2::gPrefs->prHTMLLoc : QString();
    if (!loc.isEmpty() && QFileInfo(loc).isDir())
        return QDir::fromNativeSeparators(loc);
    Modal::Request r;
    r.kind = Modal::Kind::SaveFile;
    r.title = QStringLiteral("Export File");
    r.message = QStringLiteral("Select a File Location.");
    r.directory = QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
                      .filePath(suggestedName);
    r.filter = filter;
    r.parent = window();
    const Modal::Answer a = Modal::ask(r);
    if (!a.accepted || a.path.isEmpty())
        return QString();
    const QFileInfo fi(a.path);
    *pickedFile = ListExport::pathInFolder(fi.absolutePath(), fi.fileName());
    return fi.absolutePath();
}

void printingLB::writeExport(const QString &path, const QString &text)
{
    // A failed write shows an error and gives no success message.
    if (!ListExport::writeFile(path, text)) {
        Globals2::gShowMsg(true, QStringLiteral("Unable to create or write to file."), QString());
        return;
    }
    Modal::message(QStringLiteral("The file was successfully created at: ") + QDir::toNativeSeparators(path),
                   window());
}

void printingLB::exportMe(const QString &title, bool onlyTicked, const QString &fileName)
{
    // Empty text ends the export before any dialog opens.
    const QString text = getMyDataAsTSV(title, onlyTicked);
    if (text.isEmpty())
        return;
    QString picked;
    const QString folder = exportFolder(QStringLiteral("Untitled.txt"),
                                        FileTypes1::Text().filter(), &picked);
    if (folder.isEmpty())
        return;
    QString path = picked.isEmpty() ? ListExport::pathInFolder(folder, fileName) : picked;
    // Adds the extension when it is missing: "Scores" becomes "Scores.txt", while "Scores.TXT"
    // stays as it is.
    if (path.right(4).compare(QStringLiteral(".txt"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".txt");
    writeExport(path, text);
}

// Unlike exportMe, keeps the chosen name as it is and adds no extension; the rows are read only
// after the folder is chosen.
void printingLB::ExportAsHTML(const QString &title, const std::optional<QStringList> &notes,
                              const QString &notesHeading, const QString &fileName,
                              const QString &subTitle, bool onlyTicked)
{
    const QString date = ListPrintLayout::longDate();
    ListExport::Content c;
    c.columnCount = columnCount();
    c.headings = headings();
    QString picked;
    const QString folder = exportFolder(QStringLiteral("Untitled.html"),
                                        FileTypes1::TextHtml().filter(), &picked);
    if (folder.isEmpty())
        return;
    const QString path = picked.isEmpty() ? ListExport::pathInFolder(folder, fileName) : picked;
    c.rows = exportRows(onlyTicked);
    writeExport(path, ListExport::html(c, Resources::HTMLTmpl(), title, subTitle, date, notes,
                                       notesHeading));
}

// Copies every row, ticked or not; empty text leaves the clipboard untouched.
void printingLB::CopyMeToClip(const QString &title)
{
    const QString text = getMyDataAsTSV(title, false);
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}
