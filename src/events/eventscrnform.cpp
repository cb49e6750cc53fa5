/*
 * Builds the event screen: a single shared window of fixed size, with a painted backdrop, a
 * participant list that golfers are dragged out of, fields for the event's name, course, date,
 * time and notes, buttons, two tab pages of group boxes, timers and the menu bar. The
 * constructor's order matters: Layout creates the menu bar and central widget, CreateControls
 * places widgets on that central widget, AddMenuHandlers wires the menu bar's items, and
 * Event_Open fills the popups, creates the group boxes and starts the open timer. Each field
 * writes into draft_ on every change of its text, but only signals sent for user actions
 * (textEdited, activated, clicked) mark the window dirty. eventFilter refuses typing in a
 * finalised event's name and places the group boxes again whenever a tab page is shown, resized or
 * moved.
 */
#include "events/eventscrn.h"

#include "app/globals2gui.h"
#include "app/menubars.h"
#include "app/modal.h"
#include "app/resources.h"
#include "courses/mycourse.h"
#include "events/eventfinalizer.h"
#include "events/eventloader.h"
#include "events/eventroster.h"
#include "events/eventsaver.h"
#include "events/eventtexts.h"
#include "events/finalizestartscrn.h"
#include "events/openeventscrn.h"
#include "golfers/playerslistscrn.h"
#include "grouping/groupcreator.h"
#include "grouping/groupctr.h"
#include "grouping/groupingoptsscrn.h"
#include "help/helpscrn2.h"
#include "printing/eventprinting.h"
#include "results/tmpresultsscrn.h"
#include "scorecard/scorecard.h"
#include "store/dbctrl.h"
#include "store/coursestore.h"
#include "store/dbctrlgui.h"
#include "store/partidict.h"
#include "store/prefs.h"
#include "support/leadingnumber.h"
#include "ui/calendar.h"
#include "ui/newmrwbtn.h"
#include "ui/picturebutton.h"
#include "ui/pressable.h"
#include "ui/printinglb.h"
#include "ui/spellhighlighter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <functional>


namespace {

// A QPointer becomes null when the window is destroyed, so instance() then creates a new one
// instead of returning a dangling pointer.
QPointer<EventScrn> g_instance;

// The first entry of the team popup, which hndlNewEvent returns to.
const QString kAllTeams = QStringLiteral("All Teams");
const QColor kTitleBlue(0x41, 0x75, 0xBD);

// The window's content: the picture mainScrnBkg over the whole area.
class EventBackdrop : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // When the background picture is missing, the area is filled with a solid colour.
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        if (const QPixmap *pic = Resources::mainScrnBkg())
            g.drawPixmap(rect(), *pic, pic->rect());
        else
            g.fillRect(rect(), QColor(0x2E, 0x6B, 0x3A));
    }
};

// A canvas that draws one picture scaled to its size.
class PictureCanvas : public QWidget
{
public:
    // The picture is fetched through the callback at each paint, so a picture that becomes
    // available shows at the next repaint. The translucent background lets the backdrop show
    // around it.
    PictureCanvas(QWidget *parent, std::function<const QPixmap *()> picture)
        : QWidget(parent), picture_(std::move(picture))
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // A null picture leaves the canvas blank.
        if (const QPixmap *pic = picture_()) {
            QPainter g(this);
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            g.drawPixmap(rect(), *pic, pic->rect());
        }
    }

private:
    std::function<const QPixmap *()> picture_;
};

// The participant list: rows dragged out carry the golfer (name and id), and only rows the window
// lets go.
class ParticipantList : public printingLB
{
public:
    ParticipantList(EventScrn *owner, QWidget *parent) : printingLB(parent), owner_(owner) {}

protected:
    // Overrides the list's default drag, so only data the owning window builds for the current row
    // is dragged.
    void startDrag(Qt::DropActions) override
    {
        // No current row gives a negative row, and no drag starts.
        const int row = rowOf(currentItem());
        if (row < 0)
            return;
        // A null result from the window refuses the drag for that row.
        QMimeData *mime = owner_->partiList_DragRow(row);
        if (!mime)
            return;
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        // Move is the default action, and copy is allowed as well.
        drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    }

private:
    EventScrn *owner_;
};

