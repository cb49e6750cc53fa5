#include "mainwindow/mainscrn.h"

#include "app/appsession.h"
#include "app/globals2gui.h"
#include "app/menubars.h"
#include "app/modal.h"
#include "app/resources.h"
#include "courses/coursecomparescrn.h"
#include "courses/courseinfoctr.h"
#include "courses/impexpcourse.h"
#include "courses/impexpcoursecmds.h"
#include "courses/mycourse.h"
#include "events/eventscrn.h"
#include "golfers/persdatactr.h"
#include "golfers/rosterscrn.h"
#include "help/helpscrn2.h"
#include "mainwindow/activityctr.h"
#include "mainwindow/hubpage.h"
#include "modules/netlink.h"
#include "reports/indivreportscrn.h"
#include "reports/indivytdscrn.h"
#include "results/eventreportscrn.h"
#include "settings/backupdlog.h"
#include "settings/prefscrn.h"
#include "store/connections.h"
#include "store/coursestore.h"
#include "store/dbctrl.h"
#include "store/dbctrlgui.h"
#include "store/golferstore.h"
#include "store/opendbscrn.h"
#include "store/prefs.h"
#include "support/aboutscrn.h"
#include "support/checkversscrn.h"
#include "support/versioncheck.h"
#include "ui/activityscrn.h"
#include "ui/newmrwbtn.h"
#include "ui/newplus_minusctr.h"
#include "ui/pressable.h"
#include "ui/printinglb.h"

#include <QActionEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace {

QPointer<mainScrn> g_instance;
bool g_quitting = false;
// The automatic update check runs once per launch. It counts as done when it has run, not when
// a main window armed it: a window left for an activity within its second arms it again next time.
bool g_updateCheckDone = false;

const QString kAllTeams = QStringLiteral("All Teams");
constexpr QSize kBackdropSize{1190, 760};
constexpr QRect kLogoRect{1044, 510, 100, 100};

// The window's backdrop: the picture mainScrnBkg behind every control.
class Backdrop : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        const qreal ratio = devicePixelRatioF();
        if (const QPixmap *pic = Resources::shared().pictureAt(QStringLiteral("mainScrnBkg"), size(), ratio))
            g.drawPixmap(0, 0, *pic);
        else
            g.fillRect(rect(), palette().window());
    }
};

// A canvas whose paint is done by its window.
class PaintCanvas : public QWidget
{
public:
    PaintCanvas(QWidget *parent, std::function<void(QPainter *)> paint)
        : QWidget(parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        paint_(&g);
    }

private:
    std::function<void(QPainter *)> paint_;
};

// Controls on a tab page are placed in window coordinates: the page keeps them there whatever
// the tab bar's height, by moving them whenever the page itself is placed.
class PagePlacer : public QObject
{
public:
    PagePlacer(QWidget *page, QWidget *window) : QObject(page), page_(page), window_(window)
    {
        page->installEventFilter(this);
    }
    void place(QWidget *control, const QRect &windowRect)
    {
        controls_.append({control, windowRect});
        reposition();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::LayoutRequest:
            reposition();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void reposition()
    {
        const QPoint origin = page_->mapTo(window_, QPoint(0, 0));
        for (const auto &c : controls_)
            if (c.first)
                c.first->setGeometry(c.second.translated(-origin));
    }
    QWidget *page_;
    QWidget *window_;
    QList<QPair<QPointer<QWidget>, QRect>> controls_;
};

int findTag(printingLB *list, const QString &tag)
{
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->rowTag(row).toString() == tag)
            return row;
    return -1;
}

// The main window's lists: no heading, equal columns, one selected row, no dragging.
void setupList(printingLB *list, int columns, bool focusRing)
{
    list->setColumnCount(columns);
    list->setHasHeading(false);
    list->setColumnWidths(QString());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setDragEnabled(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setAttribute(Qt::WA_MacShowFocusRect, focusRing);
}

} // namespace

// ================================================================================================
// Single instance, quitting
// ================================================================================================

mainScrn *mainScrn::existing() { return g_instance.data(); }

mainScrn *mainScrn::instance()
{
    if (!g_instance) {
        g_instance = new mainScrn;
        if (!g_instance->inert_)
            g_instance->show();
    }
    return g_instance.data();
}

namespace {

// The main window is the hub every activity window returns to, from the program's start on.
[[maybe_unused]] const bool g_hubInstalled = [] {
    ActivityScrn::setHub({[] {
                              if (mainScrn *main = mainScrn::instance())
                                  main->show();
                          },
                          []() -> QWidget * { return mainScrn::existing(); }});
    return true;
}();

} // namespace

bool mainScrn::isQuitting() { return g_quitting; }

namespace {

bool anyWindowOpen()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !qobject_cast<QMenu *>(w))
            return true;
    return false;
}

