/*
 * Lets the user pick one golfer of the open league from a modal list and hands back "name^ID" as a
 * string. getAPlayer fills the list, runs the window modally and then returns plInfo. Picking a
 * row sets plInfo and accepts the dialog. The Cancel button and Return/Enter clear plInfo and
 * reject it. Escape is absorbed, so it neither cancels nor closes the window.
 */
#include "golfers/playerslistscrn.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "app/resources.h"
#include "store/golferstore.h"
#include "ui/newmrwbtn.h"
#include "ui/printinglb.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

playersListScrn::playersListScrn(QWidget *parent) : QDialog(parent)
{
    Layout();
    CreateControls();
}

void playersListScrn::Layout()
{
    setObjectName(QStringLiteral("playersListScrn"));
    setWindowTitle(QStringLiteral("Select A Player"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    resize(300, 734);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setModal(true);
}

void playersListScrn::CreateControls()
{
    theList_ = new printingLB(this);
    theList_->setObjectName(QStringLiteral("theList"));
    theList_->setGeometry(20, 12, 260, 652);
    theList_->setHeadings({QStringLiteral("Name"), QStringLiteral("ID")});
    theList_->setColumnWidths(QStringLiteral("75%,25%"));
    theList_->setSelectionMode(QAbstractItemView::SingleSelection);
    theList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    theList_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    theList_->header()->setSectionResizeMode(QHeaderView::Fixed);
    theList_->setSortingEnabled(false);
    connect(theList_, &printingLB::change, this, &playersListScrn::theList_Change);

    cancelBtn_ = new newMRWBtn(this);
    cancelBtn_->setObjectName(QStringLiteral("newMRWBtn1"));
    cancelBtn_->setGeometry(86, 684, 128, 30);
    cancelBtn_->setCaption(QStringLiteral("Cancel"), true);
    connect(cancelBtn_, &newMRWBtn::MouseUp, this, &playersListScrn::newMRWBtn1_MouseUp);
    theList_->setFocus();
}

void playersListScrn::fillPlayerList()
{
    if (!GolferStore::isLeagueOpen())
        return;
    for (const GolferStore::ListEntry &g : GolferStore::league().list()) {
        // "^" separates the name from the ID in the answer: a name never carries one into it.
        QString name = g.firstName + u' ' + g.lastName;
        name.replace(u'^', u' ');
        theList_->addRow({name, QString::number(g.id)});
    }
    // No row starts selected, so only a row the user picks chooses a golfer. theList_Change
    // ignores an index of -1.
    theList_->setListIndex(-1);
}

QString playersListScrn::getAPlayer()
{
    // The list is filled just before the window is shown, so it reflects the league as it is when
    // getAPlayer is called.
    fillPlayerList();
    Modal::exec(this);
    return plInfo;
}

void playersListScrn::theList_Change()
{
    const int row = theList_->listIndex();
    if (row < 0)
        return;
    // For example, the row "Ann Lee" with ID 42 gives "Ann Lee^42". Because any "^" in the name
    // was replaced when filling, the first "^" always splits name from ID.
    plInfo = theList_->cell(row, 0) + u'^' + theList_->cell(row, 1);
    accept();
}

void playersListScrn::newMRWBtn1_MouseUp(int, int)
{
    cancelBtn_->hndlMouseUp();
    // Clearing plInfo makes getAPlayer answer "" for a cancel, even if a row was chosen earlier.
    plInfo.clear();
    reject();
}

bool playersListScrn::KeyDown(const QString &key)
{
    // Return and Enter cancel rather than choose; this is what makes them close the window with an
    // empty answer.
    if (Globals2::gIsEnterKey(key)) {
        plInfo.clear();
        reject();
    }
    return false;
}

void playersListScrn::keyPressEvent(QKeyEvent *event)
{
    KeyDown(Globals2::gKeyText(event));
    // Escape leaves the window open with nothing chosen.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // KeyDown has already rejected on these keys. Accepting the event keeps QDialog's own Return
    // handling from acting a second time.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void playersListScrn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (const QPixmap *bkg = Resources::NickelBkg())
        p.drawPixmap(rect(), *bkg);
}
