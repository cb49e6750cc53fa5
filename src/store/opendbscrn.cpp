/*
 * The sheet where the user picks the league data set to work with: the league used last, another
 * from the list, or a new one named from a league and a year. getUserDB builds it on the stack and
 * prepare fills its controls from the league file names. Continue or Enter then runs dbSetValues,
 * which accepts with selectedDB set, or, after creating a new file while older leagues exist,
 * shows askDBCtr and waits. During that wait a click on a league name copies its golfers into the
 * new file through transferDatatoNewDB. Escape is swallowed, so the sheet closes only through
 * these paths.
 */
#include "store/opendbscrn.h"

#include "app/appsession.h"
#include "app/globals2gui.h"
#include "app/modal.h"
#include "app/resources.h"
#include "store/askdbctr.h"
#include "store/dbctrl.h"
#include "store/dbctrlgui.h"
#include "store/prefs.h"
#include "ui/activityscrn.h"
#include "ui/newmrwbtn.h"
#include "ui/pressable.h"

#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The fixed size of the sheet, and also the size at which pictures() asks for the background that
// paintEvent draws over the whole sheet.
constexpr QSize kSheetSize{540, 358};
// The Continue button's place; its size is also the size wanted for the button's picture in
// pictures().
constexpr QRect kContinueRect{206, 308, 128, 30};
// Indexed by a selDBBtn's index 0 to 2; kTops holds each button's top in window coordinates, level
// with the field beside it (44, 90, 214).
const char *const kCaptions[3] = {"Use the data from:", "Open data set:", "Create new data set:"};
const int kTops[3] = {45, 90, 214};
// Controls inside the group box are placed in window coordinates less the box's corner.
constexpr int kBoxLeft = 20;
// These equal the group box's own corner set in the constructor (20, 16); moving the box means
// changing them too.
constexpr int kBoxTop = 16;

QString currentYear() { return QString::number(QDate::currentDate().year()); }
} // namespace

// For example, index 1 gets the second caption and lands at (39 - 20, 90 - 16) = (19, 74) inside
// the box.
OpenDBScrn::selDBBtn::selDBBtn(int index, QWidget *parent) : QRadioButton(parent), index_(index)
{
    setObjectName(QStringLiteral("selDBBtn(%1)").arg(index));
    setText(QString::fromLatin1(kCaptions[index]));
    setGeometry(39 - kBoxLeft, kTops[index] - kBoxTop, 150, 20);
    setChecked(false);
}

OpenDBScrn::OpenDBScrn(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OpenDBScrn"));
    setWindowTitle(QStringLiteral("Select DB"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kSheetSize);
    setAttribute(Qt::WA_OpaquePaintEvent);   // the paper covers the whole sheet
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    newYearFld = new QGroupBox(QStringLiteral("Select A Data Set"), this);
    newYearFld->setObjectName(QStringLiteral("newYearFld"));
    newYearFld->setGeometry(20, 16, 500, 267);

    // The three buttons share the group box as parent, so as radio buttons only one of them can be
    // checked at a time.
    for (int i = 0; i < 3; ++i)
        selDB[i] = new selDBBtn(i, newYearFld);

    curDBFld = new QLineEdit(newYearFld);
    curDBFld->setObjectName(QStringLiteral("curDBFld"));
    curDBFld->setGeometry(198 - kBoxLeft, 44 - kBoxTop, 300, 22);
    curDBFld->setReadOnly(true);
    curDBFld->setAccessibleName(QStringLiteral("Use the data from"));   // the choice beside it
    // The filter lets a click on this read-only field pick its league for a golfer transfer (see
    // eventFilter).
    curDBFld->installEventFilter(this);

    DBListbox = new QListWidget(newYearFld);
    DBListbox->setObjectName(QStringLiteral("DBListbox"));
    DBListbox->setAccessibleName(QStringLiteral("Open data set"));
    DBListbox->setGeometry(198 - kBoxLeft, 90 - kBoxTop, 300, 100);
    DBListbox->setSelectionMode(QAbstractItemView::SingleSelection);
    DBListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DBListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(DBListbox, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // Rows count as a choice only once a new file has been created and dbSetValues set
        // acceptDBNameClick.
        if (acceptDBNameClick && item)
            transferDatatoNewDB(item->text());
    });

    auto makeLabel = [this](const char *name, const QString &text, const QRect &r) {
        auto *l = new QLabel(text, newYearFld);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r.translated(-kBoxLeft, -kBoxTop));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = l->font();
        f.setItalic(true);
        l->setFont(f);
        return l;
    };
    // The rectangles are in window coordinates; makeLabel moves them into the group box.
    Label1 = makeLabel("Label1", QStringLiteral("League:"), QRect(198, 214, 60, 20));
    Label2 = makeLabel("Label2", QStringLiteral("Year:"), QRect(198, 245, 60, 20));

    newLeagueFld = new QLineEdit(newYearFld);
    newLeagueFld->setObjectName(QStringLiteral("newLeagueFld"));
    newLeagueFld->setGeometry(262 - kBoxLeft, 214 - kBoxTop, 236, 22);
    newLeagueFld->setPlaceholderText(QStringLiteral("My Golf League"));

    newYrFld = new QLineEdit(newYearFld);
    newYrFld->setObjectName(QStringLiteral("newYrFld"));
    newYrFld->setGeometry(262 - kBoxLeft, 245 - kBoxTop, 80, 22);
    newYrFld->setText(currentYear());
    nameFieldByLabel(newLeagueFld, Label1);
    nameFieldByLabel(newYrFld, Label2);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(190, 285, 160, 16);
    Label3->setAlignment(Qt::AlignCenter);
    QFont small = Label3->font();
    small.setItalic(true);
    small.setPointSize(10);
    Label3->setFont(small);
    Label3->setText(AppSession::longVersion());

    // Hidden until a new file has been created while older leagues exist; its Cancel accepts the
    // sheet without any transfer.
    myAskDBCtr = new askDBCtr(this);
    myAskDBCtr->setObjectName(QStringLiteral("myAskDBCtr"));
    myAskDBCtr->move(20, 300);
    myAskDBCtr->hide();
    connect(myAskDBCtr, &askDBCtr::CancelClicked, this, &OpenDBScrn::myAskDBCtr_CancelClicked);

    ContBtn = new newMRWBtn(this);
    ContBtn->setObjectName(QStringLiteral("ContBtn"));
    ContBtn->setGeometry(kContinueRect);
    ContBtn->setCaption(QStringLiteral("Continue"), true);
    ContBtn->isDepressed = false;
    connect(ContBtn, &newMRWBtn::MouseUp, this, [this](int, int) { ContBtn_MouseUp(); });

    setTabOrder(selDB[0], selDB[1]);
    setTabOrder(selDB[1], selDB[2]);
    setTabOrder(selDB[2], curDBFld);
    setTabOrder(curDBFld, DBListbox);
    setTabOrder(DBListbox, newLeagueFld);
    setTabOrder(newLeagueFld, newYrFld);

    Globals2::gCenterOnScreen(this);
}