// A pointSize of 0 keeps the default font. Otherwise the pixel size is one larger, so 10 gives 11
// pixels.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                  Qt::Alignment align = Qt::AlignLeft, int pointSize = 0)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(align | Qt::AlignVCenter);
    // The label is transparent over the backdrop and cannot be selected or clicked into.
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    if (pointSize > 0) {
        QFont f = l->font();
        f.setPixelSize(pointSize + 1);   // the layout's points, a touch larger for the screen
        l->setFont(f);
    }
    return l;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                        bool toggle = false, int pointSize = 0)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setCheckable(toggle);
    // autoDefault is off, so Enter in a field does not press a button.
    b->setAutoDefault(false);
    if (pointSize > 0) {
        QFont f = b->font();
        f.setPixelSize(pointSize + 1);
        b->setFont(f);
        // Small buttons also get narrow padding so their text fits the fixed geometry.
        b->setStyleSheet(QStringLiteral("QPushButton { padding: 0px 2px; }"));
    }
    return b;
}

QLineEdit *makeField(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *f = new QLineEdit(parent);
    f->setObjectName(name);
    f->setGeometry(geometry);
    return f;
}

void colour(QLabel *label, const QColor &c)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, c);
    label->setPalette(p);
}

// Builds names such as indexedName("dataLbl", 2), which gives "dataLbl(2)".
QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

// ================================================================================================
// Construction: the form, its controls and boxes, the window events
// ================================================================================================

EventScrn *EventScrn::instance()
{
    // Creates the window without a parent on first use, or again after it has been destroyed.
    if (!g_instance)
        g_instance = new EventScrn;
    return g_instance.data();
}

// Returns null when no window exists, and never creates one.
EventScrn *EventScrn::existing() { return g_instance.data(); }

EventScrn::EventScrn(QWidget *parent)
    : ActivityScrn(QStringLiteral("EventScrn"), QStringLiteral("Vext Events"), QSize(1130, 770), parent)
{
    // Layout must run first: CreateControls uses the central widget it sets, and AddMenuHandlers
    // uses its menu bar.
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Open();
}

EventScrn::~EventScrn() = default;

void EventScrn::Layout()
{
    // The menu bar is created before the size is fixed, because the window's height adds the menu
    // bar's height.
    menuBar1 = new MenuBar1(this);
    setMenuBar(menuBar1);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    auto *content = new EventBackdrop(this);
    content->setObjectName(QStringLiteral("EventContent"));
    content->setFixedSize(1130, 770);
    setCentralWidget(content);
    // Not resizable: the window holds the content area and the menu bar exactly.
    setFixedSize(1130, 770 + menuBar1->sizeHint().height());
}

