/*
 * Builds the Course Comparisons window, of which at most one is tracked at a time through a
 * function-local QPointer. The constructor lays out fixed-position controls on an 880x680 content
 * area and fills the course list at once. Picking a row refills drawScores; the histogram reads
 * drawScores and currentPar through callbacks, so a repaint is all it needs. Database read
 * failures gather in readError_ and are reported once after a batch of reads. Return or Enter
 * closes the window from any focused control, and Event_Close drops the tracked pointer so the
 * next instance() builds a new window.
 */
#include "courses/coursecomparescrn.h"

#include "app/globals2gui.h"
#include "app/menubars.h"
#include "courses/coursecomparestats.h"
#include "courses/scorehistogram.h"
#include "help/helpscrn2.h"
#include "store/dbctrlgui.h"
#include "support/leadingnumber.h"
#include "ui/newmrwbtn.h"
#include "ui/printinglb.h"
#include "ui/sandbackdrop.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QToolButton>
#include <cmath>

namespace {

// QPointer turns null when the window is destroyed, so instance() and isOpen() treat a deleted
// window as gone.
QPointer<CourseCompareScrn> &openWindow()
{
    static QPointer<CourseCompareScrn> w;
    return w;
}

// Axis and caption labels are passive: translucent background, no text selection, black text.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

} // namespace

// ---- making the window --------------------------------------------------------------------------

CourseCompareScrn *CourseCompareScrn::instance()
{
    QPointer<CourseCompareScrn> &w = openWindow();
    if (!w)
        w = new CourseCompareScrn;
    return w;
}

bool CourseCompareScrn::isOpen()
{
    return !openWindow().isNull();
}

CourseCompareScrn::CourseCompareScrn()
    : ActivityScrn(QStringLiteral("CourseCompareScrn"), QStringLiteral("Course Comparisons"), QSize(880, 680))
{
    drawScores = QList<qint64>(CourseCompareStats::kSlots, 0);
    prohibitChg = false;
    // Order matters. Layout makes the menu bar and central widget that the controls and menu
    // handlers need. CreateControls makes the labels and the List Actions menu that the Open
    // handlers change.
    Layout();
    CreateControls();
    AddMenuHandlers();
    // The controls open first, then the window.
    Label2_Open();
    Label3_Open();
    PrintResultsBtrn_Open();
    // Filled last, because it writes into coursesLB_ and reads its rows back.
    getAllCourses();
}

CourseCompareScrn::~CourseCompareScrn() = default;

void CourseCompareScrn::Layout()
{
    menuBar1_ = new MenuBar1(this);
    setMenuBar(menuBar1_);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    auto *content = new SandBackdrop(this);
    content->setObjectName(QStringLiteral("CourseCompareContent"));
    content->setFixedSize(880, 680);
    setCentralWidget(content);
    // Not resizable: the window holds the content area and the menu bar exactly.
    setFixedSize(880, 680 + menuBar1_->sizeHint().height());
    Globals2::gCenterOnScreen(this);
}

