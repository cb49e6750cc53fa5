#pragma once
// The course editor: the form on the main window's Courses page that edits one row of the
// Courses table (address block, user rating, notes, five tee slots with availability, colour,
// rating, slope and the 18-hole par and rank grid). It tells its host about edits through
// dataChged / returnPressed; the host keeps the dirty flag and the Save / Update button.

#include "courses/valarray.h"
#include "store/courserecord.h"

#include <QSqlQuery>

#include <QVariant>
#include <QWidget>
#include <array>
#include <optional>

class QComboBox;
class iPhoneField;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlDatabase;
class QSqlRecord;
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
    // Fills the form from a Courses row (the caller clears the form first). A null or
    // inactive query / an empty record changes nothing.
    void placeData(const std::optional<QSqlQuery> &rs);
    void placeData(const QSqlQuery &rs);
    void placeData(const QSqlRecord &rec);
    bool hasData() const;
    // The course the form shows, as it would be stored (id 0 for a course not stored yet).
    CourseRecord record() const;
    // Stores the form as a new course; true once the row is committed.
    bool addCourse();
    // Rewrites the stored course whose id IDFld shows; true once the row is committed.
    bool updateCourse();
    void initFocus();

    // The address the web button opens for a web-site text: "http://" is put in front of a
    // text that does not begin with "http"; only http and https addresses with a host are
    // opened (an invalid URL is returned otherwise).
    static QUrl webAddressFor(const QString &siteText);

    // ---- controls (the form's names; tests and the host reach them through these) ---------
    QLineEdit *crsData(int i) const { return crsData_.at(i); }
    iPhoneField *phoneFld() const { return phoneFld_; }
    QLabel *holeLbl(int i) const { return holeLbl_.at(i); }
    QLineEdit *parFld(int i) const { return parFld_.at(i); }
    QLineEdit *rankFld(int i) const { return rankFld_.at(i); }
    QLineEdit *outTotFld() const { return outTotFld_; }
    QLineEdit *inTotFld() const { return inTotFld_; }
    QLabel *IDFld() const { return IDFld_; }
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
    const ValArray &teePars(int tee) const { return pars.at(tee); }
    const ValArray &teeRanks(int tee) const { return ranks.at(tee); }
    // The colour slot of tee 0..4 as the editor will save it (empty, a stored text or a QColor).
    QVariant teeColorSlot(int tee) const { return myTeeColors.at(tee); }

    static const QStringList &teeNames();   // "1 - Forward" .. "5 - Championship"

signals:
    void dataChged(bool isExisting);
    void returnPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class teePosListBox;

    // ---- construction ----------------------------------------------------------------------
    void CreateControls();
    void createAddressBlock();
    void createGrid();
    void createTeeControls();
    void setTabOrder();
    void Event_Open();

    // ---- handlers ----------------------------------------------------------------------------
    bool crsData_KeyDown(QLineEdit *field, const QString &key);
    void crsData_GotFocus(QLineEdit *field);
    void parFld_GotFocus(QLineEdit *field);
    bool parFld_KeyDown(QLineEdit *field, const QString &key);
    void parFld_Open(QLineEdit *field);
    void parFld_LostFocus(QLineEdit *field);
    void outTotFld_GotFocus(QLineEdit *field);
    bool outTotFld_KeyDown(QLineEdit *field, const QString &key);
    void inTotFld_GotFocus(QLineEdit *field);
    bool inTotFld_KeyDown(QLineEdit *field, const QString &key);
    bool rankFld_KeyDown(QLineEdit *field, const QString &key);
    void rankFld_LostFocus(QLineEdit *field);
    void rankFld_Open(QLineEdit *field);
    void rankFld_GotFocus(QLineEdit *field);
    bool notesFld_KeyDown(QTextEdit *field, const QString &key);
    void goToWebBtn_Action();
    void teePosList_Open();
    void teePosList_Change();
    bool teePosList_CellClick(int row, int column);
    void teePosList_CheckChanged(int row, bool ticked);
    void teePosList_CellEdited(int row, int column);
    bool teePosList_CellKeyDown(int row, int column, const QString &key);
    void duplBtn_Open();
    void duplBtn_Action(int chosen);
    void duplBtn_MouseDown();
    void clearBtn_Action();
    void ratingPop_Change();
    void phoneFld_Edited();

    // ---- the form's own work -------------------------------------------------------------
    void CalcBackNine();
    bool check4RankDupls() const;
    void clearCrsStats();
    void calcFrontNine();
    void setVisibles(bool visible);
    void loadTeeVals();
    void addTeeLBRows();
    void duplTeeValues(int source);
    bool verifyCrsData();
    void raiseDataChged();
    bool isStoredCourse() const;      // IDFld neither empty nor "0"
    void forgetTeeSelection();        // after a clear or load: no tee selected, grid hidden
    void storeFocusedGridField();     // the grid field being typed in reaches its list
    void setTeeColor(int tee, const QVariant &slot);
    bool writeCourse(bool isNew);
    static int fieldIndex(const QObject *field);

    // ---- members ---------------------------------------------------------------------------
    int whichTee = 0;
    std::array<ValArray, 5> pars;
    std::array<ValArray, 5> ranks;
    bool prohibitChange = false;
    // The colours of the course shown; mirrored into Globals2::gCurCourse when there is one,
    // and kept here so that a replaced current course never changes what a save writes.
    std::array<QVariant, 5> myTeeColors;
    int duplChoice = -1;          // the tee chosen in the Duplicate menu (-1: none yet)
    int pressedTick = -1;         // tick state of the Available box when the mouse went down
    bool rankRefocusing = false;  // a rank field is taking the focus back
    bool rankRangeTest = true;    // off while the focus leaves for another window

    QLabel *Label1 = nullptr;
    QList<QLineEdit *> crsData_;
    iPhoneField *phoneFld_ = nullptr;
    QLabel *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label17 = nullptr;
    QList<QLabel *> holeLbl_;
    QList<QLineEdit *> parFld_;
    QLineEdit *outTotFld_ = nullptr;
    QLineEdit *inTotFld_ = nullptr;
    QList<QLineEdit *> rankFld_;
    QLabel *IDFld_ = nullptr;
    QTextEdit *notesFld_ = nullptr;
    QPushButton *goToWebBtn_ = nullptr;
    teePosListBox *teePosList_ = nullptr;
    QLabel *selWarnLbl_ = nullptr;
    QToolButton *duplBtn_ = nullptr;
    QPushButton *clearBtn_ = nullptr;
    QLabel *advWarnLbl = nullptr;
    QLabel *Label10 = nullptr;
    QComboBox *ratingPop_ = nullptr;
};
