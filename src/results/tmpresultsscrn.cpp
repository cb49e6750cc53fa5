/*
 * Builds the "Set Money Totals" window: the statistics panel on the left, an editable Golfer /
 * Cash Total list, a read-only Event Total and Done. The list is filled once from
 * MoneyTotals::read, and those lines are kept in stored_ for comparison. Edits go through
 * MoneyCellDelegate, whose event filter hands each key in an amount to winningsLB_CellKeyDown,
 * which moves editing along the rows. Every check of the amounts goes through updateEventTotals,
 * run from a zero-delay timer so no message opens while an editor is closing; totalsPending_ lets
 * a key-driven check cancel the one the editor's close has already queued. Done, closing and
 * destruction all end the edit first and write only when isDirty is set and the amounts differ
 * from stored_.
 */
#include "results/tmpresultsscrn.h"

#include "app/globals2gui.h"
#include "app/resources.h"
#include "results/money.h"
#include "results/moneytotals.h"
#include "results/statresultsctr.h"
#include "store/dbctrl.h"
#include "ui/newmrwbtn.h"
#include "ui/pressable.h"
#include "ui/printinglb.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>

// The amount cells: the list's stripes, and every key typed into an amount goes to the window
// first, so Tab, Return and Enter move down the list.
class MoneyCellDelegate : public QStyledItemDelegate
{
public:
    // The list is the delegate's QObject parent, so the delegate is deleted with the list.
    MoneyCellDelegate(printingLB *list, tmpResultsScrn *window)
        : QStyledItemDelegate(list), list_(list), window_(window)
    {
        // The view can close the editor by itself (focus moving elsewhere); clearing editor_ here
        // makes isEditing false in that case too.
        connect(this, &QAbstractItemDelegate::closeEditor, this, [this] { editor_ = nullptr; });
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The list's stripe is painted first and the standard item painting goes on top of it, so
        // text and selection stay visible.
        list_->Event_CellBackgroundPaint(painter, option.rect, index.row(), index.column());
        QStyledItemDelegate::paint(painter, option, index);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor) {
            editor->setObjectName(QStringLiteral("winningsEditor"));
            // Names the editor after the golfer in column 0 of the same row, for example "Cash
            // Total for " followed by that short name.
            editor->setAccessibleName(QStringLiteral("Cash Total for ") + list_->cell(index.row(), 0));
        }
        // Kept for eventFilter and finishEdit; both members are mutable because createEditor is
        // const.
        editor_ = editor;
        row_ = index.row();
        return editor;
    }

    // Ends the edit in progress (if any), keeping the typed text in the cell.
    void finishEdit()
    {
        // editor_ is cleared before the signals, so the closeEditor connection and any call back
        // into finishEdit see no edit in progress; commitData writes the typed text into the cell
        // before closeEditor removes the editor.
        if (QWidget *e = editor_.data()) {
            editor_ = nullptr;
            emit commitData(e);
            emit closeEditor(e, QAbstractItemDelegate::NoHint);
        }
    }

    bool isEditing() const { return !editor_.isNull(); }
    int row() const { return row_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The view installs the delegate as the editor's event filter; only key presses in the
        // editor now open are handed to the window.
        if (event->type() == QEvent::KeyPress && watched == editor_.data()) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Modifier-only presses such as Shift alone are not passed on, so they do not set
            // isDirty; returning true swallows Tab, Return and Enter so the base filter does not
            // commit and move on by itself.
            if (!Globals2::gIsModifierOnly(key) && window_->winningsLB_CellKeyDown(row_, 1, Globals2::gKeyText(key)))
                return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    printingLB *list_;
    tmpResultsScrn *window_;
    // A QPointer turns null when the editor is deleted, so a stale editor is never used.
    mutable QPointer<QWidget> editor_;
    mutable int row_ = -1;
};

namespace {

// Vertical centring is always added to the alignment given.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                  Qt::Alignment alignment)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(alignment | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

// Without a course, the statistics panel's par-based statistics stay empty.
tmpResultsScrn::tmpResultsScrn(const QString &evName, const QString &evID, QWidget *parent)
    : tmpResultsScrn(evName, evID, nullptr, parent)
{
}

// A top-level window without a title bar; paintEvent draws its frame.
tmpResultsScrn::tmpResultsScrn(const QString &evName, const QString &evID, std::shared_ptr<const myCourse> course,
                               QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("tmpResultsScrn"));
    setWindowTitle(QStringLiteral("Set Money Totals"));
    // Closing deletes the window, so the destructor always runs after closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(610, 685);
    // The controls must exist before the event is bound, because the panel and the list are used
    // below.
    CreateControls();
    heading2_Open();
    Globals2::gCenterOnScreen(this);