// The Quit item of every window's menu bar closes all windows through their close handling.
// While that runs, an activity window that closes must not bring a main window back: the
// watcher marks the quit before the item's own action runs (it is connected when the item is
// added to its menu, before the bar wires the item) and clears the mark once the action is done.
class QuitWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ActionAdded) {
            QAction *a = static_cast<QActionEvent *>(event)->action();
            if (a && a->objectName() == QLatin1String("FileQuit") && !a->property("quitWatched").toBool()) {
                a->setProperty("quitWatched", true);
                connect(a, &QAction::triggered, qApp, [] {
                    g_quitting = true;
                    // The bar closes the windows from the event queue, after this call: clear the
                    // mark only behind that.
                    QTimer::singleShot(0, qApp, [] { QTimer::singleShot(0, qApp, [] { g_quitting = false; }); });
                });
            }
        }
        return false;
    }
};

void watchQuitItems()
{
    static QuitWatcher *watcher = nullptr;
    if (!watcher && qApp) {
        watcher = new QuitWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
}

} // namespace

void mainScrn::quitApp()
{
    g_quitting = true;
    QApplication::closeAllWindows();
    const bool refused = anyWindowOpen();   // a window kept its edits: the program goes on
    g_quitting = false;
    if (!refused)
        AppSession::quit();
}

QUrl mainScrn::versionFileUrl() { return VersionCheck::versionFileUrl(); }
void mainScrn::setVersionFileUrl(const QUrl &url) { VersionCheck::setVersionFileUrl(url); }

CappedFetch::Limits &mainScrn::versionCheckLimits()
{
    // The version file is a few lines: 64 KiB is far more than it ever needs.
    static CappedFetch::Limits limits{64 * 1024, 15000, 20000};
    return limits;
}

// ================================================================================================
// Building
// ================================================================================================

mainScrn::mainScrn(QWidget *parent) : QMainWindow(parent)
{
    // The pictures of the first paint and of the league chooser shown next are made meanwhile,
    // and the database driver is loaded for the opening sequence.
    Connections::loadDriverAhead();
    const qreal ratio = devicePixelRatioF();
    Resources::shared().preload(QList<Resources::Cache::Wanted>{
                                    {QStringLiteral("mainScrnBkg"), kBackdropSize, ratio},
                                    {QStringLiteral("texBkg3"), ActivityCtr::kSize, ratio},
                                    {QStringLiteral("CancelBtn"), ActivityCtr::kButtonSize, ratio},
                                    {QStringLiteral("BallLogo"), kLogoRect.size(), ratio}} +
                                OpenDBScrn::pictures(ratio));
    inert_ = g_quitting;
    watchQuitItems();
    Layout();
    CreateControls();
    AddMenuHandlers();
    selectTeamPop_Open();
    saveBtn_Open();
    Event_Open();
    if (!inert_)
        openTimer->start();
}

mainScrn::~mainScrn()
{
    // The controls go after this: no handler may run on a half-destroyed window.
    prohibitChg_ = true;
    for (QObject *control : std::initializer_list<QObject *>{TabPanel1, golfersList, courseList, selectTeamPop,
                                                             myPersDataCtr, myCrsInfoCtr.ifMade(), checkVersSocket})
        if (control)
            control->disconnect(this);
    if (versionFetch_)
        versionFetch_->disconnect(this);
}

