#pragma once
// PrefScrn: the modal window "Preferences" (580 x 616). It shows and edits the settings held in
// Globals2::gPrefs: the backup folder, the export folder, the minimum number of scores for a
// handicap, the saved-data notice, and the names and value lists of the user-defined golfer
// fields; it shows the data folder (opened in the file browser by "Open...") and starts a backup
// ("Backup Now"). A folder chosen with "Change" and the minimum number of scores reach the
// settings at once; the rest on Save, which writes the whole settings file and closes the window.
// Save is the only way out: there is no close box, and Return and Escape do nothing.
//
// The value lists (UDFValList(0..2)) and field names (UDFLblFld(0..1)) are edited in place: plus
// under a list adds an empty row and opens its editor, minus removes the selected row (a beep
// when none is selected), a double-click edits a row. "^" and TAB are refused in values, names
// hold at most 255 bytes; an emptied list is stored as the empty text.
//
//     PrefScrn::instance()->ShowModal();   // returns once the window has closed; it is gone then

#include <QDialog>
#include <QPointer>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UDFLblFld;
class UDFValList;
class newMRWBtn;
class newPlus_MinusCtr;

class PrefScrn : public QDialog
{
    Q_OBJECT
public:
    static PrefScrn *instance();   // the open window, or a new one
    explicit PrefScrn(QWidget *parent = nullptr);
    ~PrefScrn() override;

    // Shows the window modally and returns when it has closed; the window is gone afterwards.
    void ShowModal();

    QString dataF;   // the data folder when it exists, else ""

    void LoadPrefs();
    void SavePrefs();

    // Handlers.
    void chgBackupBtn_Action();
    void chgHTMLBtn_Action();
    void minScoresPop_Change();
    void openDataBtn_Action();
    void backupBtn_Action();
    void saveBtn_MouseUp();
    void ListPlusMInus_plusPressed(int list);
    void ListPlusMInus_minusPressed(int list);
    void UDFValList_DoubleClick(int list);

    // Controls.
    QLineEdit *dataBackupFld() const { return dataBackupFld_; }
    QLineEdit *htmlLocFld() const { return htmlLocFld_; }
    QPushButton *chgBackupBtn() const { return chgBackupBtn_; }
    QPushButton *chgHTMLBtn() const { return chgHTMLBtn_; }
    QPushButton *backupBtn() const { return backupBtn_; }
    QComboBox *minScoresPop() const { return minScoresPop_; }
    QCheckBox *showNoticeBtn() const { return showNoticeBtn_; }
    UDFLblFld *udfLblFld(int i) const { return lblFld_[i]; }
    UDFValList *udfValList(int i) const { return valList_[i]; }
    newPlus_MinusCtr *listPlusMinus(int i) const { return plusMinus_[i]; }
    QLabel *dataFolPath() const { return dataFolPath_; }
    QPushButton *openDataBtn() const { return openDataBtn_; }
    newMRWBtn *saveBtn() const { return saveBtn_; }

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    QString chooseFolder(const QString &title, const QString &prompt);
    void releaseBackupWindow();

    QLineEdit *dataBackupFld_ = nullptr;
    QLineEdit *htmlLocFld_ = nullptr;
    QPushButton *chgBackupBtn_ = nullptr;
    QPushButton *chgHTMLBtn_ = nullptr;
    QPushButton *backupBtn_ = nullptr;
    QComboBox *minScoresPop_ = nullptr;
    QCheckBox *showNoticeBtn_ = nullptr;
    UDFLblFld *lblFld_[2] = {};
    UDFValList *valList_[3] = {};
    newPlus_MinusCtr *plusMinus_[3] = {};
    QLabel *dataFolPath_ = nullptr;
    QPushButton *openDataBtn_ = nullptr;
    newMRWBtn *saveBtn_ = nullptr;
};
