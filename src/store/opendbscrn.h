#pragma once
// "Select DB": the sheet in which the organiser keeps the league database used last, opens
// another one, or creates a new one from a league name and a year. After a create while other
// league databases exist it offers to copy the golfers of one of them (season roll-over).
//
//     const QString name = OpenDBScrn::getUserDB(DBCtrl::check4DataDB());
//     // "" : no choice; otherwise a league file name in DBCtrl::dataFol() for DBCtrl::openLeagueDB
//
// After a create the answer is the new file's name (league + "_" + year + ".sqlite"), and the
// new file is already connected as DBCtrl::VextData.

#include "app/resources.h"

#include <QDialog>
#include <QRadioButton>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class askDBCtr;
class newMRWBtn;

class OpenDBScrn : public QDialog
{
    Q_OBJECT
public:
    // The radio buttons of the sheet, a control array indexed 0 to 2.
    class selDBBtn : public QRadioButton
    {
    public:
        explicit selDBBtn(int index = 0, QWidget *parent = nullptr);
        int index() const { return index_; }
    private:
        int index_;
    };

    explicit OpenDBScrn(QWidget *parent = nullptr);
    ~OpenDBScrn() override;

    // Shows a fresh sheet for the listed league databases (window-modal over the main window
    // when there is one) and returns the choice; "" when it closed without one.
    static QString getUserDB(const QStringList &names);

    QString selectedDB;
    bool acceptDBNameClick = false;

    // Controls, by their names.
    QGroupBox *newYearFld = nullptr;
    selDBBtn *selDB[3] = {nullptr, nullptr, nullptr};
    QLineEdit *curDBFld = nullptr;
    QListWidget *DBListbox = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *newLeagueFld = nullptr;
    QLineEdit *newYrFld = nullptr;
    QLabel *Label3 = nullptr;
    askDBCtr *myAskDBCtr = nullptr;
    newMRWBtn *ContBtn = nullptr;

    void prepare(const QStringList &names);   // sets the controls for the listed names
    void dbSetValues();                        // the Continue step
    void transferDatatoNewDB(const QString &name);

    // The answer of the sheet once it has closed.
    QString result() const;

    // The pictures the sheet draws, at their sizes on a screen of `ratio` device pixels per pixel.
    static QList<Resources::Cache::Wanted> pictures(qreal ratio);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void myAskDBCtr_CancelClicked();
    void ContBtn_MouseUp();
    bool created_ = false;   // a new database was made during this sheet
};
