#pragma once
// The error reporter: shows the report of an error nothing handled, lets the user mail it,
// go on working (Ignore / Continue) or quit. A new window for every report, shown with
// Modal::exec by App::Event_UnhandledException.

#include <QDialog>

class QLabel;
class QTextEdit;
class QTimer;
class newMRWBtn;

class expReporterScrn : public QDialog
{
    Q_OBJECT
public:
    // `report`: "Error: <kind>", a line end and the cleaned stack lines. The window adds the
    // version, today's date and an invitation to comment, each on a line of its own.
    explicit expReporterScrn(const QString &report, QWidget *parent = nullptr);
    ~expReporterScrn() override;

    QLabel *StaticText1() const { return staticText1_; }
    QLabel *errVersTxt() const { return errVersTxt_; }
    QLabel *StaticText2() const { return staticText2_; }
    QLabel *StaticText3() const { return staticText3_; }
    QTextEdit *errFld() const { return errFld_; }
    newMRWBtn *reportBtn() const { return reportBtn_; }
    newMRWBtn *ignoreBtn() const { return ignoreBtn_; }
    newMRWBtn *quitBtn() const { return quitBtn_; }
    QLabel *StaticText4() const { return staticText4_; }
    QTimer *quitTimer() const { return quitTimer_; }

    // The mail the Report button hands to the mail client (kept for the window's tests).
    static QString supportAddress();
    QUrl reportMailUrl() const;

    void errVersTxt_Open();
    void reportBtn_Open();
    void reportBtn_MouseUp();
    void ignoreBtn_Open();
    void ignoreBtn_MouseUp();
    void quitBtn_Open();
    void quitBtn_MouseUp();
    void quitTimer_Action();
    bool Event_KeyDown(const QString &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;   // Escape and the window manager's close do not close it

private:
    QLabel *staticText1_ = nullptr;
    QLabel *errVersTxt_ = nullptr;
    QLabel *staticText2_ = nullptr;
    QLabel *staticText3_ = nullptr;
    QTextEdit *errFld_ = nullptr;
    newMRWBtn *reportBtn_ = nullptr;
    newMRWBtn *ignoreBtn_ = nullptr;
    newMRWBtn *quitBtn_ = nullptr;
    QLabel *staticText4_ = nullptr;
    QTimer *quitTimer_ = nullptr;
};
