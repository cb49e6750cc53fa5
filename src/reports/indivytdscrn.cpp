/*
 * Builds and runs the "Individual Stats" window, of which only one exists at a time, tracked by
 * g_instance. The constructor lays out the window, creates the controls, wires the menu, then
 * fills the golfer popup. Choosing a golfer runs selectGolferPop_Change, which clears everything
 * through reinitDisplays and then calls getIndivData. getIndivData loads the golfer's rounds into
 * the list, scoresArray and mHdcps together, fills the totals, and finally calls calcHdcps for the
 * history fields. The graph reads scoresArray at every paint, so any change to it needs a
 * scoreGraphCnv_->update(). Selecting a round runs eventsLB_Change, which lists that round's
 * partners through addPlayingPartners, using curPlID set when the golfer was chosen.
 */
#include "reports/indivytdscrn.h"

#include "app/globals2gui.h"
#include "app/menubars.h"
#include "golfers/hdcpcalculator.h"
#include "help/helpscrn2.h"
#include "reports/golferrounds.h"
#include "reports/scoregraphcnv.h"
#include "store/dbctrl.h"
#include "store/dbctrlgui.h"
#include "ui/newmrwbtn.h"
#include "ui/printinglb.h"
#include "ui/pressable.h"
#include "ui/sandbackdrop.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPrinter>

namespace {

// QPointer turns null when the window object is destroyed, so isOpen reports true only while one
// exists.
QPointer<indivYTDScrn> g_instance;

constexpr int kWidth = 880;
constexpr int kHeight = 708;
// Marks the history values that count toward the current index.
const QColor kRed(255, 0, 0);

// Sets both roles so one helper serves line edits, which paint with Text, and labels, which paint
// with WindowText.
void setTextColor(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::WindowText, color);
    w->setPalette(p);
}

void setPixelSize(QWidget *w, int size)
{
    QFont f = w->font();
    f.setPixelSize(size);
    w->setFont(f);
}

void makeReadOnlyField(QLineEdit *f, const QRect &geometry, const QColor &background)
{
    f->setGeometry(geometry);
    f->setReadOnly(true);
    // Click focus keeps these display-only fields out of the Tab chain while still letting the
    // mouse select their text.
    f->setFocusPolicy(Qt::ClickFocus);
    QPalette p = f->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, Qt::black);
    f->setPalette(p);
}

} // namespace

// The object name carries the index, e.g. "totFld(2)" for the money total.
YtdTotFld::YtdTotFld(int i, QWidget *parent) : QLineEdit(parent), index(i)
{
    setObjectName(QStringLiteral("totFld(%1)").arg(i));
}

YtdFldLbl::YtdFldLbl(int i, QWidget *parent) : QLabel(parent), index(i)
{
    setObjectName(QStringLiteral("FldLbl(%1)").arg(i));
}

YtdHdcpFld::YtdHdcpFld(int i, QWidget *parent) : QLineEdit(parent), index(i)
{
    setObjectName(QStringLiteral("hdcpFld(%1)").arg(i));
}

// ---- making the window ---------------------------------------------------------------------------

indivYTDScrn *indivYTDScrn::instance() { return singleInstanceOf(g_instance); }

bool indivYTDScrn::isOpen() { return !g_instance.isNull(); }

indivYTDScrn::indivYTDScrn(QWidget *parent)
    : ActivityScrn(QStringLiteral("indivYTDScrn"), QStringLiteral("Individual Stats"), QSize(kWidth, kHeight), parent)
{
    // Order matters: AddMenuHandlers needs the menu bar Layout makes, and fillGolferList needs the
    // popup CreateControls makes.
    Layout();
    CreateControls();
    AddMenuHandlers();
    fillGolferList();
}

indivYTDScrn::~indivYTDScrn() = default;

void indivYTDScrn::Layout()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    menu_ = new MenuBar1(this);
    setMenuBar(menu_);
    const int bar = menu_->sizeHint().height();
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The menu bar's height is added so the central area keeps the full 880 x 708 that the fixed
    // control geometries assume.
    resize(kWidth, kHeight + bar);
}