void CourseCompareScrn::CreateControls()
{
    QWidget *c = centralWidget();

    coursesLB_ = new printingLB(c);
    coursesLB_->setObjectName(QStringLiteral("coursesLB"));
    coursesLB_->setGeometry(40, 40, 800, 338);
    coursesLB_->setHeadings({QStringLiteral("COURSE"), QStringLiteral("# Events"), QStringLiteral("Par"),
                             QStringLiteral("Low Score"), QStringLiteral("High Score"),
                             QStringLiteral("Avg. Score"), QStringLiteral("User Rating")});
    // 300 + 5×88 + 60 = 800, exactly the list's width, so there is no horizontal scroll bar.
    coursesLB_->setColumnWidths(QStringLiteral("300,88,60,88,88,88,88"));
    coursesLB_->setSelectionMode(QAbstractItemView::SingleSelection);
    coursesLB_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    coursesLB_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    coursesLB_->setSortingEnabled(false);
    coursesLB_->setDragEnabled(false);
    coursesLB_->header()->setSectionsMovable(false);
    coursesLB_->header()->setSectionResizeMode(QHeaderView::Fixed);
    coursesLB_->setFocusPolicy(Qt::StrongFocus);
    connect(coursesLB_, &printingLB::change, this, &CourseCompareScrn::coursesLB_Change);

    closeBtn_ = new newMRWBtn(c);
    closeBtn_->setObjectName(QStringLiteral("closeBtn"));
    closeBtn_->setGeometry(712, 630, 128, 30);
    closeBtn_->setCaption(QStringLiteral("Close Screen"), true);
    closeBtn_->isDepressed = false;
    connect(closeBtn_, &newMRWBtn::MouseUp, this, &CourseCompareScrn::closeBtn_MouseUp);

    graphCnv_ = new ScoreHistogram(c);
    graphCnv_->setGeometry(90, 438, 700, 120);
    // Both callbacks are read at paint time, so changing drawScores and calling update() is enough
    // to redraw.
    graphCnv_->setSource([this] { return drawScores; }, [this] { return currentPar(); });

    for (int i = 0; i < 8; ++i) {
        // Score axis: i = 0 gives "60" at x 84, and i = 7 gives "130" at x 784.
        QLabel *l = makeLabel(c, QStringLiteral("graphLbl(%1)").arg(i), QString::number(60 + 10 * i),
                              QRect(84 + 100 * i, 560, 20, 20));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        graphLbl_ << l;
    }
    label1_ = makeLabel(c, QStringLiteral("Label1"), QStringLiteral("<--scores-->"), QRect(404, 580, 100, 20));
    const int yTops[] = {521, 491, 461, 433};
    for (int k = 0; k < 4; ++k) {
        // Count axis: k = 0 gives "5" at y 521, and k = 3 gives "20" at y 433. These are named
        // graphLbl(8)..(11), so graphLbl() covers indices 0..11.
        QLabel *l = makeLabel(c, QStringLiteral("graphLbl(%1)").arg(8 + k), QString::number(5 * (k + 1)),
                              QRect(69, yTops[k], 20, 16));
        l->setAlignment(Qt::AlignCenter);
        graphLbl_ << l;
    }
    for (QLabel *l : graphLbl_) {
        QFont f = l->font();
        f.setPixelSize(10);
        l->setFont(f);
    }
    label2_ = makeLabel(c, QStringLiteral("Label2"),
                        QStringLiteral("Select a course to see a graph of gross scores from all events there"),
                        QRect(101, 415, 581, 20));
    label3_ = makeLabel(c, QStringLiteral("Label3"),
                        QStringLiteral("The data represents all 18-HOLE events at each course"),
                        QRect(54, 18, 581, 20));

    printResultsBtrn_ = new QToolButton(c);
    printResultsBtrn_->setObjectName(QStringLiteral("PrintResultsBtrn"));
    printResultsBtrn_->setGeometry(40, 380, 120, 22);
    printResultsBtrn_->setText(QStringLiteral("List Actions"));
    printResultsBtrn_->setPopupMode(QToolButton::InstantPopup);
    printResultsBtrn_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    printResultsBtrn_->setFocusPolicy(Qt::StrongFocus);
    listActions_ = new QMenu(printResultsBtrn_);
    listActions_->setObjectName(QStringLiteral("PrintResultsBtrnMenu"));
    printResultsBtrn_->setMenu(listActions_);
    // Opening the menu sets menuValue_ to -1. Choosing an item sets it to that item's position,
    // which matches the switch in PrintResultsBtrn_Action because PrintResultsBtrn_Open adds the
    // items in that order.
    connect(listActions_, &QMenu::aboutToShow, this, [this] { PrintResultsBtrn_MouseDown(); });
    connect(listActions_, &QMenu::triggered, this, [this](QAction *a) {
        menuValue_ = int(listActions_->actions().indexOf(a));
        PrintResultsBtrn_Action();
    });

    setTabOrder(coursesLB_, printResultsBtrn_);
    // Both controls take focus, so both are filtered for the Enter key.
    coursesLB_->installEventFilter(this);
    printResultsBtrn_->installEventFilter(this);
}

