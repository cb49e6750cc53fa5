#pragma once
// The event window "Vext Events": one league day at a time. Name, course, date, start time and
// 18 or 9 holes; the participant list with course handicaps (ticked = playing), filtered by team;
// 30 group boxes on two tab pages, filled by dragging participants in manual mode or by the
// automatic grouping; notes; the save button; print options, the money totals picture and
// finalising.
//
// The window is a view of an EventDraft (events/eventdraft.h), which holds the event: its record
// and id, its course, the participants with their ticks, the boxes and the move Undo Move takes
// back. The controls show the draft; the organiser's gestures go to the draft's rules and the
// window shows the result. The other rules live in plain classes too: EventTexts (stored texts),
// EventRoster (roster and slopes), EventSaver (check, insert, update), EventLoader (reading a
// stored event), MissingScoreCheck and EventFinalizer (closing the books). The window's code:
// eventscrnform.cpp (the form, its boxes, window events), eventscrnrecord.cpp (dirty flag, save,
// open, course), eventscrn.cpp (showing the draft, participants, groups) and eventscrncommands.cpp
// (new event, finalising, results, printing, menus).
//
// 300 ms after the window is made the Open Event dialog asks for an event to open or "0" for a
// new one. The window keeps an unsaved-changes flag (isDirty), set only while the event on screen
// would store something other than what was loaded, stored or started (EventDraft::differs): the save
// button shows while it is set, and closing, New and Open ask first; a save that fails answers
// "Cancel" everywhere.
// A finalised event is locked: it is never saved again from the window, so its fields are shown
// read-only (they still take the focus and let Tab through), its choices, ticks and boxes do
// not change, and its score cards open read-only.
// Choosing a team replaces the participant list with that team's golfers: a change like any
// other, since a save would store only them.
//
// The boxes in use are the shown ones, always boxes 1 to n; a box holding golfers is never hidden
// by a recount, so every golfer in a box is counted, saved, checked and finalised.

#include "events/eventdraft.h"
#include "golfers/golfer.h"
#include "grouping/groupboxhost.h"
#include "printing/eventprinting.h"
#include "ui/activityscrn.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class MenuBar1;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QTimer;
class groupCreator;
class groupCtr;
class newMRWBtn;
class printingLB;
struct EventRecord;

class EventScrn : public ActivityScrn, public GroupBoxHost, public EventPrintHost
{
    Q_OBJECT
public:
    // The open event window, or a new one (which asks for an event 300 ms after it is made).
    static EventScrn *instance();
    // The open event window, or none.
    static EventScrn *existing();

    explicit EventScrn(QWidget *parent = nullptr);
    ~EventScrn() override;

    // --- controls ------------------------------------------------------------------------------
    printingLB *partiList = nullptr;
    QLabel *dataLbl(int index) const { return dataLbl_.value(index); }
    QLineEdit *EventNmFld = nullptr;
    QLineEdit *dateFld = nullptr;
    QComboBox *CoursePop = nullptr;
    QLabel *TitleLbl = nullptr;
    QLabel *CrsIDFld = nullptr;
    QWidget *selCalendar = nullptr;
    QLineEdit *timeFld = nullptr;
    QComboBox *amPmPop = nullptr;
    QLabel *evIDFld = nullptr;
    newMRWBtn *actionBtn = nullptr;
    QTextEdit *evNotesFld = nullptr;
    QPushButton *finalizeBtn = nullptr;
    QLabel *TitleLbl1 = nullptr;
    QPushButton *selAllBtn = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *totalPartiFld = nullptr;
    QTabWidget *myTabPanel = nullptr;
    QTimer *openTimer = nullptr;
    QLabel *hdcpNotice = nullptr;
    QTimer *recalcTimer = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *autoCreateGroupsBtn = nullptr;
    QPushButton *manCreateGroupsBtn = nullptr;
    newMRWBtn *closeBtn = nullptr;
    QPushButton *ReAddBtn = nullptr;
    QRadioButton *totalHolesBtn(int index) const { return totalHolesBtn_.value(index); }
    QComboBox *selectTeamPop = nullptr;
    QWidget *ResFinalCnv = nullptr;
    QWidget *viewResultsCnv = nullptr;
    QPushButton *PrintResultsBtrn = nullptr;
    MenuBar1 *menuBar1 = nullptr;
    // The 30 group boxes, box n at n - 1.
    QList<groupCtr *> cc;
    QAction *menuItem(const QString &name) const;

    // --- GroupBoxHost ---------------------------------------------------------------------------
    QList<qint64> crsTeeSlopes() const override { return draft_.slopes(); }
    // The event's course: the course chosen in CoursePop once it was found complete; none otherwise.
    std::shared_ptr<const myCourse> course() const override { return draft_.course(); }
    void removeDraggedRow(int boxNumber) override;
    void setParticipants(const QString &list, bool clearFirst, bool markDirty) override;
    bool checkDataComplete() override;
    // true: something may have changed; the flag is set when the event now differs from the
    // stored one (and cleared when it no longer does). false: the edits are given up.
    void setDirty(bool dirty) override;
    qint64 getEvID() const override;
    void openScoreCard(const QString &players, const QList<int> &crsHdcps, int groupNumber,
                       bool resultsFinal) override;
    void boxChanged(int boxNumber) override;

    // --- EventPrintHost --------------------------------------------------------------------------
    bool isDirty() const override { return isDirty_; }
    bool isNewEvent() const override { return getEvID() <= 0; }
    int participantCount() const override;
    PrintedEvent printedEvent() const override;
    void printParticipants(const QString &title) override;