// Must run after setCentralWidget, since the label is parented to the central widget; a pixelSize
// of 0 keeps the inherited font size.
QLabel *indivYTDScrn::makeLabel(const QString &name, const QString &text, const QRect &geometry, int pixelSize,
                                Qt::Alignment alignment, const QColor &color)
{
    auto *l = new QLabel(text, centralWidget());
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(alignment);
    l->setAttribute(Qt::WA_TranslucentBackground);
    if (pixelSize > 0)
        setPixelSize(l, pixelSize);
    setTextColor(l, color);
    return l;
}

void indivYTDScrn::CreateControls()
{
    auto *area = new SandBackdrop(this);
    area->setObjectName(QStringLiteral("indivYTDArea"));
    setCentralWidget(area);

    eventsLB_ = new printingLB(area);
    eventsLB_->setObjectName(QStringLiteral("eventsLB"));
    eventsLB_->setGeometry(40, 75, 674, 216);
    eventsLB_->setHeadings({QStringLiteral("ID#"), QStringLiteral("Course"), QStringLiteral("Date of Round"),
                            QStringLiteral("Gross Score"), QStringLiteral("Net Score"), QStringLiteral("$$ Earned")});
    // The widths add up to the list's width: 40+196+210+80+74+74 = 674.
    eventsLB_->setColumnWidths(QStringLiteral("40,196,210,80,74,74"));
    eventsLB_->setSelectionMode(QAbstractItemView::SingleSelection);
    eventsLB_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    eventsLB_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    eventsLB_->setDragEnabled(false);
    eventsLB_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    eventsLB_->header()->setSectionResizeMode(QHeaderView::Fixed);
    eventsLB_->header()->setSectionsClickable(false);
    for (int c : {0, 3, 4, 5})
        eventsLB_->setColumnAlignment(c, Qt::AlignCenter);
    connect(eventsLB_, &printingLB::change, this, &indivYTDScrn::eventsLB_Change);

    selectGolferPop_ = new QComboBox(area);
    selectGolferPop_->setObjectName(QStringLiteral("selectGolferPop"));
    selectGolferPop_->setGeometry(40, 20, 220, 20);
    // Item 0 is a placeholder with no data; selectGolferPop_Change treats index 0 as no golfer
    // chosen.
    selectGolferPop_->addItem(QStringLiteral("Select Golfer"));
    selectGolferPop_->setCurrentIndex(0);
    // Connected after the placeholder is already current, so the golfer items appended later by
    // fillGolferList leave the index at 0 and emit nothing.
    connect(selectGolferPop_, &QComboBox::currentIndexChanged, this, &indivYTDScrn::selectGolferPop_Change);

    // The order of appends to labels_ defines Label(n): Label1, Label2, Label3, Label4, Label5,
    // then Label6 as the partners heading. whichUsedLbl, hdcpIndxLbl and partnerLbl are kept
    // outside it.
    labels_ << makeLabel(QStringLiteral("Label1"), QStringLiteral("Events Played"), QRect(40, 52, 246, 20));
    nameFieldByLabel(eventsLB_, labels_.last());
    labels_ << makeLabel(QStringLiteral("Label2"), QStringLiteral("Gross Scoring Graph"), QRect(40, 335, 246, 20));

    scoreGraphCnv_ = new ScoreGraphCnv(area);
    scoreGraphCnv_->setGeometry(40, 360, 800, 120);
    // The lambda hands over scoresArray as it stands at paint time.
    scoreGraphCnv_->setSource([this] { return scoresArray; });

    closeBtn_ = new newMRWBtn(area);
    closeBtn_->setObjectName(QStringLiteral("closeBtn"));
    closeBtn_->setGeometry(700, 658, 140, 30);
    closeBtn_->setCaption(QStringLiteral("Close Screen"), true);
    connect(closeBtn_, &newMRWBtn::MouseUp, this, &indivYTDScrn::closeBtn_MouseUp);

    const QColor pale(230, 240, 254);
    // The three totals sit under the Gross, Net and $$ columns, in index order 0, 1, 2.
    const QRect totGeometry[] = {QRect(490, 290, 48, 22), QRect(570, 290, 48, 22), QRect(642, 290, 73, 22)};
    const QRect lblGeometry[] = {QRect(448, 292, 36, 20), QRect(543, 292, 21, 20), QRect(623, 290, 17, 20)};
    const char *const lblText[] = {"Avg", "Avg", "Tot"};
    // Each total stands under its column of the list.
    const char *const spoken[] = {"Average Gross Score", "Average Net Score", "Total $$ Earned"};
    for (int i = 0; i < 3; ++i) {
        auto *f = new YtdTotFld(i, area);
        makeReadOnlyField(f, totGeometry[i], pale);
        f->setAlignment(Qt::AlignCenter);
        f->setAccessibleName(QString::fromLatin1(spoken[i]));
        totFld_ << f;
        auto *l = new YtdFldLbl(i, area);
        l->setText(QString::fromLatin1(lblText[i]));
        l->setGeometry(lblGeometry[i]);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setAttribute(Qt::WA_TranslucentBackground);
        setPixelSize(l, 10);
        setTextColor(l, Qt::black);
        fldLbl_ << l;
    }

    // Marks the graph's red line: the graph starts at y 360 and is 120 high, and yOf(72, 120) =
    // 100, so the line lies at 460, inside this label's 451 to 467.
    labels_ << makeLabel(QStringLiteral("Label3"), QStringLiteral("72->"), QRect(10, 451, 25, 16), 9,
                         Qt::AlignRight | Qt::AlignVCenter, QColor(251, 0, 12));
    labels_ << makeLabel(QStringLiteral("Label4"), QStringLiteral("Handicap History sorted lowest to highest (up to last 20)"),
                         QRect(40, 520, 410, 20));
    for (int i = 0; i < kHistoryFields; ++i) {
        auto *f = new YtdHdcpFld(i, area);
        // Two rows of ten: x = 40 + 54·(i mod 10), y 550 for 0–9 and 582 for 10–19; e.g. i = 13
        // lands at (202, 582).
        makeReadOnlyField(f, QRect(40 + 54 * (i % 10), i < 10 ? 550 : 582, 54, 22), Qt::white);
        f->setAlignment(Qt::AlignCenter);
        f->setAccessibleName(QStringLiteral("Handicap History %1").arg(i + 1));
        hdcpFld_ << f;
    }
    whichUsedLbl_ = makeLabel(QStringLiteral("whichUsedLbl"),
                              QStringLiteral("Numbers in RED indicate those used to calculate the current index."),
                              QRect(40, 614, 474, 20), 10, Qt::AlignLeft | Qt::AlignVCenter, QColor(255, 10, 6));
    labels_ << makeLabel(QStringLiteral("Label5"), QStringLiteral("Golfer's Current Handicap Index"),
                         QRect(614, 520, 226, 20), 0, Qt::AlignCenter);
    // Stays empty until calcHdcps finds a stored index.
    hdcpIndxLbl_ = makeLabel(QStringLiteral("hdcpIndxLbl"), QString(), QRect(668, 551, 100, 47), 24, Qt::AlignCenter,
                             QColor(47, 0, 234));

    partnersLB_ = new QListWidget(area);
    partnersLB_->setObjectName(QStringLiteral("partnersLB"));
    partnersLB_->setGeometry(718, 91, 122, 95);
    partnersLB_->setSelectionMode(QAbstractItemView::SingleSelection);
    setPixelSize(partnersLB_, 10);
    // The partners list and its heading stay hidden until a round is selected. The hint label
    // shows only while a golfer is chosen.
    partnersLB_->hide();
    QLabel *label6 = makeLabel(QStringLiteral("Label6"), QStringLiteral("Playing Partners"), QRect(718, 70, 122, 20),
                               10, Qt::AlignCenter);
    label6->hide();
    nameFieldByLabel(partnersLB_, label6);
    labels_ << label6;
    partnerLbl_ = makeLabel(QStringLiteral("partnerLbl"), QStringLiteral("Select an evant to see a list of playing partners"),
                            QRect(718, 194, 122, 36), 10, Qt::AlignCenter);
    partnerLbl_->setWordWrap(true);
    partnerLbl_->hide();

    setTabOrder(eventsLB_, selectGolferPop_);
    setTabOrder(selectGolferPop_, partnersLB_);
    // The rounds list stays empty until a golfer is chosen: typing and the arrow keys choose one
    // as soon as the window shows.
    selectGolferPop_->setFocus(Qt::OtherFocusReason);
}