void CourseCompareScrn::AddMenuHandlers()
{
    // A menu item the bar does not have is skipped.
    if (QAction *a = menuBar1_->item(QStringLiteral("FilePrint")))
        connect(a, &QAction::triggered, this, [this] { _FilePrint_Action(); });
    if (QAction *a = menuBar1_->item(QStringLiteral("FilePrintSetup")))
        connect(a, &QAction::triggered, this, [this] { _FilePrintSetup_Action(); });
    if (QAction *a = menuBar1_->item(QStringLiteral("HelpOnlineHelp")))
        connect(a, &QAction::triggered, this, [this] { _HelpOnlineHelp_Action(); });
}

QLabel *CourseCompareScrn::graphLbl(int index) const
{
    // An out-of-range index gives nullptr.
    return (index >= 0 && index < graphLbl_.size()) ? graphLbl_.at(index) : nullptr;
}

// ---- list and histogram -------------------------------------------------------------------------

qint64 CourseCompareScrn::rowCourseID(qint64 row) const
{
    // The row tag is the CourseID set in getAllCourses.
    return coursesLB_->rowTag(int(row)).toLongLong();
}

void CourseCompareScrn::getAllCourses()
{
    // Adding rows fires change signals; this flag makes coursesLB_Change ignore them.
    prohibitChg = true;
    const QList<CourseCompareStats::CourseRow> courses =
        CourseCompareStats::courses(&readError_);
    for (const CourseCompareStats::CourseRow &c : courses) {
        coursesLB_->addRow(c.name);
        const int row = coursesLB_->lastIndex();
        coursesLB_->setRowTag(row, c.courseID);
        coursesLB_->setCell(row, 6, c.userRating);
        coursesLB_->setCell(row, 2, c.par);
    }
    // Second pass: two queries per row. Only the first failure of any of them stays in readError_.
    for (int i = 0; i < coursesLB_->rowCount(); ++i) {
        coursesLB_->setCell(i, 1, getTotEvents(i));
        parseScoreData(getScoresByCourse(i), i);
    }
    prohibitChg = false;
    reportReadError();
}

void CourseCompareScrn::reportReadError()
{
    if (!readError_.isValid())
        return;
    // The error is cleared before reporting, so later reads start with no error kept.
    const QSqlError error = readError_;
    readError_ = QSqlError();
    DBCtrl::reportDBError(error);
}

QString CourseCompareScrn::getTotEvents(qint64 row)
{
    return CourseCompareStats::totEvents(rowCourseID(row), &readError_);
}

std::optional<QList<qint64>> CourseCompareScrn::getScoresByCourse(qint64 row)
{
    return CourseCompareStats::scoresByCourse(rowCourseID(row), &readError_);
}

void CourseCompareScrn::parseScoreData(const std::optional<QList<qint64>> &scores, qint64 row)
{
    // A nullopt (failed read or no score rows) leaves Low, High and Avg cells unset. A row whose
    // totals all fail to qualify shows "---".
    if (!scores)
        return;
    const CourseCompareStats::Summary s = CourseCompareStats::summarize(scores);
    coursesLB_->setCell(int(row), 3, s.low);
    coursesLB_->setCell(int(row), 4, s.high);
    coursesLB_->setCell(int(row), 5, s.avg);
}

void CourseCompareScrn::setUpDrawingArray(qint64 row)
{
    const std::optional<QList<qint64>> scores = getScoresByCourse(row);
    // Reported right away, because this runs on a selection and not inside getAllCourses.
    reportReadError();
    if (!CourseCompareStats::fillDrawScores(scores, drawScores))
        return;
    graphCnv_->update();
}

qint64 CourseCompareScrn::currentPar() const
{
    // With no list or no picked row, row is -1 and par falls back to 72. Otherwise the leading
    // number of the Par cell is used, e.g. "72" gives 72.
    const int row = coursesLB_ ? coursesLB_->listIndex() : -1;
    return row < 0 ? 72 : LeadingNumber::whole(coursesLB_->cell(row, 2));
}

// ---- handlers -----------------------------------------------------------------------------------

void CourseCompareScrn::coursesLB_Change()
{
    if (prohibitChg)
        return;
    // Cleared so the last course's bars do not linger.
    drawScores = QList<qint64>(CourseCompareStats::kSlots, 0);
    const int row = coursesLB_->listIndex();
    // Only a picked row whose "# Events" reads above 0 is queried; any other choice repaints the
    // empty histogram.
    if (row >= 0 && LeadingNumber::whole(coursesLB_->cell(row, 1)) > 0)
        setUpDrawingArray(row);
    else
        graphCnv_->update();
}