    myEvName = evName;
    myEvID = evID;
    myResultsCtr_->setCourse(std::move(course));
    myResultsCtr_->setEvInfo(myEvName, myEvID);
    // Filled only after the event ID is set, since setLBInfo reads myEvID.
    setLBInfo();
}

tmpResultsScrn::~tmpResultsScrn()
{
    // The window still closes as a plain widget after this body, which ends an edit in progress:
    // that end must not call back into this window any more.
    delegate_->disconnect(this);
    // Deleted without a close (with the window that owns it): typed amounts are still stored
    // when every one of them can be read. Nothing can be asked any more.
    if (!isDirty || !amountsChanged())
        return;
    // No message can be shown here, so a single unreadable amount means nothing is written at all.
    for (int row = 0; row < winningsLB_->rowCount(); ++row)
        if (!Money::parse(winningsLB_->cell(row, 1)))
            return;
    QSqlError error;
    // A failed write is only logged; the user is no longer asked.
    if (!updateDBTotals(&error))
        qWarning("Money totals not saved: %s", qPrintable(error.text()));
}

void tmpResultsScrn::CreateControls()
{
    myResultsCtr_ = new statResultsCtr(this);
    myResultsCtr_->setObjectName(QStringLiteral("myResultsCtr"));
    myResultsCtr_->setGeometry(20, 0, 320, 634);

    heading2_ = makeLabel(this, QStringLiteral("heading2"), QStringLiteral("Total Winnings This Event"),
                          QRect(352, 8, 236, 20), Qt::AlignHCenter);

    winningsLB_ = new printingLB(this);
    winningsLB_->setObjectName(QStringLiteral("winningsLB"));
    nameFieldByLabel(winningsLB_, heading2_);
    winningsLB_->setGeometry(350, 35, 240, 564);
    winningsLB_->setHeadings({QStringLiteral("Golfer"), QStringLiteral("Cash Total")});
    winningsLB_->setColumnWidths(QStringLiteral("70%,30%"));
    // Only the amount column can be edited; the golfer names stay fixed.
    winningsLB_->setColumnEditable(1, true);
    winningsLB_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sorting stays off so row order is the order read from MoneyTotals, which Tab and Return
    // follow and which the row tags line up with.
    winningsLB_->setSortingEnabled(false);
    winningsLB_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    winningsLB_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    winningsLB_->header()->setSectionResizeMode(QHeaderView::Fixed);
    winningsLB_->header()->setSectionsClickable(false);
    delegate_ = new MoneyCellDelegate(winningsLB_, this);
    winningsLB_->setItemDelegate(delegate_);
    // A click in column 1 opens that row's amount for editing.
    connect(winningsLB_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item, int column) {
        winningsLB_CellClick(winningsLB_->rowOf(item), column);
    });
    // Text put into a cell some other way than typing (pasting from the menu) counts as typing.
    connect(winningsLB_, &printingLB::cellAction, this, [this] { isDirty = true; });
    // Fires both when the view closes the editor and when finishEdit does; delegate_->row() is the
    // row last opened for editing.
    connect(delegate_, &QAbstractItemDelegate::closeEditor, this,
            [this] { winningsLB_CellLostFocus(delegate_->row(), 1); });

    label1_ = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Event Total"), QRect(352, 602, 148, 20),
                        Qt::AlignRight);

    evTotalFld_ = new QLineEdit(this);
    evTotalFld_->setObjectName(QStringLiteral("evTotalFld"));
    evTotalFld_->setGeometry(516, 600, 74, 22);
    // The total is output only: it cannot be typed into or reached with Tab.
    evTotalFld_->setReadOnly(true);
    evTotalFld_->setFocusPolicy(Qt::NoFocus);
    nameFieldByLabel(evTotalFld_, label1_);

    doneBtn_ = new newMRWBtn(this);
    doneBtn_->setObjectName(QStringLiteral("doneBtn"));
    doneBtn_->setGeometry(479, 635, 110, 30);
    doneBtn_->setCaption(QStringLiteral("Done"), false);
    connect(doneBtn_, &newMRWBtn::MouseUp, this, &tmpResultsScrn::doneBtn_MouseUp);
}

