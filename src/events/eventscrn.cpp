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


using EventTexts::kMaxBoxes;

namespace {

QPointer<EventScrn> g_instance;

const QString kCreateEvent = QStringLiteral("Create Event");
const QString kUpdateEvent = QStringLiteral("Update Event");
const QString kAllTeams = QStringLiteral("All Teams");
const QString kNotesStart = QStringLiteral("Notes:");
const QColor kTitleBlue(0x41, 0x75, 0xBD);

// The window's content: the picture mainScrnBkg over the whole area.
class EventBackdrop : public QWidget
{
public:
    using QWidget::QWidget;

protected:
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
    PictureCanvas(QWidget *parent, std::function<const QPixmap *()> picture)
        : QWidget(parent), picture_(std::move(picture))
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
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
    void startDrag(Qt::DropActions) override
    {
        const int row = rowOf(currentItem());
        if (row < 0)
            return;
        QMimeData *mime = owner_->partiList_DragRow(row);
        if (!mime)
            return;
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    }

private:
    EventScrn *owner_;
};

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                  Qt::Alignment align = Qt::AlignLeft, int pointSize = 0)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(align | Qt::AlignVCenter);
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
    b->setAutoDefault(false);
    if (pointSize > 0) {
        QFont f = b->font();
        f.setPixelSize(pointSize + 1);
        b->setFont(f);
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

QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

// ================================================================================================
// Construction
// ================================================================================================

EventScrn *EventScrn::instance()
{
    if (!g_instance)
        g_instance = new EventScrn;
    return g_instance.data();
}

EventScrn *EventScrn::existing() { return g_instance.data(); }

EventScrn::EventScrn(QWidget *parent)
    : ActivityScrn(QStringLiteral("EventScrn"), QStringLiteral("Vext Events"), QSize(1130, 770), parent)
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Open();
}

EventScrn::~EventScrn() = default;