void mainScrn::Layout()
{
    setObjectName(QStringLiteral("mainScrn"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tolvane"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    menuBar1 = new MenuBar1(this);
    setMenuBar(menuBar1);
    auto *backdrop = new Backdrop(this);
    backdrop->setObjectName(QStringLiteral("mainScrnBackdrop"));
    backdrop->setFixedSize(kBackdropSize);
    backdrop->setAttribute(Qt::WA_OpaquePaintEvent);   // the picture covers it: the window's own fill is spared
    setCentralWidget(backdrop);
    content_ = backdrop;
}

void mainScrn::CreateControls()
{
    QWidget *w = centralWidget();

    TabPanel1 = new QTabWidget(w);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setGeometry(20, 10, 260, 720);
    auto *golfersPage = new QWidget;
    golfersPage->setObjectName(QStringLiteral("golfersPage"));
    auto *coursesPage = new QWidget;
    coursesPage->setObjectName(QStringLiteral("coursesPage"));
    TabPanel1->addTab(golfersPage, QStringLiteral("Golfers"));
    TabPanel1->addTab(coursesPage, QStringLiteral("Courses"));
    TabPanel1->setCurrentIndex(0);
    auto *golfersPlacer = new PagePlacer(golfersPage, w);
    auto *coursesPlacer = new PagePlacer(coursesPage, w);
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this] { TabPanel1_Change(); });

    golfersList = new printingLB(golfersPage);
    golfersList->setObjectName(QStringLiteral("golfersList"));
    golfersList->setAccessibleName(QStringLiteral("Golfers"));
    setupList(golfersList, 2, false);
    golfersPlacer->place(golfersList, QRect(24, 74, 250, 620));
    connect(golfersList, &printingLB::change, this, [this] { golfersList_Change(); });

    courseList = new printingLB(coursesPage);
    courseList->setObjectName(QStringLiteral("courseList"));
    courseList->setAccessibleName(QStringLiteral("Courses"));
    setupList(courseList, 1, true);
    coursesPlacer->place(courseList, QRect(24, 50, 250, 644));
    connect(courseList, &printingLB::change, this, [this] { courseList_Change(); });

    golferPlusMinus = new newPlus_MinusCtr(golfersPage);
    golferPlusMinus->setObjectName(QStringLiteral("golferPlusMinus"));
    golfersPlacer->place(golferPlusMinus, QRect(24, 700, 44, 22));
    golferPlusMinus->setVisible(false);
    golferPlusMinus->setItemName(QStringLiteral("golfer"));
    connect(golferPlusMinus, &newPlus_MinusCtr::plusPressed, this, [this] { golferPlusMinus_plusPressed(); });
    connect(golferPlusMinus, &newPlus_MinusCtr::minusPressed, this, [this] { golferPlusMinus_minusPressed(); });

    totGolferFld = new QLineEdit(golfersPage);
    totGolferFld->setObjectName(QStringLiteral("totGolferFld"));
    totGolferFld->setReadOnly(true);
    golfersPlacer->place(totGolferFld, QRect(214, 699, 60, 22));

    Label1 = new QLabel(QStringLiteral("Total:"), golfersPage);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont small = Label1->font();
    small.setPointSize(10);
    Label1->setFont(small);
    golfersPlacer->place(Label1, QRect(147, 701, 60, 20));
    nameFieldByLabel(totGolferFld, Label1);

    coursePlusMinus = new newPlus_MinusCtr(coursesPage);
    coursePlusMinus->setObjectName(QStringLiteral("coursePlusMinus"));
    coursesPlacer->place(coursePlusMinus, QRect(24, 700, 44, 22));
    coursePlusMinus->setVisible(false);
    coursePlusMinus->setItemName(QStringLiteral("course"));
    connect(coursePlusMinus, &newPlus_MinusCtr::plusPressed, this, [this] { coursePlusMinus_plusPressed(); });
    connect(coursePlusMinus, &newPlus_MinusCtr::minusPressed, this, [this] { coursePlusMinus_minusPressed(); });

    selectTeamPop = new QComboBox(golfersPage);
    selectTeamPop->setObjectName(QStringLiteral("selectTeamPop"));
    golfersPlacer->place(selectTeamPop, QRect(24, 48, 250, 20));
    connect(selectTeamPop, &QComboBox::currentIndexChanged, this, [this] { selectTeamPop_Change(); });

    openTimer = new QTimer(this);
    openTimer->setObjectName(QStringLiteral("openTimer"));
    openTimer->setSingleShot(true);
    openTimer->setInterval(400);
    connect(openTimer, &QTimer::timeout, this, [this] { openTimer_Action(); });

    myPersDataCtr = new PersDataCtr(w);
    myPersDataCtr->setObjectName(QStringLiteral("myPersDataCtr"));
    myPersDataCtr->setGeometry(320, 30, 660, 580);
    connect(myPersDataCtr, &PersDataCtr::dataChged, this, [this](bool b) { myPersDataCtr_dataChged(b); });
    connect(myPersDataCtr, &PersDataCtr::returnPressed, this, [this] { myPersDataCtr_returnPressed(); });
    connect(myPersDataCtr, &PersDataCtr::saveImportedData, this, [this] { myPersDataCtr_saveImportedData(); });

    saveBtn = new newMRWBtn(w);
    saveBtn->setObjectName(QStringLiteral("saveBtn"));
    saveBtn->setGeometry(804, 700, 120, 30);
    saveBtn->setVisible(false);
    connect(saveBtn, &newMRWBtn::MouseUp, this, [this](int x, int y) { saveBtn_MouseUp(x, y); });

    myActivitiesCtr = new ActivityCtr(w);
    myActivitiesCtr->setObjectName(QStringLiteral("myActivitiesCtr"));
    myActivitiesCtr->move(1007, 30);
    connect(myActivitiesCtr, &ActivityCtr::Paint, this, [this](QPainter *g, const QRect &) { myActivitiesCtr_Paint(g); });
    connect(myActivitiesCtr, &ActivityCtr::btnPressed, this, [this](int i) { myActivitiesCtr_btnPressed(i); });

    Canvas1 = new PaintCanvas(w, [this](QPainter *g) { Canvas1_Paint(g); });
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(kLogoRect);
    Canvas1->setFocusPolicy(Qt::NoFocus);

    checkVersTimer = new QTimer(this);
    checkVersTimer->setObjectName(QStringLiteral("checkVersTimer"));
    checkVersTimer->setSingleShot(true);
    checkVersTimer->setInterval(1000);
    connect(checkVersTimer, &QTimer::timeout, this, [this] {
        g_updateCheckDone = true;
        checkVersTimer_Action();
    });

    // Keyboard focus: tab panel, golfer editor, course editor; on the golfers page the list first.
    setTabOrder(TabPanel1, golfersList);
    setTabOrder(golfersList, selectTeamPop);
    setTabOrder(selectTeamPop, myPersDataCtr);

    golferPage_ = std::make_unique<GolferPage>(golfersList, golferPlusMinus, myPersDataCtr, selectTeamPop,
                                               totGolferFld, this);
    coursePage_ = std::make_unique<CoursePage>(courseList, coursePlusMinus, [this] { return myCrsInfoCtr.get(); },
                                               this);
    golferPage_->fileClosed = [this] { setScrnTitle(); };

    shownPage_ = 0;
    setFixedSize(sizeHint());
}