void CourseCompareScrn::closeBtn_MouseUp()
{
    closeBtn_->hndlMouseUp();
    close();
}

void CourseCompareScrn::Label2_Open()
{
    QPalette p = label2_->palette();
    p.setColor(QPalette::WindowText, QColor(0x41, 0x75, 0xBD));
    label2_->setPalette(p);
}

void CourseCompareScrn::Label3_Open()
{
    QPalette p = label3_->palette();
    p.setColor(QPalette::WindowText, QColor(0x41, 0x75, 0xBD));
    label3_->setPalette(p);
}

void CourseCompareScrn::PrintResultsBtrn_Open()
{
    // Cleared first so calling it again does not double the items; their order fixes indices 0, 1
    // and 2.
    listActions_->clear();
    for (const QString &text : {QStringLiteral("Print List"), QStringLiteral("Export As Text File"),
                                QStringLiteral("Export for Web")}) {
        QAction *a = listActions_->addAction(text);
        a->setObjectName(text);
    }
    menuValue_ = 0;
}

bool CourseCompareScrn::PrintResultsBtrn_MouseDown()
{
    // With -1, nothing runs unless an item is then chosen.
    menuValue_ = -1;
    return false;
}

void CourseCompareScrn::PrintResultsBtrn_Action()
{
    switch (menuValue_) {
    case 0:
        coursesLB_->printMe(QStringLiteral("Course Comparison"), 0);
        break;
    case 1:
        coursesLB_->exportMe(QStringLiteral("Course Comparison"), false, QStringLiteral("Course_Compare.txt"));
        break;
    case 2:
        coursesLB_->ExportAsHTML(QStringLiteral("Course Comparison"), std::nullopt, QString(),
                                 QStringLiteral("Course_Compare.html"), QString(), false);
        break;
    default:
        break;
    }
}

void CourseCompareScrn::chooseListAction(int value)
{
    // Reproduces a menu open followed by a choice. trigger() emits triggered, whose handler sets
    // menuValue_ and runs the action. An out-of-range value leaves menuValue_ at -1.
    PrintResultsBtrn_MouseDown();
    if (value >= 0 && value < listActions_->actions().size())
        listActions_->actions().at(value)->trigger();
}

bool CourseCompareScrn::Event_KeyDown(const QString &key)
{
    if (Globals2::gIsEnterKey(key))
        close();
    // Always false, so keyPressEvent still passes the key on to ActivityScrn.
    return false;
}

void CourseCompareScrn::Event_Close()
{
    // Cleared only when the tracked window is this one.
    if (openWindow() == this)
        openWindow() = nullptr;
}

bool CourseCompareScrn::_FilePrint_Action()
{
    coursesLB_->printMe(QStringLiteral("Course Comparisons"), 0);
    return true;
}

bool CourseCompareScrn::_FilePrintSetup_Action()
{
    QPrinter setup;
    Globals2::gGetPrinterSetup(setup, true);
    return true;
}

bool CourseCompareScrn::_HelpOnlineHelp_Action()
{
    auto *help = new helpScrn2(0);
    // The help window frees itself when closed.
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
    return true;
}

void CourseCompareScrn::closeEvent(QCloseEvent *event)
{
    if (closing_) {
        event->accept();   // closed once already: the main window is back
        return;
    }
    // Set before ActivityScrn handles the close, so a second close is simply accepted.
    closing_ = true;
    ActivityScrn::closeEvent(event);
}

void CourseCompareScrn::keyPressEvent(QKeyEvent *event)
{
    Event_KeyDown(Globals2::gKeyText(event));
    ActivityScrn::keyPressEvent(event);
}

bool CourseCompareScrn::eventFilter(QObject *watched, QEvent *event)
{
    // Return or Enter closes the window whichever control has the focus.
    if (event->type() == QEvent::KeyPress) {
        // The cast is valid because the event type was checked as KeyPress.
        auto *k = static_cast<QKeyEvent *>(event);
        if (Globals2::gIsEnterKey(k)) {
            close();
            // Consumed so the focused control does not also act on the key.
            return true;
        }
    }
    return ActivityScrn::eventFilter(watched, event);
}
