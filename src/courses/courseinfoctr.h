#pragma once
// The course editor: the form on the main window's Courses page that edits one row of the
// Courses table (address block, user rating, notes, five tee slots with availability, colour,
// rating, slope and the 18-hole par and rank grid). It tells its host about edits through
// dataChged / returnPressed (a typed key is reported once it has taken effect); the host keeps
// the dirty flag and the Save / Update button, and asks hasEdits() whether anything differs.
//
// The five tees' working state and the save rules are the plain CourseTees; the 18-hole grid
// (HoleGrid) and the tee list (teePosListBox) show it and report the user's edits by signals.
// Courses are read and written through CourseStore.

#include "courses/coursetees.h"
#include "courses/holegrid.h"
#include "store/courserecord.h"

#include <QVariant>
#include <QWidget>
#include <optional>

class QComboBox;
class iPhoneField;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;
class QUrl;
class teePosListBox;

class CourseInfoCtr : public QWidget
{
    Q_OBJECT
public:
    explicit CourseInfoCtr(QWidget *parent = nullptr);
    ~CourseInfoCtr() override;

    // ---- what the host uses -------------------------------------------------------------
    // Empties the form for a new course and puts the focus into the name field.
    void clearCrsInfo();
    // Fills the form from a stored course (the caller clears the form first). `complete` false:
    // the row could only be read in part; the form shows what there is and says so.
    void setRecord(const CourseRecord &rec, bool complete = true);
    bool hasData() const;
    // The course the form shows, as it would be stored: id 0 for a course not stored yet, -1
    // when the ID label holds no id.
    // (A Rating or Slope cell still open counts with what is typed in it.)
    CourseRecord record() const;
    // Whether the form holds edits: the course it shows differs from the one it was last filled
    // with, emptied to, or stored as. Keys, focus moves, selections and fills by code change nothing.
    bool hasEdits() const { return record() != loaded_; }
    // The course on show has just been stored as it is: it holds no edits any more.
    void markSaved() { loaded_ = record(); }
    // The checks before the form is stored (a name, a usable tee ...), each refusal told; a new
    // course's tees without a colour become white here, on screen as in the row to store.
    bool readyToStore();
    // Stores the form as a new course; true once the row is committed.
    bool addCourse();
    // Rewrites the stored course whose id IDFld shows; true once the row is committed.
    bool updateCourse();
    void initFocus();

    // The editor's controls in the order Tab visits them, from the course name on. A host that
    // places the editor in its own focus chain links them in this order (moving the editor
    // alone would leave its controls where they were made).
    QList<QWidget *> tabChain() const;

    // The address the web button opens for a web-site text: "http://" is put in front of a
    // text that does not begin with "http"; only http and https addresses with a host are
    // opened (an invalid URL is returned otherwise).
    static QUrl webAddressFor(const QString &siteText);

    // ---- controls (the form's names; tests and the host reach them through these) ---------
    QLineEdit *crsData(int i) const { return crsData_.at(i); }
    iPhoneField *phoneFld() const { return phoneFld_; }
    HoleGrid *holeGrid() const { return grid_; }
    QLabel *holeLbl(int i) const { return grid_->holeLbl(i); }
    QLineEdit *parFld(int i) const { return grid_->parFld(i); }
    QLineEdit *rankFld(int i) const { return grid_->rankFld(i); }
    QLineEdit *outTotFld() const { return grid_->outTotFld(); }
    QLineEdit *inTotFld() const { return grid_->inTotFld(); }
    QLabel *IDFld() const { return IDFld_; }
    // The stored course on show; none while a new one is being entered.
    std::optional<qint64> shownID() const { return id_; }
    QTextEdit *notesFld() const { return notesFld_; }
    QPushButton *goToWebBtn() const { return goToWebBtn_; }
    teePosListBox *teePosList() const { return teePosList_; }
    QLabel *selWarnLbl() const { return selWarnLbl_; }
    QToolButton *duplBtn() const { return duplBtn_; }
    QPushButton *clearBtn() const { return clearBtn_; }
    QComboBox *ratingPop() const { return ratingPop_; }

