/*
 * Builds the help window's index: a heading widget that paints its title with a shadow, and a
 * one-column table of fixed topic entries. The container's constructor places the heading, the
 * list and a border strip, then fills the list from the static topic table and keeps that table
 * for getTopic. Each row keeps its entry's second field in Qt::UserRole. A selection change and
 * Return or Enter on a row already selected both read that tag back through rowTag and emit
 * linkClicked.
 */
#include "help/indexctnr.h"

#include "support/moderrors.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

namespace {
// The heading: "INDEX" in blue over a black shadow two pixels down and right.
class TitleCanvas : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QFont f = QApplication::font();
        f.setPixelSize(24);
        p.setFont(f);
        const QString text = QStringLiteral("INDEX");
        // The advance is truncated to whole pixels so the text is centred on an integer x; a word
        // 60 pixels wide in the 160-pixel canvas starts at x = 50.
        const int w = int(std::trunc(QFontMetricsF(f).horizontalAdvance(text)));
        const int x = (width() - w) / 2;
        // The black pass is drawn first at baseline 24, so the blue pass covers it and only the
        // offset edge shows.
        p.setPen(QColor(0x00, 0x00, 0x00));
        p.drawText(x, 24, text);
        p.setPen(QColor(0x41, 0x75, 0xBD));
        p.drawText(x - 2, 22, text);
    }
};

// The second comma-separated field of an entry, the file name or "folder"; "" when the entry has
// no comma.
QString fieldTwo(const QString &entry)
{
    return entry.section(u',', 1, 1);
}
} // namespace

indexLB::indexLB(QWidget *parent) : QTableWidget(0, 1, parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setShowGrid(false);
    setFrameShape(QFrame::StyledPanel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move through the topics; Tab leaves the list like any other control.
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setWordWrap(false);
    // One line of text a row: the twenty entries fit the list without scrolling.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
}

void indexLB::keyPressEvent(QKeyEvent *event)
{
    const bool open = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only a bare Return or Enter opens a row. The keypad modifier is masked out so keypad Enter
    // counts, and every other key or combination gets the table's own handling.
    if (!open || (event->modifiers() & ~Qt::KeypadModifier)) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // Accepted even when no row is current, so the key never reaches the parent window.
    event->accept();
    const int row = currentRow();
    if (row < 0)
        return;
    // A row that is already selected raises no selection change, so rowOpened reports it instead.
    if (!item(row, 0) || !item(row, 0)->isSelected())
        selectRow(row);   // the selection change opens it
    else
        emit rowOpened(row);
}

QColor indexLB::rowColor(int row)
{
    return row % 2 == 0 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xDD, 0xEE, 0xFF);
}

void indexLB::populateMe(const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QString title = entry.section(u',', 0, 0);
        const QString file = fieldTwo(entry);
        // Rows are appended after any existing ones, so a second call with the same entries lists
        // them twice; the new row's index decides its stripe colour.
        const int row = rowCount();
        insertRow(row);
        auto *cell = new QTableWidgetItem;
        // Headings show their title in the list's font made bold; topics get three leading spaces
        // as their indent.
        if (file == QLatin1String("folder")) {
            cell->setText(title);
            QFont bold = font();
            bold.setBold(true);
            cell->setFont(bold);
        } else {
            cell->setText(QStringLiteral("   ") + title);
        }
        // The tag that rowTag reads back, kept apart from the display text so the indent never
        // reaches it.
        cell->setData(Qt::UserRole, file);
        cell->setBackground(rowColor(row));
        setItem(row, 0, cell);
    }
}

indexCtnr::indexCtnr(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("myIndexCtnr"));
    // Fixed layout in 200 by 540: heading at the top, list from y 32 to the bottom, and an 8-pixel
    // strip at the right edge that lets clicks pass through.
    resize(200, 540);

    titleCnv = new TitleCanvas(this);
    titleCnv->setObjectName(QStringLiteral("titleCnv"));
    titleCnv->setGeometry(20, 2, 160, 30);

    myIndexLB = new indexLB(this);
    myIndexLB->setObjectName(QStringLiteral("myIndexLB"));
    myIndexLB->setAccessibleName(QStringLiteral("Index"));
    myIndexLB->setGeometry(0, 32, 192, 508);
    connect(myIndexLB, &QTableWidget::itemSelectionChanged, this, &indexCtnr::myIndexLB_Change);
    connect(myIndexLB, &indexLB::rowOpened, this, [this](int row) { emit linkClicked(rowTag(row)); });

    border = new QWidget(this);
    border->setObjectName(QStringLiteral("border"));
    border->setGeometry(192, 0, 8, 540);
    border->setAttribute(Qt::WA_TransparentForMouseEvents);

    mySetup();
}

const QStringList &indexCtnr::topicTable()
{
    static const QStringList table{
        QStringLiteral("Admin Screen,folder"),
        QStringLiteral("Adding Golfers,A_01.html"),
        QStringLiteral("Creating Courses,A_02.html"),
        QStringLiteral("Events,folder"),
        QStringLiteral("Creating Events,B_01.html"),
        QStringLiteral("Creating Groups,B_02.html"),
        QStringLiteral("Printing Groups/Score Cards,B_03.html"),
        QStringLiteral("Entering Scores,B_04.html"),
        QStringLiteral("Determining Winnings,B_05.html"),
        QStringLiteral("Finalizing,B_06.html"),
        QStringLiteral("Reports,folder"),
        QStringLiteral("Event Reports,C_01.html"),
        QStringLiteral("Full Report,C_02.html"),
        QStringLiteral("Individual Stats,C_03.html"),
        QStringLiteral("Course Comparisons,C_04.html"),
        QStringLiteral("The Roster,C_05.html"),
        QStringLiteral("General Info,folder"),
        QStringLiteral("List Options,D_01.html"),
        QStringLiteral("Preferences,D_02.html"),
        QStringLiteral("Other Info,D_03.html"),
    };
    return table;
}

void indexCtnr::mySetup()
{
    // topicArray holds the table in the order populateMe appends rows, so getTopic's indexes match
    // the list rows.
    topicArray = topicTable();
    myIndexLB->populateMe(topicArray);
}

QString indexCtnr::getTopic(int index) const
{
    // With twenty entries, -1 and 20 throw; getTopic(3) returns "folder" for the Events heading
    // and getTopic(4) returns "B_01.html".
    if (index < 0 || index >= topicArray.size())
        throw OutOfBoundsException(QStringLiteral("help topic %1 is not in the index").arg(index));
    return fieldTwo(topicArray.at(index));
}

QString indexCtnr::rowTag(int row) const
{
    const QTableWidgetItem *cell = myIndexLB->item(row, 0);
    // A row with no item yields "", which linkClicked passes on as it is.
    return cell ? cell->data(Qt::UserRole).toString() : QString();
}

void indexCtnr::myIndexLB_Change()
{
    // Single selection of whole rows gives at most one item; a cleared selection emits nothing.
    const QList<QTableWidgetItem *> selected = myIndexLB->selectedItems();
    if (selected.isEmpty())
        return;
    emit linkClicked(rowTag(selected.first()->row()));
}