OpenDBScrn::~OpenDBScrn() = default;

QString OpenDBScrn::getUserDB(const QStringList &names)
{
    // Without a league folder the program is quitting (check4DataDB said so): nothing to choose.
    if (DBCtrl::dataFol().isEmpty())
        return QString();
    // Modal::exec runs the sheet until it closes; result() is read before the sheet leaves scope.
    OpenDBScrn sheet(ActivityScrn::hubWindow());
    sheet.prepare(names);
    Modal::exec(&sheet);
    return sheet.result();
}

QString OpenDBScrn::result() const
{
    // Only a completed choice counts; a sheet closed any other way answers "".
    return (QDialog::result() == QDialog::Accepted || created_) ? selectedDB : QString();
}

void OpenDBScrn::prepare(const QStringList &names)
{
    curDBFld->clear();
    DBListbox->clear();
    // With no league files only creation is possible, so the first two choices are disabled.
    if (names.isEmpty()) {
        selDB[0]->setEnabled(false);
        curDBFld->setEnabled(false);
        selDB[1]->setEnabled(false);
        DBListbox->setEnabled(false);
        selDB[2]->setChecked(true);
        newLeagueFld->setText(QStringLiteral("My Golf League"));
        newYrFld->setText(currentYear());
        newLeagueFld->setFocus();
        newLeagueFld->selectAll();   // the organiser's own name replaces the suggestion as it is typed
        return;
    }
    // A single league is offered as "Use the data from"; the list stays empty and disabled.
    if (names.size() == 1) {
        selDB[0]->setChecked(true);
        curDBFld->setText(names.first());
        selDB[1]->setEnabled(false);
        DBListbox->setEnabled(false);
        return;
    }
    // The list's rows have a look of their own; an empty list draws as any other (and is ready
    // sooner without a style sheet to read).
    if (DBListbox->styleSheet().isEmpty())
        DBListbox->setStyleSheet(QStringLiteral("QListWidget::item { border-bottom: 1px dotted #b0b0b0; color: black; }"
                                                 "QListWidget::item:selected { background: #3875d7; color: white; }"
                                                 "QListWidget::item:disabled { color: #a0a0a0; }"));
    // The league used last goes into the field, at most once; every other name goes into the list.
    // With names A, B, C and B last: field B, list A and C. When the last league is not among the
    // names, the field stays empty, choice 0 is disabled and the list starts on its first row.
    const QString last = Globals2::gPrefs ? Globals2::gPrefs->prLastDB : QString();
    for (const QString &n : names) {
        if (!last.isEmpty() && n == last && curDBFld->text().isEmpty())
            curDBFld->setText(n);
        else
            DBListbox->addItem(n);
    }
    if (!curDBFld->text().isEmpty()) {
        selDB[0]->setChecked(true);
        DBListbox->setCurrentRow(-1);
        DBListbox->clearSelection();
    } else {
        selDB[0]->setEnabled(false);
        curDBFld->setEnabled(false);
        selDB[1]->setChecked(true);
        DBListbox->setCurrentRow(0);
    }
}

