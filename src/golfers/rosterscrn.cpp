/*
 * Shows every golfer of the open league in a list whose column 0 is a tick box, with actions on
 * the ticked rows. One window is kept in a guarded static pointer, handed out by instance(). The
 * constructor builds the menu bar, then the controls, connects the File Close item, fills the list
 * and then builds the actions menu; filling needs selAllBtn_, so CreateControls must come first.
 * Each "List Actions" item is queued into PrintResultsBtrn_Action. That method prints through
 * RosterPrint and ListPrintLayout, exports through the list itself, or opens a mailto address
 * built from the e-mail cells of the ticked rows.
 */
#include "golfers/rosterscrn.h"

#include "app/globals2gui.h"
#include "app/menubars.h"
#include "app/modal.h"
#include "app/resources.h"
#include "golfers/persdatactr.h"
#include "golfers/rosterprint.h"
#include "store/dbctrlgui.h"
#include "store/golferstore.h"
#include "ui/listprintlayout.h"
#include "ui/newmrwbtn.h"
#include "ui/printinglb.h"

#include <QAction>
#include <QDesktopServices>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {
// A QPointer turns null once the window object is destroyed, so a later instance() builds and
// fills a new window instead of returning a dangling one.
QPointer<RosterScrn> &openRoster()
{
    static QPointer<RosterScrn> w;
    return w;
}
const char kTitle[] = "Roster of Golfers";
} // namespace

// Never creates a window; answers null when none is open.
RosterScrn *RosterScrn::existing() { return openRoster().data(); }

RosterScrn *RosterScrn::instance()
{
    // The window is made without a parent and is tracked only through this pointer.
    if (!openRoster())
        openRoster() = new RosterScrn();
    return openRoster().data();
}

RosterScrn::RosterScrn(QWidget *parent)
    : ActivityScrn(QStringLiteral("RosterScrn"), QString::fromLatin1(kTitle), QSize(1200, 720), parent)
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    rosterLB_Open();
    PrintResultsBtrn_Open();
}

RosterScrn::~RosterScrn() = default;

void RosterScrn::Layout()
{
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    menu_ = new SimpleMenu(this);
    setMenuBar(menu_);
    // The 720 points belong to the window's own area; the menu bar sits above it.
    resize(1200, 720 + menu_->sizeHint().height());
}

void RosterScrn::CreateControls()
{
    auto *central = new QWidget(this);   // transparent: the window paints the background
    central->setObjectName(QStringLiteral("rosterArea"));
    setCentralWidget(central);

    rosterLB_ = new printingLB(central);
    rosterLB_->setObjectName(QStringLiteral("rosterLB"));
    rosterLB_->setGeometry(20, 34, 1140, 626);
    // Column positions matter elsewhere: 0 holds the tick, getRecipients reads Email from 6, and
    // RosterPrint prints columns 1, 2, 3, 4, 6, 7, 8, leaving out the tick, Phone2 and Team.
    rosterLB_->setHeadings({QStringLiteral("*"), QStringLiteral("First"), QStringLiteral("Last"),
                            QStringLiteral("Address"), QStringLiteral("Phone1"), QStringLiteral("Phone2"),
                            QStringLiteral("Email"), QStringLiteral("Age"), QStringLiteral("Hdcp"),
                            QStringLiteral("Team")});
    rosterLB_->setColumnWidths(QStringLiteral("32,110,110,230,120,120,220,40,48,130"));
    rosterLB_->header()->setSectionResizeMode(QHeaderView::Fixed);
    rosterLB_->setSelectionMode(QAbstractItemView::SingleSelection);
    rosterLB_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rosterLB_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rosterLB_->setDragEnabled(false);

    closeBtn_ = new newMRWBtn(central);
    closeBtn_->setObjectName(QStringLiteral("closeBtn"));
    closeBtn_->setGeometry(987, 672, 140, 30);
    closeBtn_->setCaption(QStringLiteral("Close Screen"), true);
    connect(closeBtn_, &newMRWBtn::MouseUp, this, &RosterScrn::closeBtn_MouseUp);

    selAllBtn_ = new QPushButton(QStringLiteral("Select All"), central);
    selAllBtn_->setObjectName(QStringLiteral("selAllBtn"));
    selAllBtn_->setGeometry(40, 9, 70, 20);
    selAllBtn_->setCheckable(true);
    selAllBtn_->setAutoDefault(false);
    selAllBtn_->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
    // Size 10, or smaller where the system font would not show "Deselect All" whole.
    for (int size = 10; size > 6; --size) {
        QFont f = selAllBtn_->font();
        f.setPointSize(size);
        selAllBtn_->setFont(f);
        // The longer of the two captions is measured, so toggling between "Select All" and
        // "Deselect All" never needs another font size.
        if (QFontMetrics(f).horizontalAdvance(QStringLiteral("Deselect All")) + 8 <= selAllBtn_->width())
            break;
    }
    connect(selAllBtn_, &QPushButton::clicked, this, &RosterScrn::selAllBtn_Action);

    printResultsBtn_ = new QPushButton(QStringLiteral("List Actions"), central);
    printResultsBtn_->setObjectName(QStringLiteral("PrintResultsBtrn"));
    printResultsBtn_->setGeometry(40, 672, 120, 22);
    printResultsBtn_->setAutoDefault(false);

    setTabOrder(rosterLB_, selAllBtn_);
    setTabOrder(selAllBtn_, printResultsBtn_);
}