    // --- state, read by tests and neighbours ----------------------------------------------------
    // Whether closing, New or Open has something to ask about: the flag is set and the event on
    // screen still differs from the stored one.
    bool hasUnsavedChanges() const;
    bool resultsFinal() const { return draft_.isFinal(); }
    bool createGroupsON() const { return draft_.manualMode(); }
    // The golfer remembered for "Undo Move" and the box he was dropped in.
    std::optional<golfer> myGolfer() const;
    int lastGroupDrop() const { return draft_.move() ? draft_.move()->box : 0; }
    // The remembered ticks, by golfer id as text.
    QHash<QString, bool> isSelDict() const;
    bool is9Holes() const;

    // --- event record ----------------------------------------------------------------------------
    void getDate();
    bool implementAction();
    bool addEvent() override;
    bool updateEvent() override;
    bool verifyEntries() override;
    QString setTimeFld() const;
    QString parseStoredTime(const QString &stored);
    void getEventID();
    void openEvent(const QString &recID);
    void initFlds();
    // The save question; true: stop what was about to happen (Cancel, or the save failed).
    bool askSave();
    // The event as the window shows it, as it would be stored.
    EventRecord currentRecord() const;

    // --- participants ----------------------------------------------------------------------------
    void initPartiList(bool restoreTicks);
    void calcCourseHdcps();
    void hideNoParti();
    QString getParticipants() const override;
    void initSelDictionary();
    bool checkIfPlayerInGroupOrList(const QString &golferID) const;

    // --- group boxes -----------------------------------------------------------------------------
    void calcTotalParti();
    void manageGroupBoxes();
    void autoGroupCreate();
    void initGroupBoxes();
    QString getGroups() const;
    void setAutoGroups(const QStringList &groups);
    void setSavedGroups(const QStringList &groups);
    void clearGroupBoxes();
    QStringList getAnyPrevPlacements() const;
    // The boxes in use: shown, from box 1 up to the first hidden one.
    QList<groupCtr *> boxesInUse() const;
    // The drag of participant row `row`: the golfer's data, or none when the row may not be dragged.
    QMimeData *partiList_DragRow(int row);

    // --- state and commands ----------------------------------------------------------------------
    void setActionBtnState(const QString &caption, bool show);
    void SetBtnVisState(bool final);
    void hndlNewEvent();
    void finalizeEvent();
    bool checkForMissingScores();
    // Print Selection, then score cards, the group list or the participant list (printing/eventprinting.h).
    void setPrintOpts();
    // choice 0 score cards, 1 group list, 2 participant list.
    void printStart(quint8 choice);

    // --- handlers --------------------------------------------------------------------------------
    void partiList_CellClick(int row, int column);
    void CoursePop_Change();
    void actionBtn_MouseUp();
    void finalizeBtn_Action();
    void selAllBtn_Action();
    void openTimer_Action();
    void recalcTimer_Action();
    void autoCreateGroupsBtn_Action();
    void manCreateGroupsBtn_Action();
    void closeBtn_MouseUp();
    void ReAddBtn_Action();
    void selectTeamPop_Change();
    void viewResultsCnv_MouseUp();
    void PrintResultsBtrn_Action();
    void Event_EnableMenuItems();
    bool _EditUndo_Action();
    bool _FileNew_Action();
    bool _FileOpen_Action();
    bool _FilePrint_Action();
    bool _FilePrintSetup_Action();
    bool _HelpOnlineHelp_Action();

protected:
    bool Event_CancelClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void Event_Open();
    // Saves the event as the save button does (check first, then insert or update); true when stored.
    bool saveEvent();
    // A never-saved event is saved first; false when it has no stored row afterwards.
    bool ensureStored();
    // A new or changed event is saved first; false when that save failed.
    bool storeChanges();
    // Shows the draft: the record's fields, the participant list, one box, every box.
    void showRecord();
    void showParticipants();
    void showBox(int number);
    void showBoxes();
    void applyLoadedEvent(const EventDraft &loaded);
    void selectCourseRow(const QString &courseID);
    // Reads the slopes of the event's course and the golfers' tees and indexes into the draft.
    void refreshHandicapFacts();
    // Recomputes the course handicaps of the list and (when asked) of the boxes.
    void recomputeHandicaps(bool boxesToo);
    // Forgets the golfer remembered for "Undo Move".
    void forgetMove();
    // Ends manual grouping: the toggle released, the total shown again.
    void releaseManualMode();
    // A golfer placed by the automatic grouping: his name, tee (the chooser asks when neither
    // preferred tee is usable) and handicap; none for a golfer no longer on the roster.
    std::optional<EventDraft::Member> placedMember(qint64 id);
    void placeGroupBoxes();
    void showFinalState();
    // The entry fields and choices read-only (a finalised event) or open for changes.
    void showLocked(bool final);
    // The participant rows' ticks fixed (a finalised event) or open to the organiser's clicks.
    void lockTicks(bool locked);
    // The event on screen is now what is stored (loaded, saved) or started: no unsaved changes.
    void markUnchanged();

    QList<QLabel *> dataLbl_;
    QList<QRadioButton *> totalHolesBtn_;
    QList<QWidget *> tabPages_;

    std::unique_ptr<groupCreator> myGroups;
    int mDragRow = -1;
    bool isDirty_ = false;
    bool prohibitChg = false;
    bool loading_ = false;   // a stored event is being shown: its boxes keep their tees
    EventDraft draft_;       // the event on screen
};