CourseInfoCtr *mainScrn::makeCourseEditor()
{
    // Beside the golfer editor on the window's content, which scrolls with it on a small screen
    // (the central widget is then the scroll area, not the content).
    auto *editor = new CourseInfoCtr(content_);
    editor->setObjectName(QStringLiteral("myCrsInfoCtr"));
    editor->setGeometry(314, 30, 672, 640);
    editor->setVisible(false);
    editor->stackUnder(saveBtn);   // where it would lie had it been made with the window
    connect(editor, &CourseInfoCtr::dataChged, this, [this](bool b) { myCrsInfoCtr_dataChged(b); });
    connect(editor, &CourseInfoCtr::returnPressed, this, [this] { myCrsInfoCtr_returnPressed(); });
    // The course editor's controls follow the course list, as the golfer editor follows the
    // golfer list; Tab skips the controls of the page not shown. Made on first use, they would
    // otherwise come last in the window's chain, after the activity buttons.
    QWidget *previous = courseList;
    for (QWidget *control : editor->tabChain()) {
        setTabOrder(previous, control);
        previous = control;
    }
    return editor;
}

HubPage *mainScrn::page(int index) const
{
    if (index == 0)
        return golferPage_.get();
    return index == 1 ? coursePage_.get() : nullptr;
}

HubPage *mainScrn::currentPage() const { return page(TabPanel1 && TabPanel1->currentIndex() == 1 ? 1 : 0); }

void mainScrn::AddMenuHandlers()
{
    const QList<QPair<QString, std::function<bool()>>> actions{
        {QStringLiteral("FileOpen"), [this] { return _FileOpen_Action(); }},
        {QStringLiteral("FileNew"), [this] { return _FileNew_Action(); }},
        {QStringLiteral("EditAbout"), [this] { return _EditAbout_Action(); }},
        {QStringLiteral("EditPrefs"), [this] { return _EditPrefs_Action(); }},
        {QStringLiteral("FilePrint"), [this] { return _FilePrint_Action(); }},
        {QStringLiteral("FilePrintSetup"), [this] { return _FilePrintSetup_Action(); }},
        {QStringLiteral("FileExportCourse"), [this] { return _FileExportCourse_Action(); }},
        {QStringLiteral("FileImportCourse"), [this] { return _FileImportCourse_Action(); }},
        {QStringLiteral("FileBackupDataNow"), [this] { return _FileBackupDataNow_Action(); }},
        {QStringLiteral("HelpOnlineHelp"), [this] { return _HelpOnlineHelp_Action(); }},
        {QStringLiteral("HelpCheckVersion"), [this] { return _HelpCheckVersion_Action(); }},
    };
    for (const auto &a : actions)
        if (QAction *item = menuItem(a.first)) {
            auto action = a.second;
            connect(item, &QAction::triggered, this, [action] { action(); });
        }
    // Quitting goes through every window's close handling, and no main window comes back meanwhile.
    if (QAction *quit = menuItem(QStringLiteral("FileQuit"))) {
        disconnect(quit, &QAction::triggered, nullptr, nullptr);
        connect(quit, &QAction::triggered, this, [] { mainScrn::quitApp(); });
    }
    // Qt has no menu-enabling event: refresh before a menu shows (and whenever the state changes).
    for (QMenu *m : menuBar1->findChildren<QMenu *>())
        connect(m, &QMenu::aboutToShow, this, [this] { Event_EnableMenuItems(); });
    Event_EnableMenuItems();
}

QAction *mainScrn::menuItem(const QString &name) const { return menuBar1 ? menuBar1->item(name) : nullptr; }

void mainScrn::Event_Open()
{
    dataDirty = false;
    setScrnTitle();
}

void mainScrn::setVisible(bool visible)
{
    if (visible && inert_) {
        // Asked for while the program quits: there is nothing to come back to.
        deleteLater();
        return;
    }
    const bool first = visible && !isVisible() && !testAttribute(Qt::WA_WState_ExplicitShowHide);
    QMainWindow::setVisible(visible);
    if (first)
        Globals2::gCenterOnScreen(this);
}

// ================================================================================================
// Painting
// ================================================================================================

void mainScrn::myActivitiesCtr_Paint(QPainter *g)
{
    if (const QPixmap *pic = Resources::shared().pictureAt(QStringLiteral("texBkg3"), myActivitiesCtr->size(),
                                                          myActivitiesCtr->devicePixelRatioF()))
        g->drawPixmap(0, 0, *pic);
}

