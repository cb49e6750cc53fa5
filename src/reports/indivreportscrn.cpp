/*
 * Builds and fills the "Individual Results" window. The constructor runs in a fixed order: Layout
 * sets the window flags, menu bar and sizes; CreateControls builds the table, the coloured
 * headings, the List Actions button and Close; AddMenuHandlers wires File Close;
 * PrintResultsBtrn_Open fills the action menu; masterDataCtr fills the table. masterDataCtr
 * rebuilds the participant dictionary, reads the events' final flags into evDict and hands both to
 * SeasonStats::rows, tagging each row with its golfer id. g_instance tracks the open window;
 * sorting, printing, exporting and closing are handled here, the statistics in SeasonStats.
 */
#include "reports/indivreportscrn.h"

#include "app/globals2gui.h"
#include "app/menubars.h"
#include "reports/seasonstats.h"
#include "results/resultslists.h"
#include "store/dbctrl.h"
#include "store/dbctrlgui.h"
#include "store/partidict.h"
#include "ui/newmrwbtn.h"
#include "ui/printinglb.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace {

// A QPointer clears itself when the window is deleted, which is what isOpen checks.
QPointer<IndivReportScrn> g_instance;

const char kTitle[] = "Individual Results";
constexpr int kWidth = 1200;
constexpr int kHeight = 770;

// The season table: a printing list with horizontal and vertical grid lines.
class GridListBox : public printingLB
{
public:
    using printingLB::printingLB;

protected:
    // The base row is drawn first, then a light grey line along its bottom and one at the right
    // edge of each column. The -1 keeps that line inside the column: a column at viewport x 144
    // and 67 wide gets its line at x 210.
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        printingLB::drawRow(painter, option, index);
        painter->save();
        painter->setPen(QColor(0xC8, 0xC8, 0xC8));
        const QRect r = option.rect;
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        for (int c = 0; c < columnCount(); ++c) {
            const int x = columnViewportPosition(c) + columnWidth(c) - 1;
            painter->drawLine(x, r.top(), x, r.bottom());
        }
        painter->restore();
    }
};

} // namespace

IndivReportScrn *IndivReportScrn::instance() { return singleInstanceOf(g_instance); }

bool IndivReportScrn::isOpen() { return !g_instance.isNull(); }

IndivReportScrn::IndivReportScrn(QWidget *parent)
    : ActivityScrn(QStringLiteral("IndivReportScrn"), QString::fromLatin1(kTitle), QSize(kWidth, kHeight), parent)
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    PrintResultsBtrn_Open();
    masterDataCtr();
}

IndivReportScrn::~IndivReportScrn() = default;

void IndivReportScrn::Layout()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    menu_ = new SimpleMenu(this);
    setMenuBar(menu_);
    // The sizes belong to the window's own area; the menu bar sits above it.
    const int bar = menu_->sizeHint().height();
    setMinimumSize(1000, 760 + bar);
    setMaximumSize(32000, 32000);
    resize(kWidth, kHeight + bar);
    Globals2::gCenterOnScreen(this);
}