void EventScrn::CreateControls()
{
    // The central widget set by Layout is the parent of every control made here.
    QWidget *c = centralWidget();

    // The list keeps this window as its owner, so drags ask the window for each row's data.
    auto *list = new ParticipantList(this, c);
    partiList = list;
    partiList->setObjectName(QStringLiteral("partiList"));
    partiList->setGeometry(20, 92, 210, 596);
    partiList->setHeadings({QStringLiteral("P"), QStringLiteral("Golfer"), QStringLiteral("Hcp*")});
    // The column widths are shares of the list's width: check box, golfer name and handicap.
    partiList->setColumnWidths(QStringLiteral("16%,64%,20%"));
    partiList->setColumnCheckable(0, true);
    partiList->setSelectionMode(QAbstractItemView::SingleSelection);
    partiList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    partiList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    partiList->setSortingEnabled(false);
    partiList->header()->setSectionsClickable(false);
    partiList->header()->setSectionResizeMode(QHeaderView::Fixed);
    partiList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    partiList->setDragEnabled(true);
    // The list is only a drag source; drops are not handled by it.
    partiList->setDragDropMode(QAbstractItemView::DragOnly);
    // Clicking a check box in column 0 reaches partiList_CellClick with that cell's row and
    // column.
    connect(partiList, &printingLB::cellCheckChanged, this, [this](int row, int col) { partiList_CellClick(row, col); });

    const QStringList labels{QStringLiteral("Event Name:"), QStringLiteral("Course Name:"),
                             QStringLiteral("Event Date:")};
    // The labels' tops line up with the name field, the course popup and the date field.
    const int labelTops[] = {10, 40, 72};
    for (int i = 0; i < 3; ++i)
        dataLbl_ << makeLabel(c, indexedName("dataLbl", i), labels.at(i), QRect(380, labelTops[i], 100, 20));

    // The fields show the draft and hand every change of their text to it (a typed change, which
    // is an edit, arrives before the change of text).
    EventNmFld = makeField(c, QStringLiteral("EventNmFld"), QRect(492, 10, 440, 22));
    EventNmFld->installEventFilter(this);
    connect(EventNmFld, &QLineEdit::textChanged, this, [this](const QString &t) { draft_.setName(t); });
    connect(EventNmFld, &QLineEdit::textEdited, this, [this](const QString &t) {
        draft_.setName(t);
        setDirty(true);
    });

    dateFld = makeField(c, QStringLiteral("dateFld"), QRect(492, 72, 240, 22));
    connect(dateFld, &QLineEdit::textChanged, this, [this](const QString &t) { draft_.setDate(t); });
    connect(dateFld, &QLineEdit::textEdited, this, [this](const QString &t) {
        draft_.setDate(t);
        setDirty(true);
    });

    CoursePop = new QComboBox(c);
    CoursePop->setObjectName(QStringLiteral("CoursePop"));
    CoursePop->setGeometry(492, 39, 240, 21);
    CoursePop->addItem(QStringLiteral("Select Course"));
    CoursePop->setMaxVisibleItems(24);
    // Entry 0 is "Select Course". Event_Open adds each course after it, with the course id as text
    // in the item data.
    connect(CoursePop, &QComboBox::currentIndexChanged, this, [this] { CoursePop_Change(); });

    TitleLbl = makeLabel(c, QStringLiteral("TitleLbl"), QStringLiteral("EVENT PARTICIPANTS"), QRect(20, 10, 200, 20),
                         Qt::AlignHCenter);
    colour(TitleLbl, kTitleBlue);

    CrsIDFld = makeLabel(c, QStringLiteral("CrsIDFld"), QString(), QRect(740, 41, 39, 20), Qt::AlignLeft, 10);

    selCalendar = new PictureButton([] { return Resources::calIcon(); }, [this] { getDate(); },
                                    [] { return QStringLiteral("Choose the date"); }, c);
    selCalendar->setObjectName(QStringLiteral("selCalendar"));
    selCalendar->setGeometry(744, 72, 22, 22);
    selCalendar->setToolTip(QStringLiteral("Choose the date from a calendar"));

    dataLbl_ << makeLabel(c, indexedName("dataLbl", 3), QStringLiteral("Event Start Time:"), QRect(791, 72, 114, 20));

    timeFld = makeField(c, QStringLiteral("timeFld"), QRect(903, 72, 58, 22));
    timeFld->setPlaceholderText(QStringLiteral("10:15"));
    // Changing the time keeps the draft's current AM/PM choice, and changing AM/PM keeps the
    // current time.
    connect(timeFld, &QLineEdit::textChanged, this, [this](const QString &t) { draft_.setTime(t, draft_.pm()); });
    connect(timeFld, &QLineEdit::textEdited, this, [this](const QString &t) {
        draft_.setTime(t, draft_.pm());
        setDirty(true);
    });

    amPmPop = new QComboBox(c);
    amPmPop->setObjectName(QStringLiteral("amPmPop"));
    amPmPop->setGeometry(964, 72, 60, 20);
    amPmPop->addItems({QStringLiteral("AM"), QStringLiteral("PM")});
    amPmPop->setCurrentIndex(0);
    // Index 1 (PM) sets the PM flag. currentIndexChanged also fires for the window's own changes,
    // while activated comes only from a user's choice and so is the one that marks the window
    // dirty.
    connect(amPmPop, &QComboBox::currentIndexChanged, this, [this](int i) { draft_.setTime(draft_.time(), i >= 1); });
    connect(amPmPop, &QComboBox::activated, this, [this](int i) {
        draft_.setTime(draft_.time(), i >= 1);
        setDirty(true);
    });

    evIDFld = makeLabel(c, QStringLiteral("evIDFld"), QString(), QRect(937, 10, 37, 20), Qt::AlignLeft, 10);

    actionBtn = new newMRWBtn(c);
    actionBtn->setObjectName(QStringLiteral("actionBtn"));
    actionBtn->setGeometry(665, 712, 128, 30);
    actionBtn->setCaption(QStringLiteral("Create Event"), true);
    // The action button starts hidden.
    actionBtn->setVisible(false);
    connect(actionBtn, &newMRWBtn::MouseUp, this, [this] { actionBtn_MouseUp(); });

    evNotesFld = new QTextEdit(c);
    evNotesFld->setObjectName(QStringLiteral("evNotesFld"));
    evNotesFld->setGeometry(270, 640, 551, 60);
    evNotesFld->setAcceptRichText(false);
    evNotesFld->setTabChangesFocus(true);   // Tab leaves the notes like any other field
    evNotesFld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A new window starts with the draft's default notes text.
    evNotesFld->setPlainText(EventDraft::newNotes());
    new SpellHighlighter(evNotesFld);
    // Spell checking repaints the text without changing it: only a changed text is an edit.
    connect(evNotesFld, &QTextEdit::textChanged, this, [this] {
        const QString now = evNotesFld->toPlainText();
        // The draft is updated even while prohibitChg is raised; only marking the window dirty is
        // suppressed then.
        if (now == draft_.notes())
            return;
        draft_.setNotes(now);
        if (!prohibitChg)
            setDirty(true);
    });

    finalizeBtn = makeButton(c, QStringLiteral("finalizeBtn"), QStringLiteral("Finalize Event and Record Data"),
                             QRect(833, 711, 260, 30));
    connect(finalizeBtn, &QPushButton::clicked, this, [this] { finalizeBtn_Action(); });

    TitleLbl1 = makeLabel(c, QStringLiteral("TitleLbl1"), QStringLiteral("Checked = Participating"),
                          QRect(20, 51, 200, 20), Qt::AlignHCenter, 10);
    colour(TitleLbl1, kTitleBlue);

    selAllBtn = makeButton(c, QStringLiteral("selAllBtn"), QStringLiteral("Select All"), QRect(20, 72, 70, 20), true, 10);
    connect(selAllBtn, &QPushButton::clicked, this, [this] { selAllBtn_Action(); });

    Label1 = makeLabel(c, QStringLiteral("Label1"), QStringLiteral("Total Participating:"), QRect(47, 692, 128, 20),
                       Qt::AlignRight);

    totalPartiFld = makeField(c, QStringLiteral("totalPartiFld"), QRect(176, 692, 50, 22));
    // The participant total is shown only: it cannot be typed into or receive focus.
    totalPartiFld->setReadOnly(true);
    totalPartiFld->setFocusPolicy(Qt::NoFocus);

    // Assistive technology announces each field by its label.
    const std::pair<QWidget *, QLabel *> labelled[] = {{EventNmFld, dataLbl_.at(0)}, {CoursePop, dataLbl_.at(1)},
                                                        {dateFld, dataLbl_.at(2)},    {timeFld, dataLbl_.at(3)},
                                                        {totalPartiFld, Label1}};
    // Each field is named after the text of its label.
    for (const auto &[field, label] : labelled)
        nameFieldByLabel(field, label);
    evNotesFld->setAccessibleName(QStringLiteral("Notes"));
    partiList->setAccessibleName(QStringLiteral("Event Participants"));

    myTabPanel = new QTabWidget(c);
    myTabPanel->setObjectName(QStringLiteral("myTabPanel"));
    // The fifth column of group boxes ends at 850, the panel's edge: the panel reaches 10 points
    // further into the free room on its right, so its frame does not cut those boxes.
    myTabPanel->setGeometry(260, 136, 860, 492);
    // Two pages hold the group boxes. Their object names, groupsPage0 and groupsPage1, come from
    // the page count before each append. The event filter lets a page's show, resize or move place
    // its boxes again.
    for (const QString &title : {QStringLiteral("Groups 1-15"), QStringLiteral("Groups 16-30")}) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("groupsPage%1").arg(tabPages_.size()));
        page->installEventFilter(this);
        tabPages_ << page;
        myTabPanel->addTab(page, title);
    }
    myTabPanel->setCurrentIndex(0);

    openTimer = new QTimer(this);
    openTimer->setObjectName(QStringLiteral("openTimer"));
    // The single-shot 300 ms wait lets the constructor return before getEventID runs from the
    // event loop.
    openTimer->setSingleShot(true);
    openTimer->setInterval(300);
    connect(openTimer, &QTimer::timeout, this, [this] { openTimer_Action(); });

    hdcpNotice = makeLabel(c, QStringLiteral("hdcpNotice"), QStringLiteral("* Selected COURSE HCP"),
                           QRect(95, 75, 135, 16), Qt::AlignRight, 10);

    // Starting recalcTimer while it is pending restarts the 100 ms wait, so quick repeated starts
    // run recalcTimer_Action once.
    recalcTimer = new QTimer(this);
    recalcTimer->setObjectName(QStringLiteral("recalcTimer"));
    recalcTimer->setSingleShot(true);
    recalcTimer->setInterval(100);
    connect(recalcTimer, &QTimer::timeout, this, [this] { recalcTimer_Action(); });

    Label2 = makeLabel(c, QStringLiteral("Label2"), QStringLiteral(" by dragging names to a group box, -- OR --"),
                       QRect(479, 109, 300, 20), Qt::AlignHCenter);

    autoCreateGroupsBtn = makeButton(c, QStringLiteral("autoCreateGroupsBtn"),
                                     QStringLiteral("Automatically Create Groups"), QRect(778, 104, 230, 30));
    connect(autoCreateGroupsBtn, &QPushButton::clicked, this, [this] { autoCreateGroupsBtn_Action(); });

    // The manual button is a toggle, so it stays pressed while checked.
    manCreateGroupsBtn = makeButton(c, QStringLiteral("manCreateGroupsBtn"), QStringLiteral("Manually Create Groups"),
                                    QRect(260, 104, 230, 30), true);
    connect(manCreateGroupsBtn, &QPushButton::clicked, this, [this] { manCreateGroupsBtn_Action(); });

    closeBtn = new newMRWBtn(c);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setGeometry(502, 712, 128, 30);
    closeBtn->setCaption(QStringLiteral("Close Screen"), false);
    connect(closeBtn, &newMRWBtn::MouseUp, this, [this] { closeBtn_MouseUp(); });

    ReAddBtn = makeButton(c, QStringLiteral("ReAddBtn"), QStringLiteral("Re-Add A Non-Participant"),
                          QRect(20, 719, 210, 22), false, 10);
    connect(ReAddBtn, &QPushButton::clicked, this, [this] { ReAddBtn_Action(); });

    const QStringList holes{QStringLiteral("18-hole"), QStringLiteral("9-hole")};
    const QRect holeRects[] = {QRect(805, 41, 86, 20), QRect(903, 40, 86, 20)};
    // Both radio buttons share a parent, so checking one unchecks the other. toggled then fires on
    // both buttons, and each call reads is9Holes() afresh. Only a click marks the window dirty.
    for (int i = 0; i < 2; ++i) {
        auto *b = new QRadioButton(holes.at(i), c);
        b->setObjectName(indexedName("totalHolesBtn", i));
        b->setGeometry(holeRects[i]);
        b->setAttribute(Qt::WA_TranslucentBackground);
        connect(b, &QRadioButton::toggled, this, [this] { draft_.setNineHoles(is9Holes()); });
        connect(b, &QRadioButton::clicked, this, [this] {
            draft_.setNineHoles(is9Holes());
            setDirty(true);
        });
        totalHolesBtn_ << b;
    }
    // The 18-hole button is checked at start, and its toggled signal sets the draft to 18 holes.
    totalHolesBtn_.at(0)->setChecked(true);

    selectTeamPop = new QComboBox(c);
    selectTeamPop->setObjectName(QStringLiteral("selectTeamPop"));
    selectTeamPop->setGeometry(20, 31, 210, 20);
    connect(selectTeamPop, &QComboBox::currentIndexChanged, this, [this] { selectTeamPop_Change(); });

    // The canvas starts hidden.
    ResFinalCnv = new PictureCanvas(c, [] { return Resources::ResFinal(); });
    ResFinalCnv->setObjectName(QStringLiteral("ResFinalCnv"));
    ResFinalCnv->setGeometry(866, 710, 200, 30);
    ResFinalCnv->setVisible(false);

    viewResultsCnv = new PictureButton([] { return Resources::viewResBtn(); }, [this] { viewResultsCnv_MouseUp(); },
                                       [] { return QStringLiteral("View results"); }, c);
    viewResultsCnv->setObjectName(QStringLiteral("viewResultsCnv"));
    viewResultsCnv->setGeometry(861, 640, 210, 60);
    viewResultsCnv->setToolTip(QStringLiteral("Money totals and the event's results"));

    PrintResultsBtrn = makeButton(c, QStringLiteral("PrintResultsBtrn"), QStringLiteral("Print Options"),
                                  QRect(270, 716, 120, 22));
    connect(PrintResultsBtrn, &QPushButton::clicked, this, [this] { PrintResultsBtrn_Action(); });

    // Keyboard focus follows the form: name, date, course, time, AM/PM, notes.
    setTabOrder(EventNmFld, dateFld);
    setTabOrder(dateFld, CoursePop);
    setTabOrder(CoursePop, timeFld);
    setTabOrder(timeFld, amPmPop);
    setTabOrder(amPmPop, evNotesFld);
}