void RosterScrn::AddMenuHandlers()
{
    // If the menu has no "FileClose" item, no close handler is connected.
    if (QAction *close = menu_->item(QStringLiteral("FileClose")))
        connect(close, &QAction::triggered, this, &RosterScrn::_FileClose_Action);
}

void RosterScrn::PrintResultsBtrn_Open()
{
    actionsMenu_ = new QMenu(printResultsBtn_);
    actionsMenu_->setObjectName(QStringLiteral("listActionsMenu"));
    const QStringList items{QStringLiteral("Print Selected Rows"), QStringLiteral("Export Selected Rows As Text File"),
                            QStringLiteral("Export Selected Rows for Web"), QStringLiteral("Email Selected Golfers")};
    for (int i = 0; i < items.size(); ++i) {
        QAction *a = actionsMenu_->addAction(items.at(i));
        // The index follows the ListAction enum: 0 print, 1 text export, 2 web export, 3 e-mail.
        a->setData(i);
        // Run after the menu has closed, so dialogs do not open inside the menu's own event loop.
        connect(a, &QAction::triggered, this, [this, i] {
            QMetaObject::invokeMethod(this, [this, i] { PrintResultsBtrn_Action(i); }, Qt::QueuedConnection);
        });
    }
    printResultsBtn_->setMenu(actionsMenu_);
}

void RosterScrn::rosterLB_Open()
{
    rosterLB_->setColumnCheckable(0, true);
    fillLBValues();
}

void RosterScrn::fillLBValues()
{
    if (GolferStore::isLeagueOpen()) {
        QSqlError error;
        // Any rows returned are listed even when error is set; the error is reported after the
        // loop.
        const QList<GolferRecord> golfers = GolferStore::league().all(&error);
        for (const GolferRecord &g : golfers) {
            const QStringList cells{QString(), g.firstName, g.lastName, g.street, g.phone1, g.phone2, g.email,
                                    g.age, PersDataCtr::formatIndex(g.hdcpIndex), g.udef1};
            const int row = rosterLB_->addRow(cells);
            // The row tag keeps the golfer's ID as text alongside the visible cells.
            rosterLB_->setRowTag(row, QString::number(g.id));
            // Every row starts ticked, which matches the button being set checked as "Deselect
            // All" below.
            rosterLB_->setCellCheck(row, 0, true);
        }
        // A table that cannot be read is told, not shown as an empty league.
        if (error.isValid())
            DBCtrl::reportDBError(error);
    }
    // This runs even when no league is open, so the button's state is the same whether or not rows
    // were added.
    selAllBtn_->setChecked(true);
    selAllBtn_->setText(QStringLiteral("Deselect All"));
}

void RosterScrn::selAllBtn_Action()
{
    // The checkable button has already toggled when clicked fires, so checked means tick every row
    // and unchecked means untick every row.
    const bool tick = selAllBtn_->isChecked();
    for (int r = 0; r < rosterLB_->rowCount(); ++r)
        rosterLB_->setCellCheck(r, 0, tick);
    selAllBtn_->setText(tick ? QStringLiteral("Deselect All") : QStringLiteral("Select All"));
}

void RosterScrn::PrintResultsBtrn_Action(int index)
{
    switch (index) {
    case PrintRows:
        printRoster();
        break;
    case ExportText:
        rosterLB_->exportMe(QString::fromLatin1(kTitle), true, QStringLiteral("Roster.txt"));
        break;
    case ExportWeb:
        rosterLB_->ExportAsHTML(QString::fromLatin1(kTitle), std::nullopt, QString(),
                                QStringLiteral("Vext_Roster.html"), QString(), true);
        break;
    case EmailGolfers: {
        // With no usable addresses the URL is empty, so nothing opens and no message is shown.
        const QUrl url = mailtoUrl(getRecipients());
        if (!url.isEmpty() && !QDesktopServices::openUrl(url))
            Globals2::gShowMsg(false, QStringLiteral("Unable to open your e-mail program."),
                               QStringLiteral("Check that an e-mail program is set up on this computer."));
        break;
    }
    default:
        break;
    }
}