void indivYTDScrn::AddMenuHandlers()
{
    // Each action is connected only if the menu bar holds it; a missing item is skipped.
    if (QAction *a = menu_->item(QStringLiteral("FilePrint")))
        connect(a, &QAction::triggered, this, &indivYTDScrn::_FilePrint_Action);
    if (QAction *a = menu_->item(QStringLiteral("FilePrintSetup")))
        connect(a, &QAction::triggered, this, &indivYTDScrn::_FilePrintSetup_Action);
    if (QAction *a = menu_->item(QStringLiteral("HelpOnlineHelp")))
        connect(a, &QAction::triggered, this, &indivYTDScrn::_HelpOnlineHelp_Action);
}

YtdTotFld *indivYTDScrn::totFld(int index) const
{
    return index >= 0 && index < totFld_.size() ? totFld_.at(index) : nullptr;
}

YtdFldLbl *indivYTDScrn::FldLbl(int index) const
{
    return index >= 0 && index < fldLbl_.size() ? fldLbl_.at(index) : nullptr;
}

YtdHdcpFld *indivYTDScrn::hdcpFld(int index) const
{
    return index >= 0 && index < hdcpFld_.size() ? hdcpFld_.at(index) : nullptr;
}

QLabel *indivYTDScrn::Label(int index) const
{
    // Label is 1-based, unlike the other accessors: Label(1) is labels_[0]. Every accessor returns
    // nullptr outside its range.
    return index >= 1 && index <= labels_.size() ? labels_.at(index - 1) : nullptr;
}