void EventScrn::AddMenuHandlers()
{
    // Each handler is connected only when the menu bar has an item of that name. A missing name is
    // skipped without error.
    const QList<QPair<QString, std::function<bool()>>> actions{
        {QStringLiteral("EditUndo"), [this] { return _EditUndo_Action(); }},
        {QStringLiteral("FileNew"), [this] { return _FileNew_Action(); }},
        {QStringLiteral("FileOpen"), [this] { return _FileOpen_Action(); }},
        {QStringLiteral("FilePrint"), [this] { return _FilePrint_Action(); }},
        {QStringLiteral("FilePrintSetup"), [this] { return _FilePrintSetup_Action(); }},
        {QStringLiteral("HelpOnlineHelp"), [this] { return _HelpOnlineHelp_Action(); }},
    };
    for (const auto &a : actions)
        if (QAction *item = menuItem(a.first)) {
            // The handler is copied into the connection, so it does not depend on the list after
            // this function returns.
            auto action = a.second;
            connect(item, &QAction::triggered, this, [action] { action(); });
        }
    // Items that belong to the main window do nothing here: they are shown disabled.
    for (const char *name : {"FileExportCourse", "FileImportCourse", "FileBackupDataNow", "EditAbout", "EditPrefs",
                             "HelpCheckVersion"})
        if (QAction *item = menuItem(QLatin1String(name)))
            item->setEnabled(false);
    // Qt has no menu-enabling event: refresh before a menu shows and whenever the state changes.
    for (QMenu *m : menuBar1->findChildren<QMenu *>())
        connect(m, &QMenu::aboutToShow, this, [this] { Event_EnableMenuItems(); });
    // One refresh now sets the items' first state.
    Event_EnableMenuItems();
}

