#pragma once
// "Open Event": the stored events of the league with their state ("Final" or "---"). Open (or a
// double-click) answers the selected event's recID, Create, Return and Enter answer "0" (a new
// event). The minus button deletes the selected event with its score records, after a question;
// a finalised event is never deleted. A new window is made for each use.

#include <QDialog>
#include <QString>

class QLabel;
class QWidget;
class newMRWBtn;
class printingLB;

class OpenEventScrn : public QDialog
{
    Q_OBJECT
public:
    explicit OpenEventScrn(QWidget *parent = nullptr);

    // Shows the dialog modally; the recID of the event to open as text, or "0" for a new one.
    QString getSelEventID();
    // The same on a new dialog.
    static QString ask(QWidget *parent = nullptr);

    QString rtrnID = QStringLiteral("0");
    bool isDepr = false;

    printingLB *eventList() const { return eventList_; }
    newMRWBtn *openBtn() const { return openBtn_; }
    newMRWBtn *createBtn() const { return createBtn_; }
    QWidget *deleteBtn() const { return deleteBtn_; }
    QLabel *Label1() const { return label1_; }

    // Handlers.
    void eventList_DoubleClick();
    void eventList_Change();
    void openBtn_MouseUp();
    void createBtn_MouseUp();
    void deleteBtn_MouseDown();
    void deleteBtn_MouseUp();
    bool Event_KeyDown(const QString &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void loadSavedEvents();
    void setSelectedEvent();
    bool askDelete();

    QLabel *label1_ = nullptr;
    printingLB *eventList_ = nullptr;
    newMRWBtn *openBtn_ = nullptr;
    newMRWBtn *createBtn_ = nullptr;
    QLabel *label2_ = nullptr;
    QLabel *label3_ = nullptr;
    QWidget *deleteBtn_ = nullptr;
};
