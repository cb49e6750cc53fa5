#pragma once
// The hub window: golfer and course lists on a two-page tab panel, the golfer or the course
// editor beside them with one Save/Update button, the activity column, and the File, Edit and
// Help menus. 400 ms after it is made it opens the course database and the league database
// (ManageOpeningDB); a new one is made whenever an activity window closes.
//
// Unsaved edits are guarded by one question ("Save" / "Continue" / "Don't Save."): "Continue"
// cancels what was asked for (the list selection goes back, the page stays, the window stays
// open), "Don't Save." drops the edits, "Save" writes them and goes on only when the write worked.

#include "support/cappedfetch.h"

#include <QMainWindow>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class ActivityCtr;
class CourseInfoCtr;
class CoursePage;
class GolferPage;
class HubPage;
class MenuBar1;
class PersDataCtr;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QTabWidget;
class QTimer;
class newMRWBtn;
class newPlus_MinusCtr;
class printingLB;

// A control made the first time it is used, for a page not shown at start; reads like a
// pointer to it.
template <typename T>
class MadeOnUse
{
public:
    explicit MadeOnUse(std::function<T *()> make) : make_(std::move(make)) {}
    MadeOnUse(const MadeOnUse &) = delete;
    MadeOnUse &operator=(const MadeOnUse &) = delete;

    T *get() const
    {
        if (!made_)
            made_ = make_();
        return made_;
    }
    T *ifMade() const { return made_; }   // nullptr while it was never used
    T *operator->() const { return get(); }
    operator T *() const { return get(); }

private:
    std::function<T *()> make_;
    mutable T *made_ = nullptr;
};

class mainScrn : public QMainWindow
{
    Q_OBJECT
public:
    // The open main window; when none is open a new one is made and shown. While the program is
    // quitting no new main window appears: the one returned then stays hidden and goes away.
    static mainScrn *instance();
    static mainScrn *existing();

    // Quits the program through every window's close handling; a window that keeps its unsaved
    // edits ("Continue") stops the quit.
    static void quitApp();
    static bool isQuitting();

    // Where the update check reads the version file (tests point it at a loopback server).
    static QUrl versionFileUrl();
    static void setVersionFileUrl(const QUrl &url);
    // How the version file is fetched: size cap, stall time and overall deadline (tests shorten
    // the times).
    static CappedFetch::Limits &versionCheckLimits();

    explicit mainScrn(QWidget *parent = nullptr);
    ~mainScrn() override;

    // --- properties ------------------------------------------------------------------------
    bool dataDirty = false;            // an editor holds edits that are not saved (its record differs)
    bool openNewDB = false;            // the next opening sequence asks for a league again
    bool userSelectedUpgrade = false;  // the update check was asked for from the Help menu

    // --- controls --------------------------------------------------------------------------
    QTabWidget *TabPanel1 = nullptr;
    printingLB *golfersList = nullptr;
    printingLB *courseList = nullptr;
    newPlus_MinusCtr *golferPlusMinus = nullptr;
    QLineEdit *totGolferFld = nullptr;
    QLabel *Label1 = nullptr;
    newPlus_MinusCtr *coursePlusMinus = nullptr;
    QComboBox *selectTeamPop = nullptr;
    QTimer *openTimer = nullptr;
    PersDataCtr *myPersDataCtr = nullptr;
    // The course editor is made when the course page first needs it.
    MadeOnUse<CourseInfoCtr> myCrsInfoCtr{[this] { return makeCourseEditor(); }};
    newMRWBtn *saveBtn = nullptr;
    ActivityCtr *myActivitiesCtr = nullptr;
    QWidget *Canvas1 = nullptr;
    // The update check's network manager, made by the network module at the first check.
    QObject *checkVersSocket = nullptr;
    QTimer *checkVersTimer = nullptr;
    MenuBar1 *menuBar1 = nullptr;

    // --- opening sequence and lists --------------------------------------------------------
    void ManageOpeningDB();
    void setScrnTitle();
    void AddNamesToLB();
    void AddCoursesToLB();
    // The window title for a league file name: "Tolvane: " + the name without ".sqlite".
    static QString titleForLeagueFile(const QString &fileName);

