#pragma once
// indivYTDScrn: the "Individual Stats" window, one golfer's season at a time. Choosing a golfer
// in the popup lists every stored round of his (event, course, date, gross and net totals, money
// won) with the averages and the money total (GolferRounds), draws his gross totals as a graph
// (ScoreGraph), and shows his handicap history (the differentials the handicap calculation looks
// at, lowest first, those it averages in red) beside his stored index. Selecting a round shows
// the golfer's partners in it. The rounds list prints; the window only reads; closing it brings
// the main window back.

#include "ui/activityscrn.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QStringList>

class MenuBar1;
class QComboBox;
class QListWidget;
class ScoreGraphCnv;
class newMRWBtn;
class printingLB;

// The members of the window's three control arrays: the platform control and its index.
class YtdTotFld : public QLineEdit
{
    Q_OBJECT
public:
    YtdTotFld(int index, QWidget *parent);
    const int index;
};

class YtdFldLbl : public QLabel
{
    Q_OBJECT
public:
    YtdFldLbl(int index, QWidget *parent);
    const int index;
};

class YtdHdcpFld : public QLineEdit
{
    Q_OBJECT
public:
    YtdHdcpFld(int index, QWidget *parent);
    const int index;
};

class indivYTDScrn : public ActivityScrn
{
    Q_OBJECT
public:
    // The open window, or a new one (its golfer popup filled as it is made).
    static indivYTDScrn *instance();
    static bool isOpen();
    explicit indivYTDScrn(QWidget *parent = nullptr);
    ~indivYTDScrn() override;

    // The chosen golfer's rounds in list order: gross totals (the graph's data) and the stored
    // differentials (the handicap history's data); his GolferID ("" while none is chosen).
    QList<int> scoresArray;
    QStringList mHdcps;
    QString curPlID;

    // ---- controls --------------------------------------------------------------------------
    printingLB *eventsLB() const { return eventsLB_; }
    QComboBox *selectGolferPop() const { return selectGolferPop_; }
    ScoreGraphCnv *scoreGraphCnv() const { return scoreGraphCnv_; }
    newMRWBtn *closeBtn() const { return closeBtn_; }
    YtdTotFld *totFld(int index) const;     // 0 to 2
    YtdFldLbl *FldLbl(int index) const;     // 0 to 2
    YtdHdcpFld *hdcpFld(int index) const;   // 0 to 19
    QLabel *whichUsedLbl() const { return whichUsedLbl_; }
    QLabel *hdcpIndxLbl() const { return hdcpIndxLbl_; }
    QListWidget *partnersLB() const { return partnersLB_; }
    QLabel *partnerLbl() const { return partnerLbl_; }
    QLabel *Label(int index) const;         // Label1 to Label6
    MenuBar1 *menuBarOfWindow() const { return menu_; }

    // ---- data --------------------------------------------------------------------------------
    void fillGolferList();
    void reinitDisplays();
    void getIndivData(const QString &golferID);
    void calcHdcps(const QString &golferID);
    void addPlayingPartners(const QString &evID);

    // ---- handlers ----------------------------------------------------------------------------
    void selectGolferPop_Change();
    void eventsLB_Change();
    void closeBtn_MouseUp();
    bool Event_KeyDown(const QString &key);
    bool _FilePrint_Action();
    bool _FilePrintSetup_Action();
    bool _HelpOnlineHelp_Action();

    static constexpr int kHistoryFields = 20;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    QLabel *makeLabel(const QString &name, const QString &text, const QRect &geometry, int pixelSize = 0,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, const QColor &color = Qt::black);

    MenuBar1 *menu_ = nullptr;
    printingLB *eventsLB_ = nullptr;
    QComboBox *selectGolferPop_ = nullptr;
    ScoreGraphCnv *scoreGraphCnv_ = nullptr;
    newMRWBtn *closeBtn_ = nullptr;
    QList<YtdTotFld *> totFld_;
    QList<YtdFldLbl *> fldLbl_;
    QList<YtdHdcpFld *> hdcpFld_;
    QList<QLabel *> labels_;
    QLabel *whichUsedLbl_ = nullptr;
    QLabel *hdcpIndxLbl_ = nullptr;
    QListWidget *partnersLB_ = nullptr;
    QLabel *partnerLbl_ = nullptr;
};