// Returns null when there is no menu bar or no item of that name, and callers test for that.
QAction *EventScrn::menuItem(const QString &name) const { return menuBar1 ? menuBar1->item(name) : nullptr; }

void EventScrn::Event_Open()
{
    // The team popup: "All Teams" and every team of the settings.
    prohibitChg = true;
    selectTeamPop->addItem(kAllTeams);
    if (Globals2::gPrefs)
        for (const QString &team : Globals2::gPrefs->UDFVals[0].split(u'^', Qt::SkipEmptyParts))
            selectTeamPop->addItem(team);
    selectTeamPop->setCurrentIndex(0);
    // The course popup: every course, in the order the database keeps them.
    for (const CourseStore::ListEntry &c : CourseStore::library().list())
        CoursePop->addItem(c.name, QString::number(c.id));
    prohibitChg = false;

    // The group creator exists before the group boxes are built.
    myGroups = std::make_unique<groupCreator>();
    initGroupBoxes();
    markUnchanged();
    openTimer->start();
}

void EventScrn::initGroupBoxes()
{
    // Boxes are numbered from 1 to kMaxBoxes. Boxes 1 to 15 go on the first page and the rest on
    // the second, and all start hidden.
    for (int b = 1; b <= EventDraft::kMaxBoxes; ++b) {
        auto *box = new groupCtr(b, this, tabPages_.at(b <= 15 ? 0 : 1));
        box->setVisible(false);
        cc << box;
    }
    // Places the boxes once now. eventFilter places them again when a page's geometry changes.
    placeGroupBoxes();
}