void mainScrn::Canvas1_Paint(QPainter *g)
{
    if (const QPixmap *pic = Resources::shared().pictureAt(QStringLiteral("BallLogo"), Canvas1->size(),
                                                          Canvas1->devicePixelRatioF()))
        g->drawPixmap(0, 0, *pic);
}

// ================================================================================================
// Opening sequence
// ================================================================================================

void mainScrn::openTimer_Action() { ManageOpeningDB(); }

void mainScrn::ManageOpeningDB()
{
    if (!CourseStore::isLibraryChosen()) {
        Notice problem;
        const bool goOn = DBCtrl::check4CoursesDB(&problem);
        Globals2::gShowNotice(problem);
        if (!goOn) {
            AppSession::quit();
            return;
        }
    }

    if (openNewDB && dataDirty && !AskSave()) {
        openNewDB = false;   // edits made after File > Open was chosen are kept: no other league
        return;
    }
    if (!GolferStore::isLeagueChosen() || openNewDB) {
        // The league open now stays in use until another one has connected.
        const QString open = GolferStore::leagueFile();
        const QString previous = open.isEmpty() ? QString() : QFileInfo(open).fileName();
        Notice failure;
        const QStringList names = DBCtrl::check4DataDB(&failure);
        if (failure.isSet()) {   // no league folder: the program cannot go on
            Globals2::gShowNotice(failure);
            openNewDB = false;
            AppSession::quit();
            return;
        }
        const QString chosen = OpenDBScrn::getUserDB(names);
        openNewDB = false;
        bool connected = false;
        if (!chosen.isEmpty()) {
            Notice problem;
            connected = DBCtrl::openLeagueDB(chosen, &problem);
            Globals2::gShowNotice(problem);
            if (connected) {
                Globals2::gPrefs->setValue(Globals2::gPrefs->prLastDB, chosen);
            }
        }
        if (!connected && !previous.isEmpty()) {
            // Nothing chosen, or the choice could not be opened: back to the league open before,
            // whose lists and title are still shown.
            Notice problem;
            DBCtrl::openLeagueDB(previous, &problem);
            Globals2::gShowNotice(problem);
            return;
        }
        // No league open (none chosen, or the choice could not be opened): the lists show so.
    }

    AddNamesToLB();
    AddCoursesToLB();
    setScrnTitle();
    // Typing and the arrow keys go to the list of the page shown, not to the page tabs.
    (TabPanel1->currentIndex() == 1 ? courseList : golfersList)->setFocus(Qt::OtherFocusReason);

    AppSession *run = AppSession::current();
    if (run && run->newLaunch() && !g_updateCheckDone)
        checkVersTimer->start();
}

QString mainScrn::titleForLeagueFile(const QString &fileName)
{
    QString name = fileName;
    if (name.endsWith(QStringLiteral(".sqlite"), Qt::CaseInsensitive))
        name.chop(7);
    return QStringLiteral("Tolvane: ") + name;
}

void mainScrn::setScrnTitle()
{
    const QString file = GolferStore::leagueFile();
    if (file.isEmpty())
        setWindowTitle(QStringLiteral("Tolvane"));
    else
        setWindowTitle(titleForLeagueFile(QFileInfo(file).fileName()));
}

// ================================================================================================
// Lists
// ================================================================================================

void mainScrn::AddNamesToLB()
{
    golferPage_->fillList();
    Event_EnableMenuItems();
}

void mainScrn::AddCoursesToLB()
{
    coursePage_->fillList();
    Event_EnableMenuItems();
}

void mainScrn::selectTeamPop_Open()
{
    prohibitChg_ = true;
    selectTeamPop->clear();
    selectTeamPop->addItem(kAllTeams);
    const QString teams = Globals2::gPrefs ? Globals2::gPrefs->UDFVals[0] : QString();
    if (!teams.isEmpty())
        selectTeamPop->addItems(teams.split(QLatin1Char('^')));
    selectTeamPop->setCurrentIndex(0);
    shownTeamIndex_ = 0;
    prohibitChg_ = false;
}

void mainScrn::selectTeamPop_Change()
{
    if (prohibitChg_)
        return;
    if (dataDirty && !leaveGolferEditor()) {
        prohibitChg_ = true;
        selectTeamPop->setCurrentIndex(shownTeamIndex_);
        prohibitChg_ = false;
        return;
    }
    shownTeamIndex_ = selectTeamPop->currentIndex();
    AddNamesToLB();
}

int mainScrn::leagueGolferCount() { return GolferPage::leagueGolferCount(); }

void mainScrn::TabPanel1_Change()
{
    if (prohibitChg_)
        return;
    const int page = TabPanel1->currentIndex();
    if (page == shownPage_)
        return;
    if (dataDirty) {
        // The question is about the editor of the page being left: show it while asking.
        prohibitChg_ = true;
        TabPanel1->setCurrentIndex(shownPage_);
        prohibitChg_ = false;
        if (!AskSave())
            return;
        prohibitChg_ = true;
        TabPanel1->setCurrentIndex(page);
        prohibitChg_ = false;
    }
    shownPage_ = page;
    myPersDataCtr->setVisible(page == 0);
    if (page == 1 || myCrsInfoCtr.ifMade())
        myCrsInfoCtr->setVisible(page == 1);
    currentPage()->pageShown();
    Event_EnableMenuItems();
}

