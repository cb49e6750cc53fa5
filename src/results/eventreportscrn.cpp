/*
 * Builds and runs the single-event report window. The constructor lays out the controls, fills the
 * event popup with finalised events, and wires the popup, the close button, the File menu item and
 * the Return/Enter keys. Picking a popup item past the first stores its recID in curEvID and calls
 * openEvent. openEvent clears the view and resolves the event's course, which becomes both the
 * global current course and the statistics panel's course. It then adds a row per golfer of the
 * event's groups, fills each row from that golfer's result, and finally hands the event name and
 * id to the statistics panel.
 */
#include "results/eventreportscrn.h"

#include "app/globals2gui.h"
#include "app/menubars.h"
#include "courses/mycourse.h"
#include "results/resultslists.h"
#include "results/singleeventresults.h"
#include "results/statresultsctr.h"
#include "store/coursestore.h"
#include "store/dbctrl.h"
#include "store/eventstore.h"
#include "ui/newmrwbtn.h"
#include "ui/printinglb.h"
#include "ui/sandbackdrop.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace {

// The window instance() hands out; as a QPointer it reads null once that window is destroyed.
QPointer<EventReportScrn> g_instance;

const QColor kCaptionBlue(0x41, 0x75, 0xBD);

// A pixelSize of 0 or less keeps the font the label inherits; only the caption labels pass 10.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                  int pixelSize = 0)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAttribute(Qt::WA_TranslucentBackground);
    if (pixelSize > 0) {
        QFont f = l->font();
        f.setPixelSize(pixelSize);
        l->setFont(f);
    }
    return l;
}

void setTextColor(QLabel *label, const QColor &color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

} // namespace

EventReportScrn *EventReportScrn::instance() { return singleInstanceOf(g_instance); }

EventReportScrn::EventReportScrn(QWidget *parent)
    : ActivityScrn(QStringLiteral("EventReportScrn"), QStringLiteral("Report For A Single Event"), QSize(854, 770),
                   parent)
{
    menu_ = new SimpleMenu(this);
    setMenuBar(menu_);
    auto *content = new SandBackdrop(this);
    content->setObjectName(QStringLiteral("EventReportContent"));
    setCentralWidget(content);
    setMinimumSize(64, 64);
    // The menu bar's height is added so the central area keeps the 854 by 770 the layout
    // geometries assume.
    resize(854, 770 + menu_->sizeHint().height());
    CreateControls();
    AddMenuHandlers();
    // The controls open before the window shows.
    selectEventPop_Open();
    setTextColor(courseLbl2_, kCaptionBlue);
    setTextColor(courseLbl3_, kCaptionBlue);
    // Connecting only after selectEventPop_Open keeps its clear, addItem and setCurrentIndex calls
    // from running selectEventPop_Change before the window is built.
    connect(selectEventPop_, &QComboBox::currentIndexChanged, this, &EventReportScrn::selectEventPop_Change);
    // Typing and the arrow keys choose an event as soon as the window shows.
    selectEventPop_->setFocus(Qt::OtherFocusReason);
}