// ---- data ----------------------------------------------------------------------------------------

void indivYTDScrn::fillGolferList()
{
    // Each entry is tab-separated first name, last name, GolferID. If nothing comes back, the
    // popup keeps only its placeholder.
    const std::optional<QStringList> golfers = DBCtrl::getAllGolfersFullName();
    if (!golfers)
        return;
    for (const QString &entry : *golfers) {
        const QStringList f = entry.split(u'\t');
        if (f.size() < 3)
            continue;
        // E.g. "Ann\tLee\t17" shows "Ann Lee" with "17" as item data, which selectGolferPop_Change
        // reads back as curPlID.
        selectGolferPop_->addItem(f.at(0) + u' ' + f.at(1), f.at(2));
    }
}

void indivYTDScrn::reinitDisplays()
{
    eventsLB_->deleteAllRows();
    scoresArray.clear();
    mHdcps.clear();
    // Colours and accessible descriptions are reset as well, so a golfer with fewer history values
    // never keeps red marks from the previous one.
    for (YtdHdcpFld *f : hdcpFld_) {
        f->setText(QString());
        setTextColor(f, Qt::black);
        f->setAccessibleDescription(QString());
    }
    for (YtdTotFld *f : totFld_)
        f->setText(QString());
    hdcpIndxLbl_->setText(QString());
    // Repaints the graph from the now empty scoresArray.
    scoreGraphCnv_->update();
}

void indivYTDScrn::getIndivData(const QString &golferID)
{
    scoresArray.clear();
    mHdcps.clear();
    QSqlError error;
    const QList<GolferRound> rounds = GolferRounds::load(golferID.toLongLong(), &error);
    QList<int> nets;
    double money = 0.0;
    // All four lists grow in the same loop, so row i of the list, scoresArray[i] and mHdcps[i]
    // describe the same round. The row tag keeps the round's dataID.
    for (const GolferRound &r : rounds) {
        scoresArray << r.gross;
        mHdcps << r.differential;
        nets << r.net;
        money += r.winnings;
        const int row = eventsLB_->addRow(r.cells());
        eventsLB_->setRowTag(row, r.dataID);
    }
    scoreGraphCnv_->update();
    totFld_.at(0)->setText(GolferRounds::averageText(scoresArray));
    totFld_.at(1)->setText(GolferRounds::averageText(nets));
    totFld_.at(2)->setText(GolferRounds::moneyText(money));
    // Any load error is reported after whatever rounds came back are already displayed.
    if (error.isValid())
        DBCtrl::reportDBError(error);
    // Runs last because it reads the mHdcps filled above.
    calcHdcps(golferID);
}

