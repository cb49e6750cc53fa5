#pragma once
// IndivReportScrn: the "Individual Results" window, the season table of the league. One row per
// golfer with a round in a finalised event: rounds, averages by par, score distribution and
// scoring averages (SeasonStats). The table is filled once, as the window is made; it can be
// sorted by any heading, printed wide and exported as a text file or a web page. The window
// only reads; closing it brings the main window back.

#include "ui/activityscrn.h"

#include <QHash>
#include <QPointer>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class SimpleMenu;
class newMRWBtn;
class printingLB;

class IndivReportScrn : public ActivityScrn
{
    Q_OBJECT
public:
    // The open window, or a new one (filled from the league as it is made).
    static IndivReportScrn *instance();
    static bool isOpen();
    explicit IndivReportScrn(QWidget *parent = nullptr);
    ~IndivReportScrn() override;

    // Events.recID -> isFinal, read at every fill.
    QHash<qint64, bool> evDict;

    // ---- controls --------------------------------------------------------------------------
    printingLB *DataLB() const { return dataLB_; }
    QLineEdit *TFLabel(int index) const;   // 1 to 3
    QToolButton *PrintResultsBtrn() const { return printResultsBtrn_; }
    QLabel *Label1() const { return label1_; }
    newMRWBtn *closeBtn() const { return closeBtn_; }
    SimpleMenu *menuBarOfWindow() const { return menu_; }

    // ---- filling -----------------------------------------------------------------------------
    void masterDataCtr();
    void fillEvDict();

    // ---- handlers ----------------------------------------------------------------------------
    // Sort order of two rows in `column`: numbers for every column but "Golfer" (which keeps the
    // list's text order, std::nullopt). True when row a sorts before row b.
    static std::optional<bool> DataLB_CompareRows(const QString &a, const QString &b, int column);
    // The List Actions item with that index (0 print, 1 text file, 2 web page; any other
    // value nothing).
    void PrintResultsBtrn_Action(int index);
    void closeBtn_MouseUp();
    bool Event_KeyDown(const QString &key);
    bool _FileClose_Action();

    // The printed widths of the 16 columns, in points.
    static QStringList printWidths();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void PrintResultsBtrn_Open();

    SimpleMenu *menu_ = nullptr;
    printingLB *dataLB_ = nullptr;
    QList<QLineEdit *> tfLabels_;
    QToolButton *printResultsBtrn_ = nullptr;
    QMenu *listActions_ = nullptr;
    QLabel *label1_ = nullptr;
    newMRWBtn *closeBtn_ = nullptr;
};