void EventReportScrn::CreateControls()
{
    QWidget *c = centralWidget();

    selectEventPop_ = new QComboBox(c);
    selectEventPop_->setObjectName(QStringLiteral("selectEventPop"));
    selectEventPop_->setGeometry(64, 20, 220, 24);

    noEvLbl_ = makeLabel(c, QStringLiteral("noEvLbl"), QStringLiteral("** No FINALIZED Events **"),
                         QRect(64, 46, 220, 20));
    setTextColor(noEvLbl_, QColor(0xFF, 0x0A, 0x06));
    noEvLbl_->hide();

    courseLbl2_ = makeLabel(c, QStringLiteral("CourseLbl2"), QStringLiteral("Course"), QRect(310, 12, 280, 14), 10);
    courseLbl_ = makeLabel(c, QStringLiteral("CourseLbl"), QString(), QRect(310, 26, 280, 22));
    courseLbl3_ = makeLabel(c, QStringLiteral("CourseLbl3"), QStringLiteral("Date"), QRect(600, 12, 204, 14), 10);
    dateLbl_ = makeLabel(c, QStringLiteral("dateLbl"), QString(), QRect(600, 26, 204, 22));
    // Only the two value labels are bold; their captions above are small and blue.
    for (QLabel *l : {courseLbl_, dateLbl_}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    playerResultsLB_ = new printingLB(c);
    playerResultsLB_->setObjectName(QStringLiteral("PlayerResultsLB"));
    playerResultsLB_->setAccessibleName(QStringLiteral("Player Results"));
    playerResultsLB_->setGeometry(64, 74, 400, 634);
    playerResultsLB_->setHeadings({QStringLiteral("Golfer"), QStringLiteral("Score"), QStringLiteral("Net Score"),
                                   QStringLiteral("Winnings")});
    // Four widths for the four headings; 175 plus three times 75 is exactly the 400 pixel list
    // width, with the horizontal scroll bar off.
    playerResultsLB_->setColumnWidths(QStringLiteral("175,75,75,75"));
    playerResultsLB_->setHasHeading(true);
    playerResultsLB_->setSelectionMode(QAbstractItemView::SingleSelection);
    playerResultsLB_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    playerResultsLB_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    playerResultsLB_->header()->setSectionResizeMode(QHeaderView::Fixed);
    // Scores sort as numbers; names and winnings as text.
    playerResultsLB_->setCompareRows(ResultsLists::numberOrder({1, 2}));
    ResultsLists::enableHeaderSort(playerResultsLB_);

    myStatResultsCtr_ = new statResultsCtr(c);
    myStatResultsCtr_->setObjectName(QStringLiteral("myStatResultsCtr"));
    myStatResultsCtr_->setGeometry(484, 74, 320, 634);

    // The button passes the chosen List Actions item to PrintResultsBtrn_Action.
    printResultsBtrn_ = ResultsLists::makeListActionsButton(c, QStringLiteral("PrintResultsBtrn"),
                                                            QRect(64, 716, 120, 22),
                                                            [this](int value) { PrintResultsBtrn_Action(value); });

    closeBtn_ = new newMRWBtn(c);
    closeBtn_->setObjectName(QStringLiteral("closeBtn"));
    closeBtn_->setGeometry(694, 720, 110, 30);
    closeBtn_->setCaption(QStringLiteral("Close"), true);
    connect(closeBtn_, &newMRWBtn::MouseUp, this, &EventReportScrn::closeBtn_MouseUp);

    // Return or Enter closes the window whichever of its own controls has the focus.
    selectEventPop_->installEventFilter(this);
    playerResultsLB_->installEventFilter(this);
    printResultsBtrn_->installEventFilter(this);
}

void EventReportScrn::AddMenuHandlers()
{
    // A menu without a FileClose item gets no handler; the Close button and Return/Enter still
    // close the window.
    if (QAction *a = menu_->item(QStringLiteral("FileClose")))
        connect(a, &QAction::triggered, this, [this] { _FileClose_Action(); });
}

// ---- choosing an event ----------------------------------------------------------------------------

void EventReportScrn::selectEventPop_Open()
{
    // Item 0 is a placeholder without data, so real events start at index 1.
    selectEventPop_->clear();
    selectEventPop_->addItem(QStringLiteral("Select Event"));
    const QList<SingleEventResults::EventChoice> events = SingleEventResults::finalisedEvents();
    for (const SingleEventResults::EventChoice &e : events)
        selectEventPop_->addItem(e.name, e.recID);
    selectEventPop_->setCurrentIndex(0);
    // The warning shows only when no event is finalised; the placeholder item is there either way.
    noEvLbl_->setVisible(events.isEmpty());
}

void EventReportScrn::selectEventPop_Change()
{
    const int index = selectEventPop_->currentIndex();
    // Index 0 (the placeholder) and -1 (an emptied popup) both reset the view.
    if (index > 0) {
        // The recID is kept as text, for example 42 becomes "42"; openEvent and getData both read
        // it in this form.
        curEvID = QString::number(selectEventPop_->itemData(index).toLongLong());
        openEvent();
    } else {
        reinit();
    }
    // The list actions only work while an event is shown.
    printResultsBtrn_->setEnabled(index > 0);
}

void EventReportScrn::reinit()
{
    courseLbl_->clear();
    dateLbl_->clear();
    playerResultsLB_->deleteAllRows();
    ResultsLists::showUnsorted(playerResultsLB_);   // an event's rows come in group order
    myStatResultsCtr_->reinit();
}

void EventReportScrn::openEvent()
{
    // An id with no event record returns before reinit, leaving the window's contents as they
    // were.
    const std::optional<EventRecord> event = EventStore::league().find(curEvID.toLongLong());
    if (!event)
        return;
    // Clearing happens only once the event is found, so the earlier rows are dropped just before
    // new ones are added.
    reinit();
    // "0" would ask for every course: an event without a course id has no course.
    const QString courseID = event->courseID.trimmed();
    std::optional<CourseRecord> course;
    // Trimming first means " 0 " also counts as no course.
    if (!courseID.isEmpty() && courseID != QStringLiteral("0"))
        course = CourseStore::library().course(courseID.toLongLong());
    if (course) {
        // The chosen event's course becomes the current course, and its statistics' course.
        auto current = std::make_shared<myCourse>(*course);
        Globals2::gCurCourse = current;
        myStatResultsCtr_->setCourse(current);
        courseLbl_->setText(current->CrsName);
    } else {
        // No pars of another course for this event's statistics.
        myStatResultsCtr_->setCourse(nullptr);
        courseLbl_->setText(QStringLiteral("Course Data Missing"));
    }
    dateLbl_->setText(event->eventDate);
    // setPlayers tags each row with a golfer id; the loop reads those tags back, so it must run
    // after the rows exist.
    setPlayers(event->groups);
    const int rows = playerResultsLB_->rowCount();
    for (int i = 0; i < rows; ++i)
        getData(curEvID, playerResultsLB_->rowTag(i).toString(), i);
    // The panel gets the popup's visible event name along with the id.
    myStatResultsCtr_->setEvInfo(selectEventPop_->currentText(), curEvID);
}

void EventReportScrn::setPlayers(const QString &groups)
{
    for (const QString &id : SingleEventResults::golferIDsOfGroups(groups)) {
        // The name is the visible cell; the golfer id goes in the row tag for getData.
        const int row = playerResultsLB_->addRow(DBCtrl::getGolferNameFromIdx(id));
        playerResultsLB_->setRowTag(row, id);
    }
}

void EventReportScrn::getData(const QString &evID, const QString &golferID, int row)
{
    const SingleEventResults::PlayerResult r = SingleEventResults::playerResult(evID, golferID);
    // A golfer without a score record keeps a row with only his name.
    if (!r.found)
        return;
    playerResultsLB_->setCell(row, 1, r.score);
    playerResultsLB_->setCell(row, 2, r.netScore);
    playerResultsLB_->setCell(row, 3, r.winnings);
}

// ---- list actions, closing ------------------------------------------------------------------------

void EventReportScrn::PrintResultsBtrn_Action(int value)
{
    ResultsLists::runListAction(playerResultsLB_, value, selectEventPop_->currentText(),
                                QStringLiteral("Player_Results.txt"), QStringLiteral("Player_Results.html"));
}

void EventReportScrn::closeBtn_MouseUp()
{
    closeBtn_->hndlMouseUp();
    close();
}

bool EventReportScrn::Event_KeyDown(const QString &key)
{
    // Returning false always lets keyPressEvent hand the key on to ActivityScrn as well.
    if (Globals2::gIsEnterKey(key))
        close();
    return false;
}

bool EventReportScrn::_FileClose_Action()
{
    close();
    return true;
}

void EventReportScrn::keyPressEvent(QKeyEvent *event)
{
    Event_KeyDown(Globals2::gKeyText(event));
    ActivityScrn::keyPressEvent(event);
}

bool EventReportScrn::eventFilter(QObject *watched, QEvent *event)
{
    // Return or Enter in a filtered control closes the window and is consumed, so the control
    // itself never acts on it; everything else goes on to ActivityScrn.
    if (event->type() == QEvent::KeyPress && Globals2::gIsEnterKey(static_cast<QKeyEvent *>(event))) {
        close();
        return true;
    }
    return ActivityScrn::eventFilter(watched, event);
}