void EventScrn::placeGroupBoxes()
{
    // Five boxes a row, three rows a page, from 10, 28 of the tab panel: 170 across, 154 down.
    for (int i = 0; i < cc.size(); ++i) {
        groupCtr *box = cc.at(i);
        const int k = i % 15;
        const QPoint inPanel(10 + 170 * (k % 5), 28 + 154 * (k / 5));
        box->move(inPanel - box->parentWidget()->mapTo(myTabPanel, QPoint(0, 0)));
    }
}

// ================================================================================================
// Window events
// ================================================================================================

bool EventScrn::Event_CancelClose()
{
    // With no unsaved changes the window may close. Otherwise askSave's answer is returned.
    if (!hasUnsavedChanges())
        return false;
    return askSave();
}

bool EventScrn::eventFilter(QObject *watched, QEvent *event)
{
    // Applies only to key presses in the name field of a finalised event.
    if (watched == EventNmFld && event->type() == QEvent::KeyPress && draft_.isFinal()) {
        // A finalised event keeps its name: a key that would type or delete is refused with a
        // beep; Tab and the keys that move or select still work in the read-only field.
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // A key counts as typing if it produces a printable character, or if it is Backspace or
        // Delete. Shortcuts are let through.
        const bool types = (!text.isEmpty() && text.at(0).isPrint()) || key->key() == Qt::Key_Backspace
                           || key->key() == Qt::Key_Delete;
        if (types && !Globals2::gIsShortcut(key)) {
            QApplication::beep();
            // Returning true consumes the key, so the field never receives it.
            return true;
        }
    }
    // Only the two tab pages are watched for geometry. qobject_cast gives null for other objects,
    // and null is not in the list.
    if (tabPages_.contains(qobject_cast<QWidget *>(watched))
        && (event->type() == QEvent::Show || event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeGroupBoxes();
    // Every event, handled or not above, is passed on to ActivityScrn's filter.
    return ActivityScrn::eventFilter(watched, event);
}