bool RosterScrn::looksLikeEmail(const QString &text)
{
    // name@domain.tld: no blanks, no characters that would end or split a mail address.
    static const QRegularExpression mail(QStringLiteral(
        "^[^\\s@,;:<>()\\[\\]\"\\\\?&#/]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
        "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
    return mail.match(text).hasMatch();
}

QStringList RosterScrn::getRecipients() const
{
    QStringList out;
    for (int r = 0; r < rosterLB_->rowCount(); ++r) {
        if (!rosterLB_->cellCheck(r, 0))
            continue;
        // Column 6 is Email. Surrounding blanks are trimmed so that a padded address still passes
        // the check.
        const QString mail = rosterLB_->cell(r, 6).trimmed();
        if (looksLikeEmail(mail))
            out << mail;
    }
    return out;
}

QUrl RosterScrn::mailtoUrl(const QStringList &recipients)
{
    if (recipients.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(recipients.join(u','), QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Golf League Info"));
    url.setQuery(query);
    return url;
}

void RosterScrn::printRoster()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!Globals2::gGetPrinterSetup(printer))
        return;
    // Landscape is set before the width check because the printable width read by fits depends on
    // orientation.
    printer.setPageOrientation(QPageLayout::Landscape);
    // Too narrow: print anyway (in landscape, columns beyond the width are cut off), or set the
    // margins again in the page setup and look once more.
    while (!RosterPrint::fits(PrintPageValues::fromPrinter(printer))) {
        const int answer = Globals2::gShowMsgDlog(
            QStringLiteral("Print"), QStringLiteral("Reset Margins"), false,
            QStringLiteral("The output is too wide to fit on one page. Try reducing the size of the margins."),
            QStringLiteral("If you continue, the rightmost columns will be cut off."),
            Modal::kCancelButton);
        // An answer of 0 leaves the loop and goes on to print. Any other answer reopens the page
        // setup, and cancelling that setup ends printing.
        if (answer == 0)
            break;
        printer.setPageOrientation(QPageLayout::Landscape);
        if (!Globals2::gGetPrinterSetup(printer, true))
            return;
        // Orientation is set both before and after the setup, so the next fits check always
        // measures landscape, whatever the setup left.
        printer.setPageOrientation(QPageLayout::Landscape);
    }
    if (!Modal::printDialog(&printer, this))
        return;
    // The copies are drawn here, each starting on a page of its own.
    const int copies = printer.copyCount();
    // Setting the printer to one copy keeps it from repeating the job; the loop below draws each
    // copy itself.
    printer.setCopyCount(1);
    if (copies < 1)
        return;
    // The page is measured after the print dialog, because that dialog can change the printer.
    const PrintPageValues page = PrintPageValues::fromPrinter(printer);
    QPainter painter;
    if (!painter.begin(&printer)) {
        Modal::message(QStringLiteral("Unable to print: the printer could not be opened."), this);
        return;
    }
    for (int c = 0; c < copies; ++c)
        rosterPrintOneCopy(printer, painter, page, c > 0);
    painter.end();
}

void RosterScrn::rosterPrintOneCopy(QPrinter &printer, QPainter &painter, const PrintPageValues &page,
                                    bool newSheetFirst)
{
    QList<RosterPrint::Row> rows;
    // Every row is passed with its tick and its cells from rowData; oneCopy drops the unticked
    // ones. The rows are re-read for each copy.
    for (int r = 0; r < rosterLB_->rowCount(); ++r)
        rows << RosterPrint::Row{rosterLB_->cellCheck(r, 0), rosterLB_->rowData(r)};
    const auto sheets = RosterPrint::oneCopy(rows, page, QString::fromLatin1(kTitle), ListPrintLayout::shortDate());
    ListPrintLayout::render(printer, painter, sheets, newSheetFirst);
}

// --- window events ---------------------------------------------------------------------------------

void RosterScrn::closeBtn_MouseUp(int, int)
{
    closeBtn_->hndlMouseUp();
    close();
}

bool RosterScrn::_FileClose_Action()
{
    close();
    return true;
}

bool RosterScrn::Event_KeyDown(const QString &key)
{
    // Return or Enter closes the roster window. The key is still passed on, since false is
    // returned.
    if (Globals2::gIsEnterKey(key))
        close();
    return false;
}

void RosterScrn::keyPressEvent(QKeyEvent *event)
{
    Event_KeyDown(Globals2::gKeyText(event));
    // The key always reaches ActivityScrn as well, after the Enter check.
    ActivityScrn::keyPressEvent(event);
}

void RosterScrn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (const QPixmap *bkg = Resources::sandBkg())
        p.drawPixmap(rect(), *bkg);
}