void IndivReportScrn::CreateControls()
{
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("IndivReportArea"));
    area->setAutoFillBackground(true);
    QPalette grey = area->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    area->setPalette(grey);
    setCentralWidget(area);

    dataLB_ = new GridListBox(area);
    dataLB_->setObjectName(QStringLiteral("DataLB"));
    dataLB_->setAccessibleName(QString::fromLatin1(kTitle));
    dataLB_->setGeometry(25, 36, 1150, 680);
    dataLB_->setHeadings({QStringLiteral("Golfer"), QStringLiteral("#Rnds"), QStringLiteral("Par3"),
                          QStringLiteral("Par4"), QStringLiteral("Par5"), QStringLiteral("-2"), QStringLiteral("-1"),
                          QStringLiteral("Par"), QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3"),
                          QStringLiteral("+4 or >"), QStringLiteral("Score"), QStringLiteral("Front9"),
                          QStringLiteral("Back9"), QStringLiteral("Net")});
    // 144 + 15 × 67 = 1149 points, which fits the table's 1150 width; the horizontal scroll bar is
    // switched off.
    dataLB_->setColumnWidths(QStringLiteral("144,67,67,67,67,67,67,67,67,67,67,67,67,67,67,67"));
    dataLB_->setSelectionMode(QAbstractItemView::SingleSelection);
    dataLB_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dataLB_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dataLB_->setDragEnabled(false);
    dataLB_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataLB_->header()->setSectionResizeMode(QHeaderView::Fixed);
    dataLB_->header()->setSectionsMovable(false);
    // Columns 1 to 15 hold numbers and are centred; the Golfer column keeps the default alignment.
    for (int c = 1; c < 16; ++c) {
        dataLB_->setColumnAlignment(c, Qt::AlignCenter);
        dataLB_->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    }
    dataLB_->setCompareRows([](const QTreeWidgetItem *a, const QTreeWidgetItem *b, int column) {
        return DataLB_CompareRows(a->text(column), b->text(column), column);
    });
    // Sorted only when a heading is clicked (a second click turns the order): the rows start
    // in golfer id order.
    dataLB_->header()->setSectionsClickable(true);
    // A section of -1 means no column is sorted at first, so the rows keep the order they were
    // added in.
    dataLB_->header()->setSortIndicator(-1, Qt::AscendingOrder);
    dataLB_->header()->setSortIndicatorShown(true);
    connect(dataLB_->header(), &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        // Column -1, the unsorted state, is skipped so sortItems is never called with it.
        if (column >= 0)
            dataLB_->sortItems(column, order);
    });

    struct Heading {
        const char *name;
        const char *text;
        QRect geometry;
        QColor background;
    };
    const Heading headings[] = {
        {"TFLabel1", "Averages By Par", QRect(235, 11, 201, 22), QColor(222, 255, 235)},
        {"TFLabel2", "Score Distribution", QRect(448, 11, 447, 22), QColor(217, 237, 254)},
        {"TFLabel3", "Scoring Averages", QRect(907, 11, 268, 22), QColor(222, 255, 235)},
    };
    for (const Heading &h : headings) {
        // Read-only, frameless line edits serve as coloured headings. Their geometry is in the
        // area's coordinates: "Averages By Par" starts at x 235, next to the Par3 column's start
        // at 25 + 144 + 67 = 236, and is 201 = 3 × 67 wide, spanning Par3 to Par5.
        auto *f = new QLineEdit(QString::fromLatin1(h.text), area);
        f->setObjectName(QString::fromLatin1(h.name));
        f->setAccessibleName(f->text());   // a heading over its columns
        f->setGeometry(h.geometry);
        f->setReadOnly(true);
        f->setFrame(false);
        f->setAlignment(Qt::AlignCenter);
        // Click focus keeps the headings out of the Tab chain, which runs from the table to List
        // Actions.
        f->setFocusPolicy(Qt::ClickFocus);
        QPalette p = f->palette();
        p.setColor(QPalette::Base, h.background);
        p.setColor(QPalette::Text, Qt::black);
        f->setPalette(p);
        tfLabels_ << f;
    }

    printResultsBtrn_ = new QToolButton(area);
    printResultsBtrn_->setObjectName(QStringLiteral("PrintResultsBtrn"));
    printResultsBtrn_->setGeometry(57, 720, 120, 22);
    printResultsBtrn_->setText(QStringLiteral("List Actions"));
    printResultsBtrn_->setPopupMode(QToolButton::InstantPopup);
    printResultsBtrn_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The menu starts empty; PrintResultsBtrn_Open fills it from the constructor.
    listActions_ = new QMenu(printResultsBtrn_);
    listActions_->setObjectName(QStringLiteral("PrintResultsBtrnMenu"));
    printResultsBtrn_->setMenu(listActions_);

    label1_ = new QLabel(QStringLiteral("** Results are from FINALIZED EVENTS only."), area);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(425, 728, 349, 20);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette lp = label1_->palette();
    lp.setColor(QPalette::WindowText, QColor(230, 230, 230));
    label1_->setPalette(lp);

    closeBtn_ = new newMRWBtn(area);
    closeBtn_->setObjectName(QStringLiteral("closeBtn"));
    closeBtn_->setGeometry(1026, 720, 128, 30);
    closeBtn_->setCaption(QStringLiteral("Close"), true);
    connect(closeBtn_, &newMRWBtn::MouseUp, this, &IndivReportScrn::closeBtn_MouseUp);

    setTabOrder(dataLB_, printResultsBtrn_);
    dataLB_->setFocus();
}