// ---- the list -------------------------------------------------------------------------------------

void tmpResultsScrn::setLBInfo()
{
    // An event ID that is not a number leaves the list and stored_ empty.
    bool ok = false;
    const qint64 eventID = myEvID.trimmed().toLongLong(&ok);
    if (!ok)
        return;
    const QList<MoneyTotals::Line> lines = MoneyTotals::read(eventID);
    if (lines.isEmpty())
        return;
    // These lines are what amountsChanged compares against when the window closes.
    stored_ = lines;
    for (const MoneyTotals::Line &line : lines) {
        const QString golfer = QString::number(line.golferID);
        const int row = winningsLB_->addRow(QStringList{DBCtrl::getPlayersSCName(golfer), line.amount.format()});
        // The golfer ID goes on the row and the score record's DataID on the amount cell;
        // updateDBTotals reads both back to build each line.
        winningsLB_->setRowTag(row, golfer);
        winningsLB_->setCellTag(row, 1, line.dataID);
    }
    updateEventTotals();
    // The first amount opens for typing straight away; an empty list never reaches this line.
    openAmount(0);
}

void tmpResultsScrn::openAmount(int row)
{
    // Rows outside the list are ignored, so opening row 0 of an empty list does nothing.
    if (row >= 0 && row < winningsLB_->rowCount())
        winningsLB_->editCell(row, 1);
}

void tmpResultsScrn::finishEdit()
{
    delegate_->finishEdit();
}

bool tmpResultsScrn::winningsLB_CellClick(int row, int column)
{
    if (column == 1)
        openAmount(row);
    // Always false, so the list's own click handling still runs.
    return false;
}

bool tmpResultsScrn::winningsLB_CellKeyDown(int row, int column, const QString &key)
{
    Q_UNUSED(column);
    // Any key except a bare modifier marks the window as typed into, even if the text ends up
    // unchanged.
    isDirty = true;
    if (!Globals2::gIsEnterKey(key) && key != QStringLiteral("\t"))
        return false;
    // With 5 rows, row 4 is the last: next becomes 0. From row 2, next is 3.
    const bool lastRow = row + 1 >= winningsLB_->rowCount();
    const int next = lastRow ? 0 : row + 1;
    // Return goes round to the first amount; Tab from the last one leaves the list for Done, so
    // the keyboard is not held in the list.
    const bool leave = lastRow && key == QStringLiteral("\t");
    // Committing closes the editor, which queues a check through winningsLB_CellLostFocus;
    // resetting totalsPending_ right after makes that queued check return early, because the timer
    // below runs the check itself.
    finishEdit();
    totalsPending_ = false;
    // Checked, and the next amount opened, once the view has let go of the editor just closed;
    // an amount that cannot be read stays open instead.
    QTimer::singleShot(0, this, [this, next, leave] {
        // On failure, updateEventTotals has already shown the message and reopened the unreadable
        // row.
        if (!updateEventTotals())
            return;
        if (leave)
            doneBtn_->setFocus(Qt::TabFocusReason);
        else
            openAmount(next);
    });
    return true;
}

void tmpResultsScrn::winningsLB_CellLostFocus(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    // Checked once the edit has fully ended (a message must not open while the editor closes).
    totalsPending_ = true;
    // A key-driven or closing check that runs first clears totalsPending_, and this one then does
    // nothing.
    QTimer::singleShot(0, this, [this] {
        if (!totalsPending_)
            return;
        totalsPending_ = false;
        updateEventTotals();
    });
}

