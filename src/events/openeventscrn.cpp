/*
 * Builds and runs the modal "Open Event" dialog. The constructor lays out the fixed window,
 * creates the list and buttons, then fills the list from the league's stored events. getSelEventID
 * resets rtrnID to "0", runs the dialog through Modal::exec and returns whatever the handlers left
 * in rtrnID. Open or a double-click write the selected row's tag; Create, Return and Enter accept
 * with "0" still there. The minus button shares isDepr with the dialog: a press sets it and
 * repaints the pressed picture. The release clears it and, after the finalised check and a
 * question, deletes the event and drops its row.
 */
#include "events/openeventscrn.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "app/resources.h"
#include "store/dbctrl.h"
#include "store/dbctrlgui.h"
#include "store/eventstore.h"
#include "ui/newmrwbtn.h"
#include "ui/pressable.h"
#include "ui/printinglb.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The 22 x 22 minus button: its picture unscaled from the top-left corner, pressed while held.
class DeleteButton : public Pressable
{
public:
    // Presses and releases, by mouse or by key, go straight to the dialog's handlers. A release
    // only acts while isDepr shows that a press began on this button, so a release alone deletes
    // nothing.
    explicit DeleteButton(OpenEventScrn *owner) : Pressable(Role::PushButton, owner), owner_(owner) {}
    QString caption() const override { return QStringLiteral("Delete event"); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // isDepr picks the pressed picture; when the resource gives no pixmap the button paints
        // nothing.
        const QPixmap *pic = owner_->isDepr ? Resources::MinusDeprBtn() : Resources::MinusBtn();
        if (pic) {
            QPainter g(this);
            g.drawPixmap(0, 0, *pic);
        }
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            owner_->deleteBtn_MouseDown();
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton && owner_->isDepr)
            owner_->deleteBtn_MouseUp();
    }
    void keyDown() override { owner_->deleteBtn_MouseDown(); }
    void keyUp() override
    {
        if (owner_->isDepr)
            owner_->deleteBtn_MouseUp();
    }

private:
    OpenEventScrn *owner_;
};

// Text-only labels drawn over the dialog's background pixmap: translucent so the pixmap shows
// through, and not selectable.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

} // namespace

// The order matters: loadSavedEvents writes to openBtn_ and label1_, which stay null until
// CreateControls has made them.
OpenEventScrn::OpenEventScrn(QWidget *parent) : QDialog(parent)
{
    Layout();
    CreateControls();
    loadSavedEvents();
}

// The dialog lives on the stack and is destroyed on return, so each call builds and fills a fresh
// list.
QString OpenEventScrn::ask(QWidget *parent)
{
    OpenEventScrn dialog(parent);
    return dialog.getSelEventID();
}

void OpenEventScrn::Layout()
{
    setObjectName(QStringLiteral("OpenEventScrn"));
    setWindowTitle(QStringLiteral("Open Event"));
    // A sheet: no close box; the dialog always answers an event or "0".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(480, 362);
    setModal(true);
    Globals2::gCenterOnScreen(this);
}

void OpenEventScrn::CreateControls()
{
    // Sits right of the Open button (x 40 to 168) on the same line; loadSavedEvents and
    // setSelectedEvent replace its text.
    label1_ = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("previous event."), QRect(181, 23, 259, 20));

    eventList_ = new printingLB(this);
    eventList_->setObjectName(QStringLiteral("eventList"));
    eventList_->setAccessibleName(QStringLiteral("Previous Events"));
    eventList_->setGeometry(40, 52, 400, 200);
    // Two unheaded columns, the event name and "Final" or "---", split 75% to 25% of the 400-pixel
    // width.
    eventList_->setHeadings({QString(), QString()});
    eventList_->setHasHeading(false);
    eventList_->setColumnWidths(QStringLiteral("75%,25%"));
    eventList_->setSelectionMode(QAbstractItemView::SingleSelection);
    eventList_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    eventList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    eventList_->header()->setSectionResizeMode(QHeaderView::Fixed);
    eventList_->setSortingEnabled(false);
    eventList_->setDragEnabled(false);
    eventList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection change shows or hides the minus button.
    connect(eventList_, &printingLB::change, this, &OpenEventScrn::eventList_Change);
    // A double-click takes the same path as the Open button.
    connect(eventList_, &QTreeWidget::itemDoubleClicked, this, [this] { eventList_DoubleClick(); });

    openBtn_ = new newMRWBtn(this);
    openBtn_->setObjectName(QStringLiteral("openBtn"));
    openBtn_->setGeometry(40, 20, 128, 30);
    openBtn_->setCaption(QStringLiteral("Open"), false);
    connect(openBtn_, &newMRWBtn::MouseUp, this, [this] { openBtn_MouseUp(); });

    createBtn_ = new newMRWBtn(this);
    createBtn_->setObjectName(QStringLiteral("createBtn"));
    createBtn_->setGeometry(40, 305, 128, 30);
    createBtn_->setCaption(QStringLiteral("Create"), true);
    connect(createBtn_, &newMRWBtn::MouseUp, this, [this] { createBtn_MouseUp(); });

    label2_ = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("new event"), QRect(181, 308, 259, 20));

    label3_ = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("-- OR --"), QRect(188, 264, 101, 22));
    QFont f = label3_->font();
    f.setPointSize(14);
    label3_->setFont(f);
    label3_->setAlignment(Qt::AlignCenter);

    // Hidden until a row is selected; eventList_Change toggles it.
    deleteBtn_ = new DeleteButton(this);
    deleteBtn_->setObjectName(QStringLiteral("deleteBtn"));
    deleteBtn_->setGeometry(40, 254, 22, 22);
    deleteBtn_->setToolTip(QStringLiteral("Delete the selected event"));
    deleteBtn_->setVisible(false);

    eventList_->setFocus();
}