    // The tee slot the grid shows (-1: no tee selected).
    int selectedTee() const { return whichTee; }
    // The per-hole lists of tee slot 0..4.
    const ValArray &teePars(int tee) const { return tees_.tee(tee).pars; }
    const ValArray &teeRanks(int tee) const { return tees_.tee(tee).ranks; }
    // The colour slot of tee 0..4 as the editor will save it (empty, a stored text or a QColor).
    QVariant teeColorSlot(int tee) const { return tees_.tee(tee).color; }
    // The five tees as the form holds them.
    const CourseTees &tees() const { return tees_; }

    static const QStringList &teeNames();   // "1 - Forward" .. "5 - Championship"

signals:
    void dataChged(bool isExisting);
    void returnPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ---- construction ----------------------------------------------------------------------
    void CreateControls();
    void createAddressBlock();
    void createGrid();
    void createTeeControls();
    void setTabOrder();   // links tabChain() in order

    // ---- handlers ----------------------------------------------------------------------------
    bool crsData_KeyDown(QLineEdit *field, const QString &key);
    void crsData_GotFocus(QLineEdit *field);
    bool notesFld_KeyDown(QTextEdit *field, const QString &key);
    void goToWebBtn_Action();
    void grid_ParChanged(int hole, const QString &text);
    void grid_RankChanged(int hole, const QString &text);
    void teePosList_Open();
    void teePosList_Change();
    bool teePosList_CellClick(int row, int column);
    void teePosList_TickToggled(int row, bool ticked);
    void teePosList_CellTextChanged(int row, int column, const QString &text);
    void teePosList_CellTyped(int row, int column);
    void teePosList_CellTab(int row, int column);
    void duplBtn_Open();
    void duplBtn_Action(int chosen);
    void duplBtn_MouseDown();
    void clearBtn_Action();
    void ratingPop_Change();
    void phoneFld_Edited();

    // ---- the form's own work -------------------------------------------------------------
    void clearCrsStats();
    void setVisibles(bool visible);
    void loadTeeVals();
    // The grid of the chosen tee when its box is ticked, otherwise the "select a tee" warning.
    void showChosenTee(bool ticked);
    void addTeeLBRows();
    void showTeeRow(int tee);         // the tee list's row from the tee's state
    void duplTeeValues(int source);
    bool verifyCrsData();
    void raiseDataChged();
    bool isStoredCourse() const;      // a course with an id other than 0 on show
    void forgetTeeSelection();        // after a clear or load: no tee selected, grid hidden
    void storeOpenEdits();            // an open Rating / Slope cell and a grid field reach the tees
    void setTeeColor(int tee, const QVariant &slot);
    void whitenUnpickedColors();
    // After an immediate save was refused: the tee shows what is stored again.
    void showStoredTee(int tee);

    // ---- members ---------------------------------------------------------------------------
    int whichTee = 0;
    CourseTees tees_;             // the five tees: ticks, ratings, slopes, colours, pars, ranks
    bool prohibitChange = false;
    bool deliveringKey_ = false;  // a key on its way to its field, reported after it
    CourseRecord loaded_;         // the course as the form was last filled, emptied or stored
    std::optional<qint64> id_;    // the stored course on show (IDFld shows it); none for a new one
    int duplChoice = -1;          // the tee chosen in the Duplicate menu (-1: none yet)

    QLabel *Label1 = nullptr;
    QList<QLineEdit *> crsData_;
    iPhoneField *phoneFld_ = nullptr;
    QLabel *Label17 = nullptr;
    HoleGrid *grid_ = nullptr;
    QLabel *IDFld_ = nullptr;
    QTextEdit *notesFld_ = nullptr;
    QPushButton *goToWebBtn_ = nullptr;
    teePosListBox *teePosList_ = nullptr;
    QLabel *selWarnLbl_ = nullptr;
    QToolButton *duplBtn_ = nullptr;
    QPushButton *clearBtn_ = nullptr;
    QLabel *Label10 = nullptr;
    QComboBox *ratingPop_ = nullptr;
};