// ================================================================================================
// Selecting, editing and saving
// ================================================================================================

void mainScrn::restoreSelection(printingLB *list, const QString &editorID)
{
    prohibitChg_ = true;
    list->setListIndex(editorID.isEmpty() ? -1 : findTag(list, editorID));
    prohibitChg_ = false;
}

void mainScrn::listChanged(HubPage *p)
{
    if (prohibitChg_)
        return;
    if (dataDirty) {
        const QString editing = p->editorID();
        if (!AskSave()) {
            // "Continue": the edits stay, and so does the record they belong to.
            restoreSelection(p->list(), editing);
            return;
        }
    }
    hideSaveButton();
    // Read the selection only now: a save may have refilled the list or removed the selection.
    const int sel = p->list()->listIndex();
    if (sel < 0)
        p->clearEditor();
    else if (!p->showStored(p->list()->rowTag(sel).toString()))
        Modal::message(p->notFoundMessage(), this);
    p->selectionShown(sel >= 0);
    Event_EnableMenuItems();
}

void mainScrn::golfersList_Change() { listChanged(golferPage_.get()); }

void mainScrn::courseList_Change() { listChanged(coursePage_.get()); }

void mainScrn::showSaveButton(bool isStored)
{
    saveBtn->setCaption(isStored ? QStringLiteral("Update") : QStringLiteral("Save"), true);
    dataDirty = true;
    saveBtn->setVisible(true);
    saveBtn->update();
}

void mainScrn::hideSaveButton() { saveBtn->setVisible(false); }

void mainScrn::editReported(HubPage *p, bool isStored)
{
    // Only a record that differs from the one the editor was filled with is unsaved: a key that
    // changed nothing (Tab, an arrow) leaves the window clean, and an edit taken back cleans it.
    const bool edited = p->hasEdits();
    if (edited == dataDirty)
        return;   // the caption stays as the first change chose it
    if (edited) {
        showSaveButton(isStored);
    } else {
        dataDirty = false;
        hideSaveButton();
    }
}

void mainScrn::myPersDataCtr_dataChged(bool isStored) { editReported(golferPage_.get(), isStored); }

void mainScrn::myCrsInfoCtr_dataChged(bool isStored) { editReported(coursePage_.get(), isStored); }

void mainScrn::myPersDataCtr_returnPressed() { SaveData(); }
void mainScrn::myPersDataCtr_saveImportedData() { SaveData(); }
void mainScrn::myCrsInfoCtr_returnPressed() { SaveData(); }

void mainScrn::saveBtn_Open() { saveBtn->setCaption(QStringLiteral("Save"), true); }

void mainScrn::saveBtn_MouseUp(int, int)
{
    saveBtn->hndlMouseUp();
    SaveData();
}

bool mainScrn::SaveData()
{
    HubPage *p = currentPage();
    // Add or update is decided by the record the editor holds, not by an older caption.
    const bool isNew = p->editorID().isEmpty();
    if (!p->save())
        return false;   // the entries stay for the user to mend, and so does the flag
    dataDirty = false;
    hideSaveButton();
    p->saved(isNew);
    return true;
}

bool mainScrn::AskSave()
{
    if (!dataDirty)
        return true;
    if (!currentPage()->hasEdits()) {
        // Whatever was reported, the editor shows its record as it was: nothing to save.
        dataDirty = false;
        hideSaveButton();
        return true;
    }
    const int answer = Globals2::gShowMsgDlog(
        QStringLiteral("Save"), QStringLiteral("Continue"), true,
        QStringLiteral("Would you like to save the current data before continuing?"),
        QStringLiteral("If you do not save, your changes will be lost"),
            Modal::kCancelButton);
    switch (answer) {
    case 0:
        return SaveData();
    case 2:
        discardEdits();
        return true;
    default:
        return false;
    }
}

bool mainScrn::leaveGolferEditor() { return AskSave(); }

void mainScrn::discardEdits()
{
    dataDirty = false;
    hideSaveButton();
    HubPage *p = currentPage();
    if (!p->showStored(p->editorID()))
        p->clearEditor();
}

void mainScrn::HndlNew()
{
    // A record being typed is not dropped without the question.
    if (dataDirty && !AskSave())
        return;
    HubPage *p = currentPage();
    p->list()->setListIndex(-1);
    p->clearEditor();
}

void mainScrn::plusPressed(HubPage *p)
{
    p->list()->setListIndex(-1);
    if (p->list()->listIndex() >= 0)
        return;   // "Continue": the record being edited stays
    p->clearEditor();
    p->focusEditor();
}

void mainScrn::golferPlusMinus_plusPressed() { plusPressed(golferPage_.get()); }

void mainScrn::coursePlusMinus_plusPressed() { plusPressed(coursePage_.get()); }