// With no open league data or no stored events, Open is hidden and Create is the only button left.
// Each row is tagged with its recID, and every later handler reads the id from that tag, not from
// the row text.
void OpenEventScrn::loadSavedEvents()
{
    QList<EventRecord> events;
    if (DBCtrl::isVextDataOpen())
        events = EventStore::league().all();
    if (events.isEmpty()) {
        openBtn_->setVisible(false);
        label1_->setText(QStringLiteral("(No Events Saved)"));
        return;
    }
    for (const EventRecord &e : events) {
        const int row = eventList_->addRow({e.eventName, e.isFinal ? QStringLiteral("Final") : QStringLiteral("---")});
        eventList_->setRowTag(row, e.recID);
    }
}

// rtrnID is reset before each run, so any accept that does not set it answers "0", a new event.
QString OpenEventScrn::getSelEventID()
{
    rtrnID = QStringLiteral("0");
    Modal::exec(this);
    return rtrnID;
}

// listIndex is below 0 when no row is selected, which hides the button.
void OpenEventScrn::eventList_Change() { deleteBtn_->setVisible(eventList_->listIndex() >= 0); }

void OpenEventScrn::eventList_DoubleClick() { setSelectedEvent(); }

// Without a selection the dialog stays open and the label turns into a prompt. Otherwise the tag
// becomes decimal text, for example tag 17 gives "17"; a row with no tag reads as 0 and so answers
// "0".
void OpenEventScrn::setSelectedEvent()
{
    const int row = eventList_->listIndex();
    if (row < 0) {
        label1_->setText(QStringLiteral("PLEASE SELECT AN EVENT"));
        return;
    }
    rtrnID = QString::number(eventList_->rowTag(row).toLongLong());
    accept();
}

void OpenEventScrn::openBtn_MouseUp()
{
    openBtn_->hndlMouseUp();
    setSelectedEvent();
}

void OpenEventScrn::createBtn_MouseUp()
{
    createBtn_->hndlMouseUp();
    // rtrnID is left at "0", meaning a new event.
    accept();
}

void OpenEventScrn::deleteBtn_MouseDown()
{
    // Only marks the press and repaints; the delete waits for the release.
    isDepr = true;
    deleteBtn_->update();
}

// The press is cleared and repainted first, so the button looks released even when no row is
// selected or the user cancels.
void OpenEventScrn::deleteBtn_MouseUp()
{
    isDepr = false;
    deleteBtn_->update();
    const int row = eventList_->listIndex();
    if (row < 0 || !askDelete())
        return;
    // The event row and its score records go in one transaction; a failure leaves both.
    QSqlError error;
    if (!DBCtrl::deleteEvent(QString::number(eventList_->rowTag(row).toLongLong()), &error)) {
        DBCtrl::reportDBError(error);
        return;
    }
    // The row leaves the list only after the database delete succeeded; on failure it stays.
    eventList_->removeRow(row);
}

// True only when the user picks "Delete", button 0. A finalised event is refused with a message
// and no question is asked.
bool OpenEventScrn::askDelete()
{
    const int row = eventList_->listIndex();
    if (row < 0)
        return false;
    if (DBCtrl::isEventFinalized(QString::number(eventList_->rowTag(row).toLongLong()))) {
        Globals2::gShowMsg(true, QStringLiteral("This event has been finalized and cannot be deleted."),
                           QStringLiteral("To remove all Events, start a new season"));
        return false;
    }
    return Modal::question(QStringLiteral("Deleting this event will remove all scores, groupings and other data."),
                           QStringLiteral("This action cannot be undone!"),
                           {QStringLiteral("Delete"), QStringLiteral("Cancel")}, Modal::kCancelButton, this)
           == 0;
}

// Always answers false; keyPressEvent ignores the result.
bool OpenEventScrn::Event_KeyDown(const QString &key)
{
    if (Globals2::gIsEnterKey(key))
        accept();   // a new event, whatever row is selected
    return false;
}

void OpenEventScrn::keyPressEvent(QKeyEvent *event)
{
    Event_KeyDown(Globals2::gKeyText(event));
    // No way out but Open, Create, Return and Enter: Escape does nothing here.
    event->accept();
}

// The background pixmap is stretched over the whole 480 x 362 window; without it nothing is
// painted here.
void OpenEventScrn::paintEvent(QPaintEvent *)
{
    if (const QPixmap *pic = Resources::msgBoxBkg()) {
        QPainter g(this);
        g.drawPixmap(rect(), *pic);
    }
}