bool tmpResultsScrn::updateEventTotals()
{
    // While a message is on screen, any other check that runs (a queued timer, an editor closing)
    // returns false without showing a second message.
    if (checking_)
        return false;
    QList<Money> amounts;
    for (int row = 0; row < winningsLB_->rowCount(); ++row) {
        const QString text = winningsLB_->cell(row, 1);
        const std::optional<Money> amount = Money::parse(text);
        if (!amount) {
            checking_ = true;
            const Money::Refusal refused = Money::refusal(text, winningsLB_->cell(row, 0));
            Globals2::gShowMsg(false, refused.message, refused.explanation);
            checking_ = false;
            // The message is shown first and the bad amount is opened afterwards, so the editor is
            // not closed again by the message box taking focus.
            openAmount(row);
            return false;
        }
        amounts << *amount;   // a typed amount has at most two decimals
    }
    // MoneyTotals::total gives no value when the sum is too large, and the message below is shown
    // in that case.
    const std::optional<Money> total = MoneyTotals::total(amounts);
    if (!total) {
        checking_ = true;
        Globals2::gShowMsg(false, QStringLiteral("The amounts add up to more than an event total can hold."),
                           QStringLiteral("Please correct the amounts: nothing is stored while their total is "
                                          "too large."));
        checking_ = false;
        return false;
    }
    // On either failure above, the field keeps the last total shown.
    evTotalFld_->setText(total->format());
    return true;
}

// ---- leaving --------------------------------------------------------------------------------------

void tmpResultsScrn::doneBtn_MouseUp()
{
    doneBtn_->hndlMouseUp();
    finishEdit();
    totalsPending_ = false;
    // An unreadable or too-large amount keeps the window open.
    if (!updateEventTotals())
        return;
    // close() runs closeEvent, which repeats the check before writing.
    close();
}

bool tmpResultsScrn::updateDBTotals(QSqlError *error)
{
    QList<MoneyTotals::Line> lines;
    for (int row = 0; row < winningsLB_->rowCount(); ++row) {
        MoneyTotals::Line line;
        // Each line takes the DataID from the cell tag and the golfer ID from the row tag, as set
        // by setLBInfo.
        line.dataID = winningsLB_->cellTag(row, 1).toLongLong();
        line.golferID = winningsLB_->rowTag(row).toLongLong();
        // Both callers first make sure every amount can be read; an unreadable one would be stored
        // as a default Money. Amounts are rounded to cents before writing.
        line.amount = Money::parse(winningsLB_->cell(row, 1)).value_or(Money()).roundedToCents();
        lines << line;
    }
    return MoneyTotals::write(lines, error);
}

void tmpResultsScrn::closeEvent(QCloseEvent *event)
{
    finishEdit();
    totalsPending_ = false;
    // Keys typed without any change to the amounts close the window with nothing written.
    if (!isDirty || !amountsChanged()) {
        event->accept();
        return;
    }
    // Nothing is written while an amount cannot be read; the window stays for it to be corrected.
    if (!updateEventTotals()) {
        event->ignore();
        return;
    }
    QSqlError error;
    if (!updateDBTotals(&error)) {
        // After a failed write the user chooses between staying and leaving without saving.
        const int answer = Globals2::gShowMsgDlog(
            QStringLiteral("Keep Open"), QStringLiteral("Close Without Saving"), false, DBCtrl::dbErrorText(error),
            QStringLiteral("The money amounts were not saved. Keep the window open and press Done to try again."),
            Modal::kActionButton);
        // Only answer 1 lets the window close unsaved; any other answer keeps it open.
        if (answer != 1) {
            event->ignore();
            return;
        }
    }
    // Cleared so that the destructor, which runs because of WA_DeleteOnClose, does not write the
    // amounts again.
    isDirty = false;
    event->accept();
}

// The cell texts, not parsed amounts, are handed to MoneyTotals::changed along with the lines read
// at open.
bool tmpResultsScrn::amountsChanged() const
{
    QStringList typed;
    for (int row = 0; row < winningsLB_->rowCount(); ++row)
        typed << winningsLB_->cell(row, 1);
    return MoneyTotals::changed(stored_, typed);
}

void tmpResultsScrn::heading2_Open()
{
    QPalette p = heading2_->palette();
    p.setColor(QPalette::WindowText, QColor(255, 254, 227));
    heading2_->setPalette(p);
}

void tmpResultsScrn::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // Without the background picture a flat grey fill is used.
    if (const QPixmap *pic = Resources::NickelBkg())
        g.drawPixmap(rect(), *pic, pic->rect());
    else
        g.fillRect(rect(), QColor(0x8A, 0x8D, 0x91));
    // The plain box frame of a window without a title bar.
    g.setPen(QColor(0x40, 0x40, 0x40));
    // The rectangle is shrunk by one pixel so that its right and bottom edges fall inside the
    // widget.
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}