void indivYTDScrn::calcHdcps(const QString &golferID)
{
    const GolferRounds::History h = GolferRounds::history(mHdcps, HdcpCalculator().minScores());
    // At most 20 values are shown. The first h.used fields turn red, and the rest are set back to
    // black.
    for (int i = 0; i < h.values.size() && i < kHistoryFields; ++i) {
        hdcpFld_.at(i)->setText(h.values.at(i));
        setTextColor(hdcpFld_.at(i), i < h.used ? kRed : QColor(Qt::black));
        // What the red says, for those who do not see it.
        hdcpFld_.at(i)->setAccessibleDescription(i < h.used ? QStringLiteral("Used to calculate the current index")
                                                            : QString());
    }
    // h.used of 0 switches the note to explain that no index can be calculated yet.
    whichUsedLbl_->setText(h.used > 0 ? QStringLiteral("Numbers in RED indicate those used to calculate the current index.")
                                      : QStringLiteral("Not yet enough scores to calculate a Handicap Index"));
    // With no stored index the label is left as it was, which is empty after reinitDisplays.
    if (const auto index = GolferRounds::storedIndex(golferID.toLongLong()))
        hdcpIndxLbl_->setText(Globals2::gCalcDblToNPlaces(*index, 1));
}

void indivYTDScrn::addPlayingPartners(const QString &evID)
{
    // Looks up partners of curPlID, not of a passed golfer, so a golfer must already be chosen. On
    // nullopt the list is left unchanged.
    const std::optional<QStringList> ids = GolferRounds::partnersIn(curPlID.toLongLong(), evID.toLongLong());
    if (!ids)
        return;
    partnersLB_->clear();
    for (const QString &id : *ids)
        partnersLB_->addItem(DBCtrl::getPlayersSCName(id));
}

// ---- handlers ------------------------------------------------------------------------------------

void indivYTDScrn::selectGolferPop_Change()
{
    // Clearing first keeps rows of two golfers from mixing when the choice changes.
    reinitDisplays();
    const int index = selectGolferPop_->currentIndex();
    partnerLbl_->setVisible(index > 0);
    if (index > 0) {
        curPlID = selectGolferPop_->itemData(index).toString();
        getIndivData(curPlID);
    } else {
        curPlID.clear();
    }
}

void indivYTDScrn::eventsLB_Change()
{
    const int row = eventsLB_->listIndex();
    QLabel *heading = Label(6);
    // A negative index, meaning no selection, hides the partners list and its heading.
    if (row < 0) {
        partnersLB_->hide();
        heading->hide();
        return;
    }
    // Column 0 is the "ID#" column, passed on as the event ID.
    addPlayingPartners(eventsLB_->cell(row, 0));
    partnersLB_->show();
    heading->show();
}

void indivYTDScrn::closeBtn_MouseUp()
{
    closeBtn_->hndlMouseUp();
    close();
}

bool indivYTDScrn::Event_KeyDown(const QString &key)
{
    if (Globals2::gIsEnterKey(key))
        close();
    // Always returns false; keyPressEvent passes the key on to the base class regardless.
    return false;
}

bool indivYTDScrn::_FilePrint_Action()
{
    // Prints the rounds list titled with the chosen golfer's name as shown in the popup.
    eventsLB_->printMe(selectGolferPop_->currentText(), 0);
    return true;
}

bool indivYTDScrn::_FilePrintSetup_Action()
{
    QPrinter setup;
    Globals2::gGetPrinterSetup(setup, true);
    return true;
}

bool indivYTDScrn::_HelpOnlineHelp_Action()
{
    auto *help = new helpScrn2(13);
    // The help window has no parent and frees itself when closed.
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
    return true;
}

void indivYTDScrn::keyPressEvent(QKeyEvent *event)
{
    // Event_KeyDown sees every key first, so Enter closes the window; the base class then handles
    // the key as usual.
    Event_KeyDown(Globals2::gKeyText(event));
    ActivityScrn::keyPressEvent(event);
}
