#pragma once
// RosterScrn: the "Roster of Golfers" window. Lists every golfer of the open league with a tick
// box; the "List Actions" menu prints, exports (text file "Roster.txt", web page
// "Vext_Roster.html") or e-mails the ticked golfers. One window at a time (instance()); it
// reads the league once, when it opens, and never writes. Closing it brings the main window back
// (ActivityScrn).

#include "ui/activityscrn.h"

#include <QStringList>
#include <QUrl>

class QMenu;
class QPrinter;
class QPushButton;
class SimpleMenu;
class newMRWBtn;
class printingLB;
struct PrintPageValues;

class RosterScrn : public ActivityScrn
{
    Q_OBJECT
public:
    // The open roster window, or a new one (filled from the league) when none is open.
    static RosterScrn *instance();
    static RosterScrn *existing();

    explicit RosterScrn(QWidget *parent = nullptr);
    ~RosterScrn() override;

    printingLB *rosterLB() const { return rosterLB_; }
    newMRWBtn *closeBtn() const { return closeBtn_; }
    QPushButton *selAllBtn() const { return selAllBtn_; }
    QPushButton *PrintResultsBtrn() const { return printResultsBtn_; }
    SimpleMenu *menuBarOfWindow() const { return menu_; }

    enum ListAction { PrintRows = 0, ExportText = 1, ExportWeb = 2, EmailGolfers = 3 };
    // Runs the "List Actions" item with that index; any other index does nothing.
    void PrintResultsBtrn_Action(int index);
    void selAllBtn_Action();
    void closeBtn_MouseUp(int x, int y);
    bool Event_KeyDown(const QString &key);
    bool _FileClose_Action();

    // The e-mail texts of the ticked rows that look like e-mail addresses, in list order.
    QStringList getRecipients() const;
    // The address handed to the mail program: "mailto:" with the recipients and the subject
    // "Golf League Info", properly encoded. Empty for no recipients.
    static QUrl mailtoUrl(const QStringList &recipients);
    static bool looksLikeEmail(const QString &text);

    void printRoster();
    void rosterPrintOneCopy(QPrinter &printer, class QPainter &painter, const PrintPageValues &page,
                            bool newSheetFirst);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void rosterLB_Open();
    void fillLBValues();
    void PrintResultsBtrn_Open();

    SimpleMenu *menu_ = nullptr;
    printingLB *rosterLB_ = nullptr;
    newMRWBtn *closeBtn_ = nullptr;
    QPushButton *selAllBtn_ = nullptr;
    QPushButton *printResultsBtn_ = nullptr;
    QMenu *actionsMenu_ = nullptr;
};