void OpenDBScrn::dbSetValues()
{
    if (selDB[0]->isChecked()) {
        selectedDB = curDBFld->text();
        accept();
        return;
    }
    if (selDB[1]->isChecked()) {
        const QList<QListWidgetItem *> sel = DBListbox->selectedItems();
        if (sel.isEmpty()) {
            Modal::message(QStringLiteral("Please select a data set in the list."), this);
            return;
        }
        selectedDB = sel.first()->text();
        accept();
        return;
    }
    if (!selDB[2]->isChecked())
        return;

    if (newLeagueFld->text().isEmpty()) {
        Modal::message(QStringLiteral("Please provide a name for the new database."), this);
        return;
    }
    // The file name joins the two fields with an underscore: league "Mens" and year "7" give
    // "Mens_7.sqlite".
    const QString name = newLeagueFld->text() + u'_' + newYrFld->text() + QStringLiteral(".sqlite");
    QString why;
    if (!DBCtrl::isNewLeagueFileName(name, &why)) {
        Modal::message(why, this);
        return;
    }
    selectedDB = name;
    if (!DBCtrl::askCreateNewDBFile(selectedDB))
        return;
    // From here on result() answers the new name, whatever way the sheet closes.
    created_ = true;
    // When older leagues exist, the sheet stays open so one of them can be clicked to copy its
    // golfers, or Cancel pressed.
    if (!curDBFld->text().isEmpty() || DBListbox->count() > 0) {
        ContBtn->hide();
        myAskDBCtr->show();
        acceptDBNameClick = true;
        return;
    }
    accept();
}

void OpenDBScrn::transferDatatoNewDB(const QString &name)
{
    QSqlError error;
    // CannotOpen and CopyFailed leave the sheet open, so another league can be tried or Cancel
    // pressed; only Copied closes it.
    switch (DBCtrl::transferGolfers(name, &error)) {
    case DBCtrl::TransferResult::CannotOpen:
        Modal::message(QStringLiteral("Unable to connect to the previous database"), this);
        return;
    case DBCtrl::TransferResult::CopyFailed:
        Globals2::gShowMsg(true, QStringLiteral("There was an error when transfering player's data"),
                           QStringLiteral("You can transfer the data manually"));
        return;
    case DBCtrl::TransferResult::Copied:
        Modal::message(QStringLiteral("The transfer was successful"), this);
        accept();
        return;
    }
}

// The new file is kept without any golfers copied into it.
void OpenDBScrn::myAskDBCtr_CancelClicked() { accept(); }

void OpenDBScrn::ContBtn_MouseUp()
{
    ContBtn->hndlMouseUp();
    dbSetValues();
}

void OpenDBScrn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const qreal ratio = devicePixelRatioF();
    // The fallback fill is needed because the opaque-paint attribute leaves the whole sheet to
    // this method.
    if (const QPixmap *bkg = Resources::shared().pictureAt(QStringLiteral("msgBoxBkg"), size(), ratio))
        p.drawPixmap(0, 0, *bkg);
    else
        p.fillRect(rect(), palette().window());
}

QList<Resources::Cache::Wanted> OpenDBScrn::pictures(qreal ratio)
{
    // The pictures the sheet draws, each at the size it is drawn: the background at the sheet's
    // size, the default button at the Continue button's size.
    return {{QStringLiteral("msgBoxBkg"), kSheetSize, ratio}, {QStringLiteral("DefaultBtn"), kContinueRect.size(), ratio}};
}

void OpenDBScrn::keyPressEvent(QKeyEvent *event)
{
    // Enter acts as Continue, whichever control has the focus.
    if (Globals2::gIsEnterKey(event)) {
        event->accept();
        dbSetValues();
        return;
    }
    // Escape is swallowed so the sheet never closes without a choice.
    if (event->key() == Qt::Key_Escape) {   // the sheet closes only with a choice
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool OpenDBScrn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == curDBFld) {
        // The press is passed on untouched; only the release acts.
        if (event->type() == QEvent::MouseButtonPress)
            return false;
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(event);
            // The filter sees clicks on the field also while it is disabled and empty: those name no league.
            if (acceptDBNameClick && curDBFld->isEnabled() && !curDBFld->text().isEmpty()
                && me->button() == Qt::LeftButton && curDBFld->rect().contains(me->position().toPoint()))
                transferDatatoNewDB(curDBFld->text());
        }
    }
    return QDialog::eventFilter(watched, event);
}
