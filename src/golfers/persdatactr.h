#pragma once
// PersDataCtr: the golfer editor, a 660 x 580 container that shows one PersData row. A host
// window embeds it (the main window at 320, 30), fills, clears and saves it through the public
// operations below and listens to its signals:
//
//   dataChged(bool stored)  the organiser edited the golfer (a key typed into a field, reported once
//                           it has taken effect, a popup, tee, gender or index changed); `stored`
//                           is true when the golfer on show is already stored (the ID label is not
//                           empty), false for a new one. Whether anything differs: hasEdits()
//   returnPressed()         Return or Enter in a text field or a user-defined popup: save now
//   saveImportedData()      declared for hosts; never raised
//
// beginAddGolfer and updateGolfer answer whether the golfer was stored, so the host keeps its
// dirty flag and the entries when a save failed. While code fills the controls, `prohibitChg`
// keeps the popups' change handlers quiet.
//
// Controls carry their names as object names; the members of a control array are named with
// their index ("dataFld(3)") and carry it in the property "Index".

#include "store/golferrecord.h"
#include "store/golferstore.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class iPhoneField;

class PersDataCtr : public QWidget
{
    Q_OBJECT
public:
    explicit PersDataCtr(QWidget *parent = nullptr);

    // --- control accessors -------------------------------------------------------------------
    QLineEdit *dataFld(int index) const { return dataFld_.at(index); }
    iPhoneField *phoneFld(int index) const { return phoneFld_.at(index); }
    QComboBox *teeSelection(int index) const { return teeSelection_.at(index); }
    QLabel *UDefLbl(int index) const { return UDefLbl_.at(index); }
    QComboBox *UDefFld(int index) const { return UDefFld_.at(index); }
    QRadioButton *GenderBtn(int index) const { return GenderBtn_.at(index); }
    QLineEdit *birthdateFld() const { return birthdateFld_; }
    QLineEdit *ageFld() const { return ageFld_; }
    QLabel *IDFld() const { return IDFld_; }
    // The stored golfer on show; none while a new one is being entered.
    std::optional<qint64> shownID() const { return id_; }
    QLabel *hdcpFld() const { return hdcpFld_; }
    QPushButton *assignHdcpBtn() const { return assignHdcpBtn_; }
    QFrame *Separator1() const { return Separator1_; }
    // Label1 ... Label22 by name.
    QLabel *label(const QString &name) const;

    // --- public operations ---------------------------------------------------------------------
    void ClearAll();
    // Fills the editor from the current row of a PersData result set; null (or a result set not
    // on a row) does nothing.
    void PlaceData(const GolferStore::QueryRow &rs);
    // Fills the editor with a stored golfer.
    void setRecord(const GolferRecord &record);
    bool HasData() const;
    // The golfer the form shows, as it would be stored: id 0 for a golfer not stored yet (who
    // gets the starting index 36.4, or 40.4 for a woman, when none is shown).
    GolferRecord record() const;
    // Whether the form holds edits: the golfer it shows differs from the one it was last filled
    // with (a stored golfer, or the empty form). Keys, focus moves and fills by code change nothing.
    bool hasEdits() const { return record() != loaded_; }
    // The checks before the form is stored, each refusal told: a first name, names without list
    // separators, a complete birth date, and for a new golfer the question when the name is
    // stored already.
    bool readyToStore();
    // Stores the form as a new golfer; true when the row was inserted and committed.
    bool beginAddGolfer();
    // Rewrites the stored golfer on show; true when the row was updated and committed.
    bool updateGolfer();
    void initFocus();
    void setAssignBtn(bool show);
    void updateUDEFs();

    bool prohibitChg() const { return prohibitChg_; }

    // --- handlers (the platform calls them; public so tests can reach them) ----------------------
    bool dataFld_KeyDown(QLineEdit *field, const QString &key);
    void teeSelection_Change(QComboBox *popup);
    void assignHdcpBtn_Action();
    bool birthdateFld_KeyDown(QLineEdit *field, const QString &key);
    void birthdateFld_LostFocus(QLineEdit *field);
    bool ageFld_KeyDown(QLineEdit *field, const QString &key);
    bool UDefFld_KeyDown(QComboBox *popup, const QString &key);
    void UDefFld_Change(QComboBox *popup);
    bool Event_KeyDown(const QString &key);

    // --- plain helpers -------------------------------------------------------------------------
    // The age in whole calendar years on `today` for a birth date "mm/dd/yyyy" (the birthday
    // decides); negative, cut toward zero, for a date ahead; "" for an empty text or no date.
    static QString calcAge(const QString &birthdate, const QDate &today);
    // Position of `value` in the "^"-separated item list (compared ignoring case); 0 when absent.
    static int teamIndexIn(const QString &itemList, const QString &value);
    // The index as the editor shows it: "-#0.0".
    static QString formatIndex(double value);

    // The tee items of the two tee popups.
    static const QStringList &teeItems();

signals:
    void dataChged(bool isStored);
    void returnPressed();
    void saveImportedData();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void Event_Open();
    void Label12_Open();
    void Label16_Open();
    void Label17_Open();
    void birthdateFld_Open();
    void applyBirthdateMask(bool focused);

    bool readyToSave();
    bool confirmNewName();
    bool addGolfer();
    QString calcAge(const QString &birthdate) const { return calcAge(birthdate, QDate::currentDate()); }
    int getTeamIndex(int i, const QString &value) const;
    bool isStored() const;
    void raiseDataChged();
    QString genderText() const;
    QString birthdateText() const;
    bool finishBirthdate();   // false: an incomplete birth date, refused with its message

    QLabel *makeLabel(const QString &name, int x, int y, int w, int h, const QString &text,
                      Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

    bool prohibitChg_ = false;
    bool inLostFocus_ = false;
    bool deliveringKey_ = false;      // a key on its way to its field, reported after it
    GolferRecord loaded_;             // the golfer as the form was last filled or emptied
    std::optional<qint64> id_;        // the stored golfer on show (IDFld shows it); none for a new one

    std::array<QLineEdit *, 7> dataFld_{};
    std::array<iPhoneField *, 2> phoneFld_{};
    std::array<QComboBox *, 2> teeSelection_{};
    std::array<QLabel *, 3> UDefLbl_{};
    std::array<QComboBox *, 3> UDefFld_{};
    std::array<QRadioButton *, 2> GenderBtn_{};
    QLineEdit *birthdateFld_ = nullptr;
    QLineEdit *ageFld_ = nullptr;
    QLabel *IDFld_ = nullptr;
    QLabel *hdcpFld_ = nullptr;
    QPushButton *assignHdcpBtn_ = nullptr;
    QFrame *Separator1_ = nullptr;
};
