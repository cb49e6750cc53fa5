#pragma once
// "Course Comparisons": every course with its scoring record in the league (events with scores,
// par, low, high and average gross total, user rating), the histogram of the gross totals of the
// picked course, and printing and exporting of the list. The window only reads; closing it
// brings the main window back (ActivityScrn).

#include "ui/activityscrn.h"

#include <QList>
#include <QPointer>
#include <QSqlError>
#include <optional>

class MenuBar1;
class QAction;
class QLabel;
class QMenu;
class QToolButton;
class ScoreHistogram;
class newMRWBtn;
class printingLB;

class CourseCompareScrn : public ActivityScrn
{
    Q_OBJECT
public:
    // The open window, or a new one (filled from the databases as it opens).
    static CourseCompareScrn *instance();
    static bool isOpen();
    ~CourseCompareScrn() override;

    // Counts of the picked course's qualifying totals 60..129 (slot = total - 60), 70 slots.
    QList<qint64> drawScores;
    // Set while the list is being filled: row changes are ignored meanwhile.
    bool prohibitChg = false;

    // ---- controls --------------------------------------------------------------------------
    printingLB *coursesLB() const { return coursesLB_; }
    newMRWBtn *closeBtn() const { return closeBtn_; }
    ScoreHistogram *graphCnv() const { return graphCnv_; }
    QLabel *graphLbl(int index) const;
    QLabel *Label1() const { return label1_; }
    QLabel *Label2() const { return label2_; }
    QLabel *Label3() const { return label3_; }
    QToolButton *PrintResultsBtrn() const { return printResultsBtrn_; }
    MenuBar1 *menuBar1() const { return menuBar1_; }
    int PrintResultsBtrnMenuValue() const { return menuValue_; }

    // ---- list and histogram ----------------------------------------------------------------
    void getAllCourses();
    QString getTotEvents(qint64 row);
    std::optional<QList<qint64>> getScoresByCourse(qint64 row);
    void parseScoreData(const std::optional<QList<qint64>> &scores, qint64 row);
    void setUpDrawingArray(qint64 row);
    // The par the histogram marks: the picked row's "Par", 72 while no row is picked.
    qint64 currentPar() const;

    // ---- handlers --------------------------------------------------------------------------
    void coursesLB_Change();
    void closeBtn_MouseUp();
    void Label2_Open();
    void Label3_Open();
    void PrintResultsBtrn_Open();
    bool PrintResultsBtrn_MouseDown();
    void PrintResultsBtrn_Action();
    // Runs the List Actions item `value` (0 print, 1 text file, 2 web page; anything else nothing).
    void chooseListAction(int value);
    bool Event_KeyDown(const QString &key);
    // The window has agreed to close: a new one is made the next time.
    void Event_Close() override;
    bool _FilePrint_Action();
    bool _FilePrintSetup_Action();
    bool _HelpOnlineHelp_Action();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CourseCompareScrn();
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    qint64 rowCourseID(qint64 row) const;
    void reportReadError();

    // The first failed read since the last report; an unreadable table is told, not shown as empty.
    QSqlError readError_;

    printingLB *coursesLB_ = nullptr;
    newMRWBtn *closeBtn_ = nullptr;
    ScoreHistogram *graphCnv_ = nullptr;
    QList<QLabel *> graphLbl_;
    QLabel *label1_ = nullptr;
    QLabel *label2_ = nullptr;
    QLabel *label3_ = nullptr;
    QToolButton *printResultsBtrn_ = nullptr;
    QMenu *listActions_ = nullptr;
    MenuBar1 *menuBar1_ = nullptr;
    int menuValue_ = 0;
    bool closing_ = false;
};