void EventScrn::Layout()
{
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
    QWidget *c = centralWidget();

    auto *list = new ParticipantList(this, c);
    partiList = list;
    partiList->setObjectName(QStringLiteral("partiList"));
    partiList->setGeometry(20, 92, 210, 596);
    partiList->setHeadings({QStringLiteral("P"), QStringLiteral("Golfer"), QStringLiteral("Hcp*")});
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
    partiList->setDragDropMode(QAbstractItemView::DragOnly);
    connect(partiList, &printingLB::cellCheckChanged, this, [this](int row, int col) { partiList_CellClick(row, col); });

    const QStringList labels{QStringLiteral("Event Name:"), QStringLiteral("Course Name:"),
                             QStringLiteral("Event Date:")};
    const int labelTops[] = {10, 40, 72};
    for (int i = 0; i < 3; ++i)
        dataLbl_ << makeLabel(c, indexedName("dataLbl", i), labels.at(i), QRect(380, labelTops[i], 100, 20));

    EventNmFld = makeField(c, QStringLiteral("EventNmFld"), QRect(492, 10, 440, 22));
    EventNmFld->installEventFilter(this);
    connect(EventNmFld, &QLineEdit::textEdited, this, [this] { setDirty(true); });

    dateFld = makeField(c, QStringLiteral("dateFld"), QRect(492, 72, 240, 22));
    connect(dateFld, &QLineEdit::textEdited, this, [this] { setDirty(true); });

    CoursePop = new QComboBox(c);
    CoursePop->setObjectName(QStringLiteral("CoursePop"));
    CoursePop->setGeometry(492, 39, 240, 21);
    CoursePop->addItem(QStringLiteral("Select Course"));
    CoursePop->setMaxVisibleItems(24);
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
    connect(timeFld, &QLineEdit::textEdited, this, [this] { setDirty(true); });

    amPmPop = new QComboBox(c);
    amPmPop->setObjectName(QStringLiteral("amPmPop"));
    amPmPop->setGeometry(964, 72, 60, 20);
    amPmPop->addItems({QStringLiteral("AM"), QStringLiteral("PM")});
    amPmPop->setCurrentIndex(0);
    connect(amPmPop, &QComboBox::activated, this, [this] { setDirty(true); });

    evIDFld = makeLabel(c, QStringLiteral("evIDFld"), QString(), QRect(937, 10, 37, 20), Qt::AlignLeft, 10);

    actionBtn = new newMRWBtn(c);
    actionBtn->setObjectName(QStringLiteral("actionBtn"));
    actionBtn->setGeometry(665, 712, 128, 30);
    actionBtn->setCaption(kCreateEvent, true);
    actionBtn->setVisible(false);
    connect(actionBtn, &newMRWBtn::MouseUp, this, [this] { actionBtn_MouseUp(); });

    evNotesFld = new QTextEdit(c);
    evNotesFld->setObjectName(QStringLiteral("evNotesFld"));
    evNotesFld->setGeometry(270, 640, 551, 60);
    evNotesFld->setAcceptRichText(false);
    evNotesFld->setTabChangesFocus(true);   // Tab leaves the notes like any other field
    evNotesFld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    evNotesFld->setPlainText(kNotesStart);
    new SpellHighlighter(evNotesFld);
    notesText_ = kNotesStart;
    // Spell checking repaints the text without changing it: only a changed text is an edit.
    connect(evNotesFld, &QTextEdit::textChanged, this, [this] {
        const QString now = evNotesFld->toPlainText();
        if (now == notesText_)
            return;
        notesText_ = now;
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
    totalPartiFld->setReadOnly(true);
    totalPartiFld->setFocusPolicy(Qt::NoFocus);

    // Assistive technology announces each field by its label.
    const std::pair<QWidget *, QLabel *> labelled[] = {{EventNmFld, dataLbl_.at(0)}, {CoursePop, dataLbl_.at(1)},
                                                        {dateFld, dataLbl_.at(2)},    {timeFld, dataLbl_.at(3)},
                                                        {totalPartiFld, Label1}};
    for (const auto &[field, label] : labelled)
        nameFieldByLabel(field, label);
    evNotesFld->setAccessibleName(QStringLiteral("Notes"));

    myTabPanel = new QTabWidget(c);
    myTabPanel->setObjectName(QStringLiteral("myTabPanel"));
    // The fifth column of group boxes ends at 850, the panel's edge: the panel reaches 10 points
    // further into the free room on its right, so its frame does not cut those boxes.
    myTabPanel->setGeometry(260, 136, 860, 492);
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
    openTimer->setSingleShot(true);
    openTimer->setInterval(300);
    connect(openTimer, &QTimer::timeout, this, [this] { openTimer_Action(); });

    hdcpNotice = makeLabel(c, QStringLiteral("hdcpNotice"), QStringLiteral("* Selected COURSE HCP"),
                           QRect(95, 75, 135, 16), Qt::AlignRight, 10);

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
    for (int i = 0; i < 2; ++i) {
        auto *b = new QRadioButton(holes.at(i), c);
        b->setObjectName(indexedName("totalHolesBtn", i));
        b->setGeometry(holeRects[i]);
        b->setAttribute(Qt::WA_TranslucentBackground);
        connect(b, &QRadioButton::clicked, this, [this] { setDirty(true); });
        totalHolesBtn_ << b;
    }
    totalHolesBtn_.at(0)->setChecked(true);

    selectTeamPop = new QComboBox(c);
    selectTeamPop->setObjectName(QStringLiteral("selectTeamPop"));
    selectTeamPop->setGeometry(20, 31, 210, 20);
    connect(selectTeamPop, &QComboBox::currentIndexChanged, this, [this] { selectTeamPop_Change(); });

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
    Event_EnableMenuItems();
}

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

    myGroups = std::make_unique<groupCreator>();
    initGroupBoxes();
    markUnchanged();
    openTimer->start();
}

// ================================================================================================
// Dirty flag, save button, final state
// ================================================================================================

void EventScrn::setDirty(bool dirty)
{
    if (resultsFinal_) {
        actionBtn->setVisible(false);
        isDirty_ = false;
        return;
    }
    // A gesture that changed nothing stored (the same course chosen again, a score card looked
    // at, a tick taken back) leaves the event clean.
    if (dirty)
        dirty = stored_.differs(currentRecord());
    if (dirty == isDirty_)
        return;
    isDirty_ = dirty;
    setActionBtnState(getEvID() > 0 ? kUpdateEvent : kCreateEvent, dirty);
}

bool EventScrn::hasUnsavedChanges() const { return isDirty_ && stored_.differs(currentRecord()); }

void EventScrn::markUnchanged()
{
    stored_.reset(currentRecord());
    setDirty(false);
}

void EventScrn::setActionBtnState(const QString &caption, bool show)
{
    actionBtn->setVisible(show);
    if (show) {
        actionBtn->setCaption(caption, true);
        actionBtn->update();
    }
}

qint64 EventScrn::getEvID() const { return EventTexts::leadingWhole(evIDFld->text()); }

bool EventScrn::is9Holes() const { return totalHolesBtn_.at(1)->isChecked(); }

bool EventScrn::checkDataComplete()
{
    QString missing;
    if (EventNmFld->text().isEmpty())
        missing = QStringLiteral("Please set a name for this event.");
    else if (CoursePop->currentIndex() < 1)
        missing = QStringLiteral("Please select a course for this event.");
    else if (dateFld->text().isEmpty())
        missing = QStringLiteral("Please set a date for this event.");
    if (missing.isEmpty())
        return true;
    Globals2::gShowMsg(false, missing, QString());
    return false;
}

void EventScrn::SetBtnVisState(bool final)
{
    finalizeBtn->setVisible(!final);
    viewResultsCnv->setVisible(!final);
    ResFinalCnv->setVisible(final);
    autoCreateGroupsBtn->setVisible(!final);
    manCreateGroupsBtn->setVisible(!final);
    selectTeamPop->setEnabled(!final);
    ReAddBtn->setVisible(!final);
    if (!final) {
        const bool any = partiList->rowCount() > 0;
        autoCreateGroupsBtn->setEnabled(any);
        manCreateGroupsBtn->setEnabled(any);
    }
    EventNmFld->setReadOnly(final);
}

// ================================================================================================
// Event record
// ================================================================================================

EventRecord EventScrn::currentRecord() const
{
    EventRecord r;
    r.recID = getEvID();
    r.eventName = EventNmFld->text();
    r.courseID = CoursePop->currentIndex() >= 1 ? CoursePop->currentData().toString() : QString();
    r.eventDate = dateFld->text();
    r.eventTime = setTimeFld();
    r.holeTot = is9Holes() ? 1 : 0;
    r.particList = getParticipants();
    r.groups = getGroups();
    r.notes = evNotesFld->toPlainText();
    r.isFinal = false;
    return r;
}

QString EventScrn::setTimeFld() const { return EventTexts::storedTime(timeFld->text(), amPmPop->currentIndex() >= 1); }

QString EventScrn::parseStoredTime(const QString &stored)
{
    const EventTexts::ShownTime t = EventTexts::shownTime(stored);
    amPmPop->setCurrentIndex(t.pm ? 1 : 0);
    return t.text;
}

void EventScrn::getDate()
{
    const QDateTime picked = Calendar::instance()->GetDate(QDateTime::currentDateTime());
    if (!picked.isValid())
        return;
    // The stored date text never depends on the user's locale.
    const QString text = QLocale(QLocale::English, QLocale::UnitedStates).toString(picked.date(), QLocale::LongFormat);
    if (text == dateFld->text())
        return;
    dateFld->setText(text);
    setDirty(true);
}

bool EventScrn::verifyEntries()
{
    switch (EventSaver::missingEntry(currentRecord())) {
    case EventSaver::Missing::Name:
        Modal::message(QStringLiteral("Please provide an Event Name"), this);
        return false;
    case EventSaver::Missing::Course:
        Modal::message(QStringLiteral("Please Select a Course"), this);
        return false;
    case EventSaver::Missing::Date:
        Globals2::gShowMsg(false, QStringLiteral("Please set a date for the event."),
                           QStringLiteral("You can select from a calendar by clicking the small icon."));
        return false;
    case EventSaver::Missing::None:
        break;
    }
    // An hour beyond the day (a long row of digits, say) is never stored.
    if (!EventTexts::isTimeOfDay(timeFld->text())) {
        Globals2::gShowMsg(false, QStringLiteral("Please set a start time such as 10:15 for this event."),
                           QStringLiteral("Type the hour and the minutes, then choose AM or PM."));
        return false;
    }
    return true;
}

bool EventScrn::implementAction() { return saveEvent(); }

bool EventScrn::saveEvent()
{
    if (!verifyEntries())
        return false;
    return getEvID() > 0 ? updateEvent() : addEvent();
}

bool EventScrn::storeChanges() { return (getEvID() > 0 && !hasUnsavedChanges()) || saveEvent(); }

bool EventScrn::ensureStored()
{
    if (getEvID() > 0)
        return true;
    return saveEvent() && getEvID() > 0;
}

bool EventScrn::addEvent()
{
    EventRecord rec = currentRecord();
    QSqlError error;
    if (!EventSaver::league().insert(rec, &error)) {
        DBCtrl::reportDBError(error);
        return false;
    }
    evIDFld->setText(QString::number(rec.recID));
    Globals2::gCreatePartiDict();
    if (Globals2::gPrefs && Globals2::gPrefs->prShowNotice)
        Globals2::gShowMsg(false, QStringLiteral("The Event was successfully created"),
                           QStringLiteral("You can close this screen or make changes to the Event."));
    markUnchanged();
    return true;
}

bool EventScrn::updateEvent()
{
    // The event as loaded is stored already: it is not written again. A stored text that did not
    // read back whole (not UTF-8, say) keeps its bytes until the organiser changes the event.
    const EventRecord shown = currentRecord();
    if (!stored_.differs(shown)) {
        markUnchanged();
        return true;
    }
    QSqlError error;
    switch (EventSaver::league().update(shown, &error)) {
    case EventSaver::Update::Missing:
        Modal::message(QStringLiteral("Unable to update record"), this);
        return false;
    case EventSaver::Update::Final:
        Modal::message(QStringLiteral("Unable to update record\n\nThe event has been finalized; it can no longer "
                                      "be changed."),
                       this);
        return false;
    case EventSaver::Update::Failed:
        DBCtrl::reportDBError(error);
        return false;
    case EventSaver::Update::Saved:
        break;
    }
    if (Globals2::gPrefs && Globals2::gPrefs->prShowNotice)
        Globals2::gShowMsg(false, QStringLiteral("The Event was successfully updated"),
                           QStringLiteral("You can close this screen or make other changes."));
    markUnchanged();
    return true;
}

bool EventScrn::askSave()
{
    switch (Globals2::gShowMsgDlog(QStringLiteral("Save"), QStringLiteral("Cancel"), true,
                                   QStringLiteral("Do you wish to save changes before closing or continuing?"),
                                   QStringLiteral("If you don't save, the changes will be lost"),
                                   Modal::kCancelButton)) {
    case 0:
        return !saveEvent();   // a save that failed keeps everything as it is
    case 2:
        setDirty(false);
        return false;
    default:
        return true;
    }
}

void EventScrn::getEventID()
{
    const QString id = OpenEventScrn::ask(this);
    // Every golfer of the roster, for the participant list and the boxes.
    Globals2::gCreatePartiDict();
    if (id == QStringLiteral("0"))
        hndlNewEvent();
    else
        openEvent(id);
}

void EventScrn::openEvent(const QString &recID)
{
    QString error;
    const std::optional<LoadedEvent> ev =
        EventLoader::league(Globals2::gPartiDict).load(EventTexts::leadingWhole(recID), &error);
    if (!ev) {
        Modal::message(QStringLiteral("Error in loading the Event Data\n\n") + error, this);
        // Nothing of the damaged event is shown: a clean new event instead.
        hndlNewEvent();
        return;
    }
    applyLoadedEvent(*ev);
}

void EventScrn::applyLoadedEvent(const LoadedEvent &ev)
{
    prohibitChg = true;
    selectTeamPop->setCurrentIndex(0);
    selectTeamPop->setEnabled(false);
    prohibitChg = false;
    initFlds();
    clearGroupBoxes();
    releaseManualMode();
    forgetMove();
    isSelDict_.clear();
    partiList->deleteAllRows();

    evIDFld->setText(QString::number(ev.record.recID));
    EventNmFld->setText(ev.record.eventName);
    selectCourseRow(ev.record.courseID);
    dateFld->setText(ev.record.eventDate);
    timeFld->setText(ev.time.text);
    amPmPop->setCurrentIndex(ev.time.pm ? 1 : 0);
    totalHolesBtn_.at(ev.is9 ? 1 : 0)->setChecked(true);

    partiList->setUpdatesEnabled(false);
    for (const LoadedEvent::Participant &p : ev.participants)
        appendParticipant(p.golferID, p.name, p.crsHdcp);
    partiList->setUpdatesEnabled(true);

    QStringList groups;
    for (const EventTexts::GroupBox &box : ev.boxes)
        groups << EventTexts::groupText(box);
    // The boxes learn the event's state first: a finalised event's boxes keep the stored handicaps.
    for (groupCtr *box : cc)
        box->setResultsState(ev.record.isFinal);
    setSavedGroups(groups);

    prohibitChg = true;
    evNotesFld->setPlainText(ev.record.notes);
    prohibitChg = false;
    resultsFinal_ = ev.record.isFinal;

    recomputeHandicaps(false);
    SetBtnVisState(resultsFinal_);
    manageGroupBoxes();   // the group buttons by the count of participants
    markUnchanged();
    EventNmFld->setFocus();
    Event_EnableMenuItems();
}

void EventScrn::selectCourseRow(const QString &courseID)
{
    const int row = courseID.isEmpty() ? -1 : CoursePop->findData(courseID);
    if (row >= 1) {
        if (CoursePop->currentIndex() == row)
            CoursePop_Change();   // the same row again still makes the course current
        else
            CoursePop->setCurrentIndex(row);   // runs the course choice
        return;
    }
    // The event's course is no longer stored: the event has no course.
    draft_.setCourse(0, nullptr);
}

void EventScrn::initFlds()
{
    EventNmFld->clear();
    dateFld->clear();
    timeFld->clear();
    evIDFld->clear();
    prohibitChg = true;
    CoursePop->setCurrentIndex(0);
    prohibitChg = false;
    CrsIDFld->clear();
    draft_.setCourse(0, nullptr);
    crsTeeSlopes_.clear();
    resultsFinal_ = false;
    EventNmFld->setReadOnly(false);
    Label1->setVisible(true);
    totalPartiFld->setVisible(true);
}

void EventScrn::CoursePop_Change()
{
    if (prohibitChg)
        return;
    const int row = CoursePop->currentIndex();
    CrsIDFld->setText(row >= 1 ? CoursePop->currentData().toString() : QString());
    const qint64 courseID = LeadingNumber::whole(CrsIDFld->text());
    if (const std::optional<CourseRecord> rec = CourseStore::library().course(courseID)) {
        auto chosen = std::make_shared<myCourse>(*rec);
        if (chosen->verifyCrsData()) {
            draft_.setCourse(courseID, chosen);
        } else {
            Globals2::gShowMsg(true, QStringLiteral("The data for that course is not complete."),
                               QStringLiteral("Each course must have at least 1 tee with pars and ranks"));
            draft_.setCourse(0, nullptr);
            prohibitChg = true;
            CoursePop->setCurrentIndex(0);
            prohibitChg = false;
            CrsIDFld->clear();
        }
    } else {
        draft_.setCourse(0, nullptr);
        Modal::message(QStringLiteral("Unable to find the course's data."), this);
    }
    forgetMove();
    recomputeHandicaps(true);
    setDirty(true);
}

// ================================================================================================
// Participants
// ================================================================================================

int EventScrn::appendParticipant(qint64 golferID, const QString &name, const QString &crsHdcp)
{
    const int row = partiList->addRow({QString(), name, crsHdcp});
    partiList->setRowTag(row, QString::number(golferID));
    partiList->setCellCheck(row, 0, true);
    return row;
}

void EventScrn::initPartiList(bool restoreTicks)
{
    forgetMove();
    const QString team = selectTeamPop->currentIndex() >= 1 ? selectTeamPop->currentText() : QString();
    // A golfer already in a group box is not offered again.
    QSet<qint64> placed;
    for (const QList<qint64> &box : boxGolferIDs())
        for (qint64 id : box)
            placed.insert(id);
    QList<EventRoster::Golfer> golfers;
    if (DBCtrl::isVextDataOpen())
        golfers = EventRoster::golfers(team, placed);

    partiList->setUpdatesEnabled(false);
    partiList->deleteAllRows();
    for (const EventRoster::Golfer &g : golfers) {
        const int row = appendParticipant(g.golferID, g.name, QString());
        if (restoreTicks)
            partiList->setCellCheck(row, 0, isSelDict_.value(QString::number(g.golferID), true));
    }
    partiList->setUpdatesEnabled(true);
    if (!restoreTicks)
        initSelDictionary();
    selAllBtn->setChecked(true);
    selAllBtn->setText(QStringLiteral("Deselect All"));
    recomputeHandicaps(false);
    calcTotalParti();
}

void EventScrn::initSelDictionary()
{
    isSelDict_.clear();
    for (int r = 0; r < partiList->rowCount(); ++r)
        isSelDict_.insert(partiList->rowTag(r).toString(), partiList->cellCheck(r, 0));
}

void EventScrn::calcCourseHdcps() { recomputeHandicaps(true); }

void EventScrn::recomputeHandicaps(bool boxesToo)
{
    crsTeeSlopes_ = DBCtrl::isCourseDataOpen() ? EventRoster::courseSlopes(CrsIDFld->text()) : QList<qint64>();
    // The pars come from the event's course as the group boxes and the score card see it.
    const std::shared_ptr<const myCourse> &crs = course();
    const CourseHandicap::TeesWithPars withPars = crs ? crs->teesWithPars() : CourseHandicap::TeesWithPars{};
    QHash<qint64, EventRoster::HdcpInfo> info;
    if (!crsTeeSlopes_.isEmpty() && partiList->rowCount() > 0 && DBCtrl::isVextDataOpen())
        info = EventRoster::hdcpInfo();
    for (int r = 0; r < partiList->rowCount(); ++r)
        partiList->setCell(r, 2, EventRoster::courseHandicap(crsTeeSlopes_, withPars, info, partiList->rowTag(r).toLongLong()));
    if (boxesToo)
        for (groupCtr *box : cc)
            if (box->countMyGolfers() > 0)
                box->updateMyHdcps();
}

void EventScrn::hideNoParti()
{
    bool removed = false;
    for (int r = partiList->rowCount() - 1; r >= 0; --r) {
        const auto it = isSelDict_.constFind(partiList->rowTag(r).toString());
        if (it != isSelDict_.constEnd() && !*it) {
            partiList->removeRow(r);
            removed = true;
        }
    }
    if (removed)
        forgetMove();
}

QString EventScrn::getParticipants() const
{
    QList<EventTexts::ParticipantItem> items;
    for (int r = 0; r < partiList->rowCount(); ++r)
        if (partiList->cellCheck(r, 0))
            items.append({partiList->rowTag(r).toLongLong(), partiList->cell(r, 2)});
    return EventTexts::particListText(items);
}

void EventScrn::setParticipants(const QString &list, bool clearFirst, bool markDirty)
{
    if (clearFirst)
        partiList->deleteAllRows();
    for (const EventTexts::ParticipantItem &p : EventTexts::parseParticList(list)) {
        const auto name = Globals2::gPartiDict.constFind(p.golferID);
        if (name == Globals2::gPartiDict.constEnd())
            continue;   // no longer on the roster
        appendParticipant(p.golferID, *name, p.crsHdcp);
        isSelDict_.insert(QString::number(p.golferID), true);
    }
    if (markDirty) {
        // A golfer taken out of a box: the list and the boxes changed.
        forgetMove();
        setDirty(true);
        if (!resultsFinal_) {
            manCreateGroupsBtn->setVisible(true);
            manCreateGroupsBtn->setEnabled(true);
        }
    }
}

bool EventScrn::checkIfPlayerInGroupOrList(const QString &golferID) const
{
    const qint64 id = EventTexts::leadingWhole(golferID);
    for (const QList<qint64> &box : boxGolferIDs())
        if (box.contains(id))
            return true;
    for (int r = 0; r < partiList->rowCount(); ++r)
        if (partiList->rowTag(r).toString() == golferID)
            return true;
    return false;
}

void EventScrn::partiList_CellClick(int row, int column)
{
    if (column != 0 || row < 0)
        return;
    isSelDict_.insert(partiList->rowTag(row).toString(), partiList->cellCheck(row, 0));
    setDirty(true);
    recalcTimer->start();
}

void EventScrn::recalcTimer_Action()
{
    calcTotalParti();
    manageGroupBoxes();
}

void EventScrn::selAllBtn_Action()
{
    const bool on = selAllBtn->isChecked();
    for (int r = 0; r < partiList->rowCount(); ++r) {
        partiList->setCellCheck(r, 0, on);
        isSelDict_.insert(partiList->rowTag(r).toString(), on);
    }
    selAllBtn->setText(on ? QStringLiteral("Deselect All") : QStringLiteral("Select All"));
    setDirty(true);
    manageGroupBoxes();
}

void EventScrn::ReAddBtn_Action()
{
    playersListScrn picker(this);
    const QString chosen = picker.getAPlayer();
    if (chosen.isEmpty())
        return;
    const QStringList f = chosen.split(u'^');
    const QString id = f.value(1);
    if (checkIfPlayerInGroupOrList(id)) {
        Globals2::gShowMsg(true, QStringLiteral("That player is already participating"),
                           QStringLiteral("Check the group boxes"));
        return;
    }
    appendParticipant(EventTexts::leadingWhole(id), f.value(0), QString());
    isSelDict_.insert(id, true);
    forgetMove();
    recomputeHandicaps(false);
    setDirty(true);
    manageGroupBoxes();
}

void EventScrn::selectTeamPop_Change()
{
    if (prohibitChg)
        return;
    initPartiList(true);
    manageGroupBoxes();
}

// ================================================================================================
// Group boxes
// ================================================================================================

void EventScrn::initGroupBoxes()
{
    for (int b = 1; b <= kMaxBoxes; ++b) {
        auto *box = new groupCtr(b, this, tabPages_.at(b <= 15 ? 0 : 1));
        box->setVisible(false);
        cc << box;
    }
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

QList<groupCtr *> EventScrn::boxesInUse() const
{
    QList<groupCtr *> out;
    for (groupCtr *box : cc) {
        if (box->isHidden())
            break;
        out << box;
    }
    return out;
}

QList<QList<qint64>> EventScrn::boxGolferIDs() const
{
    QList<QList<qint64>> out;
    for (groupCtr *box : boxesInUse()) {
        QList<qint64> ids;
        if (const std::optional<QStringList> a = box->getMyPlayerIDsAsArray())
            for (const QString &id : *a)
                ids << EventTexts::leadingWhole(id);
        out << ids;
    }
    return out;
}

int EventScrn::lastFilledBoxNumber() const
{
    for (int i = int(cc.size()) - 1; i >= 0; --i)
        if (cc.at(i)->countMyGolfers() > 0)
            return i + 1;
    return 0;
}

void EventScrn::calcTotalParti()
{
    int j = 0;
    for (int r = 0; r < partiList->rowCount(); ++r)
        if (partiList->cellCheck(r, 0))
            ++j;
    int g = 0;
    for (groupCtr *box : boxesInUse())
        g += box->countMyGolfers();
    totalPartiFld->setText(QString::number(j + g));
    manCreateGroupsBtn->setEnabled(j >= 1);
    autoCreateGroupsBtn->setEnabled(j >= 5);
}

void EventScrn::manageGroupBoxes()
{
    if (createGroupsON_)
        return;
    calcTotalParti();
    const qint64 total = EventTexts::leadingWhole(totalPartiFld->text());
    // The engine keeps the group sizes for the next automatic grouping.
    myGroups->getTotalGroupsNeeded(total);
    const int n = EventTexts::boxesToShow(total, lastFilledBoxNumber());
    for (int i = 0; i < cc.size(); ++i) {
        groupCtr *box = cc.at(i);
        if (i < n) {
            box->setResultsState(resultsFinal_);
            box->setVisible(true);
        } else {
            box->setVisible(false);
        }
    }
}

void EventScrn::clearGroupBoxes()
{
    for (groupCtr *box : cc)
        box->reinitLB();
    forgetMove();
}

void EventScrn::setSavedGroups(const QStringList &groups)
{
    for (int i = 0; i < groups.size() && i < cc.size(); ++i) {
        cc.at(i)->loadMyPlayers(groups.at(i));
        cc.at(i)->setVisible(true);
    }
}

void EventScrn::setAutoGroups(const QStringList &groups)
{
    for (int i = 0; i < groups.size() && i < cc.size(); ++i) {
        cc.at(i)->reinitLB();
        cc.at(i)->setMyPlayers(groups.at(i));
        cc.at(i)->setResultsState(resultsFinal_);
        cc.at(i)->setVisible(true);
    }
}

QString EventScrn::getGroups() const
{
    QList<EventTexts::GroupBox> boxes;
    for (groupCtr *box : boxesInUse())
        boxes << EventTexts::parseGroupText(box->getMyPlayerInfo());
    return EventTexts::groupsText(boxes);
}

QStringList EventScrn::getAnyPrevPlacements() const
{
    QStringList out;
    for (groupCtr *box : boxesInUse())
        out << box->getMyPlayerIDsAsArray().value_or(QStringList()).join(u',');
    return out;
}

QMimeData *EventScrn::partiList_DragRow(int row)
{
    if (!createGroupsON_ || resultsFinal_ || row < 0 || row >= partiList->rowCount() || !partiList->cellCheck(row, 0))
        return nullptr;
    mDragRow = row;
    return groupCtr::mimeForGolfer(partiList->cell(row, 1), partiList->rowTag(row).toString());
}

void EventScrn::removeDraggedRow(int boxNumber)
{
    if (mDragRow < 0 || mDragRow >= partiList->rowCount() || boxNumber < 1 || boxNumber > cc.size()) {
        mDragRow = -1;
        return;
    }
    const QString id = partiList->rowTag(mDragRow).toString();
    // Only the golfer the box took leaves the list.
    if (!cc.at(boxNumber - 1)->getMyPlayerIDsAsArray().value_or(QStringList()).contains(id)) {
        mDragRow = -1;
        return;
    }
    lastGroupDrop_ = boxNumber;
    myGolfer_ = golfer(partiList->cell(mDragRow, 1), id, 0, 0, 0, partiList->cell(mDragRow, 2));
    partiList->removeRow(mDragRow);
    mDragRow = -1;
    if (partiList->rowCount() == 0) {
        releaseManualMode();
        manCreateGroupsBtn->setEnabled(false);
    }
    setDirty(true);
    Event_EnableMenuItems();
}

bool EventScrn::_EditUndo_Action()
{
    if (!myGolfer_)
        return true;
    const golfer g = *myGolfer_;
    const int box = lastGroupDrop_;
    forgetMove();
    // Only the remembered golfer leaves the box he was dropped in.
    if (box < 1 || box > cc.size() || !cc.at(box - 1)->removeGolfer(g.gID))
        return true;
    appendParticipant(g.gID.toLongLong(), g.fullName, g.mCrsHdcp);
    isSelDict_.insert(g.gID, true);
    if (!resultsFinal_)
        manCreateGroupsBtn->setEnabled(true);
    setDirty(true);
    return true;
}

void EventScrn::forgetMove()
{
    myGolfer_.reset();
    lastGroupDrop_ = 0;
    Event_EnableMenuItems();
}

void EventScrn::releaseManualMode()
{
    manCreateGroupsBtn->setChecked(false);
    createGroupsON_ = false;
    Label1->setVisible(true);
    totalPartiFld->setVisible(true);
}

void EventScrn::manCreateGroupsBtn_Action()
{
    if (manCreateGroupsBtn->isChecked()) {
        // Groups need the event's name, course and date, and a stored event.
        if (EventNmFld->text().isEmpty() || CoursePop->currentIndex() < 1 || !course()
            || dateFld->text().isEmpty()) {
            Globals2::gShowMsg(true, QStringLiteral("Please set Event Name, Course, and Date before creating groups"),
                               QString());
            manCreateGroupsBtn->setChecked(false);
            return;
        }
        if (!storeChanges()) {
            manCreateGroupsBtn->setChecked(false);
            return;
        }
    }
    createGroupsON_ = manCreateGroupsBtn->isChecked();
    hideNoParti();
    Label1->setVisible(!createGroupsON_);
    totalPartiFld->setVisible(!createGroupsON_);
    if (!createGroupsON_)
        manageGroupBoxes();
}

void EventScrn::autoCreateGroupsBtn_Action()
{
    setDirty(true);
    hideNoParti();
    autoGroupCreate();
}

void EventScrn::autoGroupCreate()
{
    QStringList participants;
    for (int r = 0; r < partiList->rowCount(); ++r)
        if (partiList->cellCheck(r, 0))
            participants << partiList->rowTag(r).toString();
    const QStringList prev = getAnyPrevPlacements();
    qint64 placed = 0;
    for (const QList<qint64> &box : boxGolferIDs())
        placed += box.size();
    const qint64 total = participants.size() + placed;
    if (EventTexts::groupsNeeded(total) > kMaxBoxes) {
        Globals2::gShowMsg(true, QStringLiteral("Too many golfers for the group boxes."),
                           QStringLiteral("An event holds at most 30 groups of 4 (120 golfers). Please untick "
                                          "some participants, then create the groups again."));
        return;
    }
    const std::optional<groupOptions> opts = GroupingOptsScrn::getMyOptions(this);
    if (!opts)
        return;
    // The groups are made for the stored event.
    if (!storeChanges())
        return;
    myGroups->getTotalGroupsNeeded(total);
    const std::optional<QStringList> groups = myGroups->acquireGroups(participants, *opts, prev);
    if (!groups || groups->size() > kMaxBoxes) {
        Globals2::gShowMsg(true, QStringLiteral("There was an error in creating the groups."),
                           QStringLiteral("Try to create groups manually"));
        return;
    }
    forgetMove();
    setAutoGroups(*groups);
    partiList->deleteAllRows();
    autoCreateGroupsBtn->setEnabled(false);
    manCreateGroupsBtn->setEnabled(false);
    setDirty(true);
}

// ================================================================================================
// New event, finalising, commands
// ================================================================================================

void EventScrn::hndlNewEvent()
{
    prohibitChg = true;
    selectTeamPop->setCurrentIndex(0);
    selectTeamPop->setEnabled(true);
    prohibitChg = false;
    initFlds();
    prohibitChg = true;
    evNotesFld->setPlainText(kNotesStart);
    prohibitChg = false;
    amPmPop->setCurrentIndex(0);
    clearGroupBoxes();
    myTabPanel->setCurrentIndex(0);
    initPartiList(false);
    releaseManualMode();
    SetBtnVisState(false);
    totalHolesBtn_.at(0)->setChecked(true);
    manageGroupBoxes();
    EventNmFld->setFocus();
    forgetMove();
    markUnchanged();
}

void EventScrn::showFinalState()
{
    resultsFinal_ = true;
    for (groupCtr *box : boxesInUse())
        box->setResultsState(true);
    releaseManualMode();
    SetBtnVisState(true);
    markUnchanged();
}

bool EventScrn::checkForMissingScores()
{
    QSqlError error;
    const std::optional<MissingScoreCheck::Result> res =
        MissingScoreCheck::run(getEvID(), boxGolferIDs(), is9Holes(), &error);
    if (!res) {
        DBCtrl::reportDBError(error);
        return false;
    }
    const QString n = QString::number(res->group);
    switch (res->kind) {
    case MissingScoreCheck::Kind::None:
        return true;
    case MissingScoreCheck::Kind::NoScores:
        Globals2::gShowMsg(true, QStringLiteral("Group #") + n + QStringLiteral(" has no scores entered."),
                           QStringLiteral("Correct this error then try again"));
        return false;
    case MissingScoreCheck::Kind::GolferWithout:
        Globals2::gShowMsg(false, QStringLiteral("At least 1 golfer in Group #") + n + QStringLiteral(" has no scores"),
                           QStringLiteral("Correct then try again to finalize"));
        return false;
    case MissingScoreCheck::Kind::Incomplete:
        Globals2::gShowMsg(false, QStringLiteral("There are missing scores in Group #") + n,
                           QStringLiteral("Correct then try again to finalize"));
        return false;
    }
    return false;
}

void EventScrn::finalizeBtn_Action()
{
    // Finalising works on the stored event.
    if (!storeChanges())
        return;
    finalizeEvent();
}

void EventScrn::finalizeEvent()
{
    const int choice = finalizeStartScrn::ask(this);
    if (choice < 0)
        return;
    if (choice == 0 && !checkForMissingScores())
        return;
    QList<qint64> golfers;
    for (const QList<qint64> &box : boxGolferIDs())
        golfers += box;
    const int minScores = Globals2::gPrefs ? int(Globals2::gPrefs->prMinScores) : 5;
    const EventFinalizer::Result res = EventFinalizer::league(minScores).finalize(getEvID(), golfers);
    switch (res.outcome) {
    case EventFinalizer::Outcome::Failed:
        DBCtrl::reportDBError(res.error);
        return;
    case EventFinalizer::Outcome::NotStored:
        Modal::message(QStringLiteral("Unable to update record"), this);
        return;
    case EventFinalizer::Outcome::AlreadyFinal:
        Modal::message(QStringLiteral("This event has already been finalized."), this);
        showFinalState();
        return;
    case EventFinalizer::Outcome::Finalised:
        break;
    }
    if (!res.notOnRoster.isEmpty())
        Globals2::gShowMsg(true, QStringLiteral("Unable to update the player's handicap."),
                           QStringLiteral("Unable to retrieve this golfer's record"));
    showFinalState();
}

void EventScrn::viewResultsCnv_MouseUp()
{
    if (!ensureStored())
        return;
    if (!checkForMissingScores())
        return;
    auto *w = new tmpResultsScrn(EventNmFld->text(), QString::number(getEvID()), course());
    w->show();
}

void EventScrn::openScoreCard(const QString &players, const QList<int> &crsHdcps, int groupNumber, bool resultsFinal)
{
    // Score records are stored under the event: a never-saved event is stored first.
    if (!ensureStored())
        return;
    scoreCard::SetValues(players, crsHdcps, dateFld->text(), getEvID(), groupNumber, resultsFinal, is9Holes(), course());
}

void EventScrn::setPrintOpts() { EventPrinting::setPrintOpts(*this); }

void EventScrn::printStart(quint8 choice) { EventPrinting::printStart(*this, choice); }

int EventScrn::participantCount() const { return partiList->rowCount(); }

PrintedEvent EventScrn::printedEvent() const
{
    PrintedEvent ev;
    ev.eventName = EventNmFld->text();
    // The first entry of the course list only invites a choice.
    ev.courseName = CoursePop->currentIndex() >= 1 ? CoursePop->currentText() : QString();
    ev.date = dateFld->text();
    ev.time = timeFld->text();
    // An empty box (one left between filled ones) is no group: it gets no card and no line.
    for (const groupCtr *box : boxesInUse()) {
        if (box->countMyGolfers() == 0)
            continue;
        ev.groups << box->getGolferInfo();
        ev.boxNumbers << box->index;
    }
    return ev;
}

void EventScrn::printParticipants(const QString &title) { partiList->printMe(title, 0); }

void EventScrn::PrintResultsBtrn_Action() { setPrintOpts(); }

void EventScrn::actionBtn_MouseUp()
{
    actionBtn->hndlMouseUp();
    implementAction();
}

void EventScrn::closeBtn_MouseUp()
{
    closeBtn->hndlMouseUp();
    close();
}

void EventScrn::openTimer_Action() { getEventID(); }

void EventScrn::Event_EnableMenuItems()
{
    if (!menuBar1)
        return;
    if (QAction *undo = menuItem(QStringLiteral("EditUndo"))) {
        undo->setEnabled(myGolfer_.has_value());
        if (myGolfer_)
            undo->setText(QStringLiteral("Undo Move"));
    }
    if (QAction *a = menuItem(QStringLiteral("FileNew")))
        a->setText(QStringLiteral("New Event"));
    if (QAction *a = menuItem(QStringLiteral("FileOpen")))
        a->setText(QStringLiteral("Open Event"));
    if (QAction *a = menuItem(QStringLiteral("FilePrint")))
        a->setText(QStringLiteral("Print..."));
    if (QAction *a = menuItem(QStringLiteral("FilePrintSetup")))
        a->setEnabled(true);
}

bool EventScrn::_FileNew_Action()
{
    if (hasUnsavedChanges() && askSave())
        return true;
    hndlNewEvent();
    return true;
}

bool EventScrn::_FileOpen_Action()
{
    if (hasUnsavedChanges() && askSave())
        return true;
    openTimer->start();
    return true;
}

bool EventScrn::_FilePrint_Action()
{
    setPrintOpts();
    return true;
}

bool EventScrn::_FilePrintSetup_Action()
{
    QPrinter printer;
    Globals2::gGetPrinterSetup(printer, true);
    return true;
}

bool EventScrn::_HelpOnlineHelp_Action()
{
    // The page "Creating Events" of the help topics.
    auto *help = new helpScrn2(4);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
    return true;
}

// ================================================================================================
// Window events
// ================================================================================================

bool EventScrn::Event_CancelClose()
{
    if (!hasUnsavedChanges())
        return false;
    return askSave();
}

bool EventScrn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EventNmFld && event->type() == QEvent::KeyPress && resultsFinal_) {
        // A finalised event keeps its name: every key is refused with a beep.
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->text().isEmpty() && !Globals2::gIsShortcut(key)) {
            QApplication::beep();
            return true;
        }
    }
    if (tabPages_.contains(qobject_cast<QWidget *>(watched))
        && (event->type() == QEvent::Show || event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeGroupBoxes();
    return ActivityScrn::eventFilter(watched, event);
}