void mainScrn::closeEvent(QCloseEvent *event)
{
    if (!inert_ && dataDirty && !AskSave()) {
        event->ignore();   // "Continue" (or a save that failed) keeps the window and its edits
        return;
    }
    openTimer->stop();
    checkVersTimer->stop();
    event->accept();
}

// ================================================================================================
// Deleting
// ================================================================================================

bool mainScrn::removeRecord(HubPage *p, const QString &id)
{
    QSqlError error;
    if (p->remove(id, &error))
        return true;
    DBCtrl::reportDBError(error);
    return false;
}

bool mainScrn::hndlDeletePlayer(const QString &golferID) { return removeRecord(golferPage_.get(), golferID); }

bool mainScrn::hndlDeleteCourse(const QString &courseID) { return removeRecord(coursePage_.get(), courseID); }

void mainScrn::minusPressed(HubPage *p)
{
    printingLB *list = p->list();
    const int sel = list->listIndex();
    if (sel < 0)
        return;
    const QString id = list->rowTag(sel).toString();
    if (!p->mayRemove(id))
        return;
    if (Globals2::gShowMsgDlog(QStringLiteral("Remove"), QStringLiteral("Cancel"), false,
                               p->removeQuestion(list->cell(sel, 0)), p->removeExplanation(),
                               Modal::kCancelButton) != 0)
        return;
    if (!removeRecord(p, id)) {
        Globals2::gShowMsg(true, p->removeFailedMessage(), QStringLiteral("Please contact Merrowind"));
        return;
    }
    if (p->editorID() == id) {
        // Unsaved edits of the removed record go with it.
        dataDirty = false;
        hideSaveButton();
    }
    list->removeRow(sel);
    p->rowRemoved();
}

void mainScrn::golferPlusMinus_minusPressed() { minusPressed(golferPage_.get()); }

void mainScrn::coursePlusMinus_minusPressed() { minusPressed(coursePage_.get()); }

// ================================================================================================
// Activity column and navigation
// ================================================================================================

void mainScrn::myActivitiesCtr_btnPressed(int index)
{
    // The opening sequence runs 400 ms after the window appears. A button pressed sooner runs it
    // first, so the activity finds the league open and the lists filled however busy the machine.
    if (openTimer->isActive()) {
        openTimer->stop();
        ManageOpeningDB();
        if (!GolferStore::isLeagueOpen())
            return;
    }
    if (dataDirty && !AskSave())
        return;   // "Continue": stay here with the edits
    QWidget *activity = nullptr;
    switch (index) {
    case 0: {
        const int golfers = leagueGolferCount();
        if (golfers < 0) {   // the league could not be read: told, and closed when damaged
            if (!DBCtrl::isVextDataOpen()) {
                AddNamesToLB();
                setScrnTitle();
            }
            return;
        }
        if (golfers == 0) {
            Globals2::gShowMsg(true, QStringLiteral("Please add golfers to the database."),
                               QStringLiteral("New events may then be created."));
            return;
        }
        if (courseList->rowCount() == 0) {
            Globals2::gShowMsg(true, QStringLiteral("Please add at least 1 course to the database."),
                               QStringLiteral("New events may then be created."));
            return;
        }
        activity = EventScrn::instance();
        break;
    }
    case 1:
        activity = EventReportScrn::instance();
        break;
    case 2:
        activity = IndivReportScrn::instance();
        break;
    case 3:
        activity = indivYTDScrn::instance();
        break;
    case 4:
        activity = CourseCompareScrn::instance();
        break;
    case 5:
        activity = RosterScrn::instance();
        break;
    case 6: {
        PrefScrn::instance()->ShowModal();
        myPersDataCtr->updateUDEFs();
        // The golfer on show keeps his own team and values in the rebuilt lists.
        const int sel = golfersList->listIndex();
        if (sel >= 0)
            golferPage_->showStored(golfersList->rowTag(sel).toString());
        return;
    }
    default:
        return;
    }
    activity->show();
    activity->raise();
    close();
}

// ================================================================================================
// Menus
// ================================================================================================

void mainScrn::Event_EnableMenuItems()
{
    if (!menuBar1)
        return;
    const int page = TabPanel1 ? TabPanel1->currentIndex() : 0;
    if (QAction *a = menuItem(QStringLiteral("FilePrint")))
        a->setText(page == 0 ? QStringLiteral("Print Golfers") : QStringLiteral("Print Courses"));
    if (QAction *a = menuItem(QStringLiteral("FilePrintSetup")))
        a->setEnabled(true);
    if (QAction *a = menuItem(QStringLiteral("FileExportCourse")))
        a->setEnabled(courseList && courseList->listIndex() > -1);
    if (QAction *a = menuItem(QStringLiteral("FileImportCourse")))
        a->setEnabled(page == 1);
    if (QAction *a = menuItem(QStringLiteral("FileOpen")))
        a->setText(QStringLiteral("Open New DB"));
}

bool mainScrn::_FileOpen_Action()
{
    if (dataDirty && !AskSave())
        return true;
    openNewDB = true;
    openTimer->start();
    return true;
}