void IndivReportScrn::AddMenuHandlers()
{
    if (QAction *a = menu_->item(QStringLiteral("FileClose")))
        connect(a, &QAction::triggered, this, &IndivReportScrn::_FileClose_Action);
}

void IndivReportScrn::PrintResultsBtrn_Open()
{
    // Clearing first keeps a second call from adding the three items again.
    listActions_->clear();
    const QStringList items{QStringLiteral("Print List"), QStringLiteral("Export As Text File"),
                            QStringLiteral("Export for Web")};
    for (int i = 0; i < items.size(); ++i) {
        QAction *a = listActions_->addAction(items.at(i));
        a->setObjectName(items.at(i));
        // Run once the menu has closed, so the dialogs do not open inside the menu's own loop.
        connect(a, &QAction::triggered, this, [this, i] {
            QMetaObject::invokeMethod(this, [this, i] { PrintResultsBtrn_Action(i); }, Qt::QueuedConnection);
        });
    }
}

QLineEdit *IndivReportScrn::TFLabel(int index) const
{
    // The index counts from 1, so 1 is "Averages By Par"; anything outside 1 to 3 gives nullptr.
    return index >= 1 && index <= tfLabels_.size() ? tfLabels_.at(index - 1) : nullptr;
}

// ---- filling -------------------------------------------------------------------------------------

void IndivReportScrn::masterDataCtr()
{
    // The participant dictionary is rebuilt before SeasonStats reads Globals2::gPartiDict, so the
    // rows use the current participants.
    Globals2::gCreatePartiDict();
    fillEvDict();
    QSqlError error;
    const QList<SeasonRow> rows = SeasonStats::rows(evDict, Globals2::gPartiDict, &error);
    // Updates are held off while the table is emptied and refilled, so it repaints once instead of
    // once per row.
    dataLB_->setUpdatesEnabled(false);
    dataLB_->deleteAllRows();
    for (const SeasonRow &r : rows) {
        const int row = dataLB_->addRow(r.cells());
        dataLB_->setRowTag(row, r.golferID);
    }
    dataLB_->setUpdatesEnabled(true);
    // A league that cannot be read is told, not shown as a season without results.
    if (error.isValid())
        DBCtrl::reportDBError(error);
}

void IndivReportScrn::fillEvDict()
{
    QSqlError error;
    evDict = SeasonStats::finalFlags(&error);
    // A failed read leaves evDict empty rather than partly filled; the error is not shown here.
    if (error.isValid())
        evDict.clear();
}

// ---- handlers ------------------------------------------------------------------------------------

std::optional<bool> IndivReportScrn::DataLB_CompareRows(const QString &a, const QString &b, int column)
{
    if (column == 0)
        return std::nullopt;
    // Both cells are compared as numbers, so "9" sorts before "10", which a text order would
    // reverse.
    return Globals2::gItemValue(a) < Globals2::gItemValue(b);
}

QStringList IndivReportScrn::printWidths()
{
    // 117 + 15 × 41 = 732 points in all, narrower per column than the on-screen 144 and 67.
    return QStringLiteral("117,41,41,41,41,41,41,41,41,41,41,41,41,41,41,41").split(u',');
}

void IndivReportScrn::PrintResultsBtrn_Action(int index)
{
    const QString title = QString::fromLatin1(kTitle);
    // Index 0 prints through the table; every other index, with the text and web file names, goes
    // to ResultsLists::runListAction.
    if (index == 0)
        dataLB_->widePrintMe(title, printWidths());   // the season table prints wide
    else
        ResultsLists::runListAction(dataLB_, index, title, QStringLiteral("Player_Results.txt"),
                                    QStringLiteral("Player_Results.html"));
}

void IndivReportScrn::closeBtn_MouseUp()
{
    closeBtn_->hndlMouseUp();
    close();
}

bool IndivReportScrn::Event_KeyDown(const QString &key)
{
    // The key is never marked as handled: keyPressEvent ignores this result and always passes the
    // event on to ActivityScrn.
    if (Globals2::gIsEnterKey(key))
        close();
    return false;
}

bool IndivReportScrn::_FileClose_Action()
{
    close();
    return true;
}

void IndivReportScrn::keyPressEvent(QKeyEvent *event)
{
    Event_KeyDown(Globals2::gKeyText(event));
    ActivityScrn::keyPressEvent(event);
}