    // --- editing and saving ----------------------------------------------------------------
    // Writes the edits of the page shown; true when they were stored.
    bool SaveData();
    // The save question, asked only while dataDirty is set and the editor's record differs from
    // the one it was filled with. True: go on (saved, nothing to save, or the edits were dropped);
    // false: stay ("Continue", or the save failed).
    bool AskSave();
    void HndlNew();

    // The golfer page (0) and the course page (1), and the page shown.
    HubPage *page(int index) const;
    HubPage *currentPage() const;

    // --- deleting ----------------------------------------------------------------------------
    bool hndlDeletePlayer(const QString &golferID);
    bool hndlDeleteCourse(const QString &courseID);

    // --- menus -----------------------------------------------------------------------------
    QAction *menuItem(const QString &name) const;
    void Event_EnableMenuItems();
    bool _FileOpen_Action();
    bool _FileNew_Action();
    bool _EditAbout_Action();
    bool _EditPrefs_Action();
    bool _FilePrint_Action();
    bool _FilePrintSetup_Action();
    bool _FileExportCourse_Action();
    bool _FileImportCourse_Action();
    bool _FileBackupDataNow_Action();
    bool _HelpOnlineHelp_Action();
    bool _HelpCheckVersion_Action();

    // --- control handlers ------------------------------------------------------------------
    void TabPanel1_Change();
    void golfersList_Change();
    void courseList_Change();
    void golferPlusMinus_minusPressed();
    void golferPlusMinus_plusPressed();
    void coursePlusMinus_minusPressed();
    void coursePlusMinus_plusPressed();
    void selectTeamPop_Open();
    void selectTeamPop_Change();
    void openTimer_Action();
    void myPersDataCtr_dataChged(bool isStored);
    void myPersDataCtr_saveImportedData();
    void myPersDataCtr_returnPressed();
    void myCrsInfoCtr_dataChged(bool isStored);
    void myCrsInfoCtr_returnPressed();
    void saveBtn_Open();
    void saveBtn_MouseUp(int x, int y);
    void myActivitiesCtr_Paint(QPainter *g);
    void myActivitiesCtr_btnPressed(int index);
    void Canvas1_Paint(QPainter *g);
    void checkVersTimer_Action();
    // A check (automatic or asked for) has been sent and its answer is not handled yet.
    bool isCheckingVersion() const;
    void checkVersSocket_PageReceived(const QUrl &url, int httpStatus, const QByteArray &content);
    // A check that brought no answer: what went wrong, in words for the organiser.
    void checkVersSocket_Error(const CappedFetch::Result &failure);

    // The number of golfers stored in the open league (whatever the team filter shows).
    static int leagueGolferCount();

protected:
    void closeEvent(QCloseEvent *event) override;
    void setVisible(bool visible) override;

private:
    void Layout();
    void CreateControls();
    CourseInfoCtr *makeCourseEditor();
    void AddMenuHandlers();
    void Event_Open();
    // Drops the edits of the page shown: the editor shows its stored record again, or is emptied.
    void discardEdits();
    // Puts the list selection back on the record the editor holds (after "Continue").
    void restoreSelection(printingLB *list, const QString &editorID);
    void showSaveButton(bool isStored);
    void hideSaveButton();
    // An editor reported an edit: the flag and the button follow whether its record now differs.
    void editReported(HubPage *page, bool isStored);
    bool leaveGolferEditor();   // the question before the golfer editor's record is left
    // The steps every page takes alike: its list's selection changed, plus or minus pressed, a
    // record removed.
    void listChanged(HubPage *page);
    void plusPressed(HubPage *page);
    void minusPressed(HubPage *page);
    bool removeRecord(HubPage *page, const QString &id);

    QWidget *content_ = nullptr;      // the backdrop that holds every control of the window
    std::unique_ptr<GolferPage> golferPage_;
    std::unique_ptr<CoursePage> coursePage_;

    bool inert_ = false;              // made while quitting: never shown
    bool prohibitChg_ = false;        // selection changes made by code that must not load or ask
    int shownPage_ = 0;               // the page shown before the current change
    QString teeShownTeam_;            // the team chosen before the current filter change
    int shownTeamIndex_ = 0;
    CappedFetch *versionFetch_ = nullptr;
};