bool mainScrn::_FileNew_Action()
{
    HndlNew();
    return true;
}

bool mainScrn::_EditAbout_Action()
{
    AboutScrn *about = AboutScrn::instance();
    about->show();
    about->raise();
    return true;
}

bool mainScrn::_EditPrefs_Action()
{
    // The same road as the Preferences button: the editor then shows the saved field lists.
    myActivitiesCtr_btnPressed(6);
    return true;
}

bool mainScrn::_FilePrint_Action()
{
    HubPage *p = currentPage();
    p->list()->printMe(p->printTitle(), 0);
    return true;
}

bool mainScrn::_FilePrintSetup_Action()
{
    QPrinter printer;
    Globals2::gGetPrinterSetup(printer, true);
    return true;
}

bool mainScrn::_FileExportCourse_Action()
{
    const int sel = courseList->listIndex();
    if (sel < 0)
        return true;
    ImpExpCourse::exportCrs(courseList->rowTag(sel).toString());
    return true;
}

bool mainScrn::_FileImportCourse_Action()
{
    // The course list is rebuilt after an import, which leaves the course being edited.
    if (dataDirty && !AskSave())
        return true;
    if (ImpExpCourse::importCourse())
        AddCoursesToLB();
    return true;
}

bool mainScrn::_FileBackupDataNow_Action()
{
    backUpDlog *dlg = backUpDlog::instance();
    dlg->show();
    dlg->raise();
    return true;
}

bool mainScrn::_HelpOnlineHelp_Action()
{
    auto *help = new helpScrn2(0);
    help->show();
    return true;
}

// ================================================================================================
// Update check
// ================================================================================================

bool mainScrn::_HelpCheckVersion_Action()
{
    userSelectedUpgrade = true;
    checkVersTimer_Action();
    return true;
}

void mainScrn::checkVersTimer_Action()
{
    const QUrl address = versionFileUrl();
    if (address.isEmpty()) {
        // A build without an update address contacts nobody; asked, it says so.
        if (userSelectedUpgrade)
            Modal::message(QStringLiteral("This build of Tolvane has no update address, so it cannot check "
                                          "for a new version."),
                           this);
        return;
    }
    if (versionFetch_)
        return;   // a check is under way
    if (!checkVersSocket)
        checkVersSocket = NetLink::makeManager(this, QStringLiteral("checkVersSocket"));
    versionFetch_ = new CappedFetch(checkVersSocket, this);
    CappedFetch *fetch = versionFetch_;
    connect(fetch, &CappedFetch::finished, this, [this, fetch](const CappedFetch::Result &r) {
        versionFetch_ = nullptr;
        fetch->deleteLater();
        if (r.failure == CappedFetch::Failure::None || r.failure == CappedFetch::Failure::HttpStatus)
            checkVersSocket_PageReceived(r.url, r.httpStatus, r.body);
        else
            checkVersSocket_Error(r);
    });
    // Redirects only within the same host: an answer from anywhere else is never offered.
    fetch->start(address, versionCheckLimits(), &CappedFetch::sameOrigin);
}

bool mainScrn::isCheckingVersion() const { return versionFetch_ != nullptr; }

void mainScrn::checkVersSocket_PageReceived(const QUrl &, int httpStatus, const QByteArray &content)
{
    const VersionCheck::Result r = VersionCheck::evaluate(
        httpStatus, content, AppSession::version(),
        Globals2::gPrefs ? Globals2::gPrefs->prSkippedVersion : 0);
    switch (r.outcome) {
    case VersionCheck::Outcome::NewVersion:
        (new checkVersScrn(r.lines))->show();
        break;
    case VersionCheck::Outcome::UpToDate:
        if (userSelectedUpgrade)
            Modal::message(QStringLiteral("You have the latest version."), this);
        break;
    case VersionCheck::Outcome::Failed:
        // The automatic check stays silent; a check the organiser asked for says what went wrong.
        if (userSelectedUpgrade)
            Modal::message(r.message, this);
        break;
    }
}

void mainScrn::checkVersSocket_Error(const CappedFetch::Result &failure)
{
    if (!userSelectedUpgrade)
        return;
    using F = CappedFetch::Failure;
    if (failure.failure == F::HostNotFound) {
        Modal::message(QStringLiteral("ERROR: No internet connection found."), this);
        return;
    }
    QString why;
    switch (failure.failure) {
    case F::Unreachable:
        why = QStringLiteral("The update server could not be reached.");
        break;
    case F::TimedOut:
        why = QStringLiteral("The update server did not answer in time.");
        break;
    case F::TooLarge:
        why = QStringLiteral("The version information received is damaged.");
        break;
    case F::RedirectRefused:
        why = QStringLiteral("The update server sent the request on to another host, which was not followed.");
        break;
    default:
        why = QStringLiteral("The connection to the update server broke off (%1).").arg(failure.errorText);
        break;
    }
    Modal::message(QStringLiteral("An error occurred while checking version. ") + why, this);
}
