/*
 * The preferences dialog: one modal window, reached through instance(), lays out its controls at
 * fixed pixel positions, fills them from the global Prefs when built and copies them back when
 * Save is released. The two folder pickers and the minimum-scores popup also write their choice
 * into Prefs at once, while the user-defined names and value lists reach Prefs only through
 * SavePrefs. Escape, Return, Enter and close requests are all swallowed, so Save, which calls
 * accept, is the way out; ShowModal then schedules the window's deletion. A backup window opened
 * from here is this window's child while it is open, and is set free, keeping its place and
 * visibility, when this one finishes or is destroyed.
 */
#include "settings/prefscrn.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "app/resources.h"
#include "settings/backupdlog.h"
#include "settings/backupjob.h"
#include "settings/udffields.h"
#include "settings/udfvalues.h"
#include "store/prefs.h"
#include "ui/newmrwbtn.h"
#include "ui/newplus_minusctr.h"
#include "ui/pressable.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

namespace {

// Tracks the one open window; QPointer turns null once the window is deleted after ShowModal, so
// the next instance() builds a fresh one that reloads the preferences.
QPointer<PrefScrn> g_instance;

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    return l;
}

// Changes only the WindowText role of the widget's own palette; the other roles stay as they were.
void setTextColor(QWidget *w, const QColor &color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, color);
    w->setPalette(pal);
}

// Sets size and italic together, so a call that leaves out `italic` also turns italics off.
void setPointSize(QWidget *w, int size, bool italic = false)
{
    QFont f = w->font();
    f.setPointSize(size);
    f.setItalic(italic);
    w->setFont(f);
}

QPushButton *bevelButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setAutoDefault(false);   // Return in the window presses nothing
    return b;
}

} // namespace

PrefScrn *PrefScrn::instance()
{
    // Built on first use; every caller then gets the same object until it is deleted.
    if (!g_instance)
        g_instance = new PrefScrn;
    return g_instance.data();
}

PrefScrn::PrefScrn(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrefScrn"));
    setWindowTitle(QStringLiteral("Preferences"));
    // A movable modal frame without a close box: Save is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(580, 616);
    // Order matters: LoadPrefs writes into the controls that CreateControls makes.
    CreateControls();
    LoadPrefs();
}

// Children die with their parent in Qt, so an owned backup window must be set free before this one
// is destroyed.
PrefScrn::~PrefScrn() { releaseBackupWindow(); }

// No layouts are used: every control has a fixed rectangle inside the 580 by 616 window.
void PrefScrn::CreateControls()
{
    QLabel *backupLbl = label(this, "Label1", QStringLiteral("Location of Data Backup"), QRect(40, 20, 224, 20));
    backupBtn_ = bevelButton(this, "backupBtn", QStringLiteral("Backup Now"), QRect(364, 20, 120, 22));
    connect(backupBtn_, &QPushButton::clicked, this, &PrefScrn::backupBtn_Action);

    dataBackupFld_ = new QLineEdit(this);
    dataBackupFld_->setObjectName(QStringLiteral("dataBackupFld"));
    dataBackupFld_->setGeometry(40, 46, 445, 22);
    dataBackupFld_->setReadOnly(true);
    nameFieldByLabel(dataBackupFld_, backupLbl);
    chgBackupBtn_ = bevelButton(this, "chgBackupBtn", QStringLiteral("Change"), QRect(494, 46, 60, 22));
    setPointSize(chgBackupBtn_, 10);
    connect(chgBackupBtn_, &QPushButton::clicked, this, &PrefScrn::chgBackupBtn_Action);

    QLabel *htmlLbl = label(this, "Label2",
                            QStringLiteral("Location where HTML files and exported course files will be placed"),
                            QRect(40, 86, 445, 20));
    htmlLocFld_ = new QLineEdit(this);
    htmlLocFld_->setObjectName(QStringLiteral("htmlLocFld"));
    htmlLocFld_->setGeometry(40, 112, 445, 22);
    htmlLocFld_->setReadOnly(true);
    nameFieldByLabel(htmlLocFld_, htmlLbl);
    chgHTMLBtn_ = bevelButton(this, "chgHTMLBtn", QStringLiteral("Change"), QRect(494, 112, 60, 22));
    setPointSize(chgHTMLBtn_, 10);
    connect(chgHTMLBtn_, &QPushButton::clicked, this, &PrefScrn::chgHTMLBtn_Action);

    minScoresPop_ = new QComboBox(this);
    minScoresPop_->setObjectName(QStringLiteral("minScoresPop"));
    minScoresPop_->setGeometry(40, 156, 60, 20);
    // Index i - 1 holds the number i, so index 4 shows "5"; LoadPrefs and SavePrefs rely on value
    // = index + 1.
    for (int i = 1; i <= 10; ++i)
        minScoresPop_->addItem(QString::number(i));
    // Connected once the items are in: filling the popup is no choice of the user's.
    connect(minScoresPop_, &QComboBox::currentIndexChanged, this, &PrefScrn::minScoresPop_Change);
    nameFieldByLabel(minScoresPop_, label(this, "Label7", QStringLiteral("Minimum # of scores for calc handicap"),
                                          QRect(107, 157, 249, 20)));
    QLabel *usga = label(this, "Label8", QStringLiteral("USGA recommends 5"), QRect(359, 158, 179, 20));
    setTextColor(usga, QColor(255, 10, 6));
    setPointSize(usga, 10);

    showNoticeBtn_ = new QCheckBox(QStringLiteral("Show notice when data is successfully saved"), this);
    showNoticeBtn_->setObjectName(QStringLiteral("showNoticeBtn"));
    showNoticeBtn_->setGeometry(40, 191, 307, 20);

    QLabel *section = label(this, "Label3", QStringLiteral("-- USER DEFINED DATA --"), QRect(141, 219, 318, 20));
    section->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setTextColor(section, QColor(102, 102, 255));
    label(this, "Label4", QStringLiteral("#1 - Team"), QRect(40, 254, 100, 20));
    label(this, "Label5", QStringLiteral("#2 -"), QRect(220, 254, 31, 20));
    label(this, "Label6", QStringLiteral("#3 -"), QRect(400, 253, 31, 20));
    // lblFld_[0] sits beside "#2 -" and lblFld_[1] beside "#3 -", so UDFLabel[0] and UDFLabel[1]
    // name the second and third fields; the first is fixed as "Team".
    const QRect names[2] = {QRect(252, 253, 120, 22), QRect(432, 253, 120, 22)};
    for (int i = 0; i < 2; ++i) {
        lblFld_[i] = new UDFLblFld(i, this);
        lblFld_[i]->setGeometry(names[i]);
        connect(lblFld_[i], &UDFLblFld::nameRefused, this, [] {
            Globals2::gShowMsg(false, UDFValues::longNameMessage(), UDFValues::longNameExplanation());
        });
    }
    for (int i = 0; i < 3; ++i) {
        // Columns start at x = 40, 220 and 400, under the three numbered headings; each list's
        // plus/minus control sits below it at y = 452.
        const int left = 40 + 180 * i;
        valList_[i] = new UDFValList(i, this);
        valList_[i]->setGeometry(left, 287, 160, 160);
        // The index is captured by value, so each handler acts on its own list.
        connect(valList_[i], &QTreeWidget::itemDoubleClicked, this, [this, i] { UDFValList_DoubleClick(i); });
        connect(valList_[i], &UDFValList::valueRefused, this, [] {
            Globals2::gShowMsg(false, UDFValues::refusedValueMessage(), UDFValues::refusedValueExplanation());
        });
        plusMinus_[i] = new newPlus_MinusCtr(this);
        plusMinus_[i]->setObjectName(QStringLiteral("ListPlusMInus%1").arg(i + 1));
        plusMinus_[i]->setGeometry(left, 452, 44, 22);
        plusMinus_[i]->setItemName(QStringLiteral("value"));
        connect(plusMinus_[i], &newPlus_MinusCtr::plusPressed, this, [this, i] { ListPlusMInus_plusPressed(i); });
        connect(plusMinus_[i], &newPlus_MinusCtr::minusPressed, this, [this, i] { ListPlusMInus_minusPressed(i); });
    }

    QLabel *dataLbl = label(this, "Label9", QStringLiteral("Location of Data Files"), QRect(40, 486, 200, 20));
    setTextColor(dataLbl, QColor(255, 254, 227));
    dataFolPath_ = label(this, "dataFolPath", QString(), QRect(40, 508, 442, 20));
    openDataBtn_ = bevelButton(this, "openDataBtn", QStringLiteral("Open..."), QRect(497, 508, 60, 22));
    connect(openDataBtn_, &QPushButton::clicked, this, &PrefScrn::openDataBtn_Action);
    QLabel *warning = label(this, "warningLbl",
                            QStringLiteral("Removing files from this location will make those files unavailable to the app"),
                            QRect(40, 528, 445, 38));
    setTextColor(warning, QColor(251, 0, 14));
    setPointSize(warning, 10, true);
    // Too long for one line: it wraps into the room above the Save button.
    warning->setWordWrap(true);
    warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    saveBtn_ = new newMRWBtn(this);
    saveBtn_->setObjectName(QStringLiteral("saveBtn"));
    saveBtn_->setGeometry(426, 566, 128, 30);
    saveBtn_->setCaption(QStringLiteral("Save"), true);
    connect(saveBtn_, &newMRWBtn::MouseUp, this, &PrefScrn::saveBtn_MouseUp);

    // Keyboard order of the controls that take the focus.
    QWidget *order[] = {dataBackupFld_, chgBackupBtn_, htmlLocFld_, chgHTMLBtn_, valList_[0], lblFld_[0],
                        lblFld_[1], valList_[1], valList_[2], minScoresPop_, openDataBtn_, showNoticeBtn_,
                        backupBtn_};
    // Links each entry to the next: 13 widgets give 12 setTabOrder calls, from order[0]→order[1]
    // to order[11]→order[12].
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void PrefScrn::ShowModal()
{
    Globals2::gCenterOnScreen(this);
    // Blocks until the dialog finishes; deleteLater then frees it once control is back in the
    // event loop.
    Modal::exec(this);
    deleteLater();
}

void PrefScrn::LoadPrefs()
{
    const Prefs *prefs = Globals2::gPrefs;
    // Without global preferences the controls keep their empty start values.
    if (!prefs)
        return;
    dataBackupFld_->setText(prefs->prBackupLoc);
    htmlLocFld_->setText(prefs->prHTMLLoc);
    lblFld_[0]->setText(prefs->UDFLabel[0]);
    lblFld_[1]->setText(prefs->UDFLabel[1]);
    // 1 to 10 shows itself; anything else (0 included) shows the recommended 5.
    const qint64 minScores = prefs->prMinScores;
    minScoresPop_->setCurrentIndex(minScores >= 1 && minScores <= 10 ? int(minScores - 1) : 4);
    // Called by hand because setCurrentIndex emits no signal when the index does not change; it
    // also writes an out-of-range stored count back as 5. Example: prMinScores 0 → index 4 →
    // prMinScores becomes 5.
    minScoresPop_Change();
    showNoticeBtn_->setChecked(prefs->prShowNotice);
    for (int i = 0; i < 3; ++i) {
        // Cleared first, so loading again does not add the rows twice.
        valList_[i]->clear();
        for (const QString &value : UDFValues::split(prefs->UDFVals[size_t(i)]))
            valList_[i]->addRow(value);
    }

    // Only looked up: the window never makes the data folder.
    const QString data = BackupJob::dataFolderPath();
    // Kept only when it names an existing folder; an empty dataF shows the error text and disables
    // Open.
    dataF = !data.isEmpty() && QFileInfo(data).isDir() ? data : QString();
    dataFolPath_->setText(dataF.isEmpty() ? QStringLiteral("Error finding the data folder.")
                                          : QDir::toNativeSeparators(dataF));
    openDataBtn_->setEnabled(!dataF.isEmpty());
}

void PrefScrn::SavePrefs()
{
    Prefs *prefs = Globals2::gPrefs;
    if (!prefs)
        return;
    // A value still being typed counts: the Save button takes no focus from the editor.
    for (UDFValList *list : valList_)
        list->finishEditing();
    prefs->prBackupLoc = dataBackupFld_->text();
    prefs->prHTMLLoc = htmlLocFld_->text();
    prefs->UDFLabel[0] = lblFld_[0]->text();
    prefs->UDFLabel[1] = lblFld_[1]->text();
    // Index 0..9 is stored as 1..10.
    prefs->prMinScores = minScoresPop_->currentIndex() + 1;
    prefs->prShowNotice = showNoticeBtn_->isChecked();
    for (int i = 0; i < 3; ++i)
        prefs->UDFVals[size_t(i)] = UDFValues::join(valList_[i]->values());
    // A failed write leaves the settings marked changed, so the quit tries again.
    if (!prefs->writePrefs())
        Globals2::gShowMsg(true, QStringLiteral("There was an error writing the preferences."),
                           QStringLiteral("Changes were not saved."));
}

QString PrefScrn::chooseFolder(const QString &title, const QString &prompt)
{
    // Opens in the home folder with one Select button; a cancel gives an empty string, which the
    // callers treat as no change.
    Modal::Request r;
    r.kind = Modal::Kind::ChooseFolder;
    r.title = title;
    r.message = prompt;
    r.buttons = QStringList{QStringLiteral("Select")};
    r.directory = QDir::homePath();
    r.parent = this;
    const Modal::Answer a = Modal::ask(r);
    return a.accepted ? a.path : QString();
}

void PrefScrn::chgBackupBtn_Action()
{
    const QString folder = chooseFolder(QStringLiteral("Select Backup Location"),
                                        QStringLiteral("Select the folder where the backup data should be stored."));
    if (folder.isEmpty())
        return;
    const QString data = BackupJob::dataFolderPath();
    // Only a folder inside the data folder is refused; every other result of checkLocation is
    // taken.
    if (BackupJob::checkLocation(folder, data) == BackupJob::Location::InsideDataFolder) {
        Globals2::gShowMsg(true, QStringLiteral("A backup cannot be kept inside the data folder."),
                           QStringLiteral("Please choose a folder outside %1.").arg(QDir::toNativeSeparators(data)));
        return;
    }
    // Stored and shown with native separators; Prefs gets it at once, and SavePrefs later copies
    // the same field text again.
    const QString native = QDir::toNativeSeparators(folder);
    if (Globals2::gPrefs)
        Globals2::gPrefs->prBackupLoc = native;
    dataBackupFld_->setText(native);
}

void PrefScrn::chgHTMLBtn_Action()
{
    const QString folder = chooseFolder(
        QStringLiteral("Select Web File Location"),
        QStringLiteral("Select the folder where the web files (HTML) generated by Vext should be stored."));
    if (folder.isEmpty())
        return;
    const QString native = QDir::toNativeSeparators(folder);
    if (Globals2::gPrefs)
        Globals2::gPrefs->prHTMLLoc = native;
    htmlLocFld_->setText(native);
}

void PrefScrn::minScoresPop_Change()
{
    // Index -1, an empty popup, is skipped; otherwise index + 1 is stored.
    if (Globals2::gPrefs && minScoresPop_->currentIndex() >= 0)
        Globals2::gPrefs->prMinScores = minScoresPop_->currentIndex() + 1;
}

void PrefScrn::openDataBtn_Action()
{
    if (!dataF.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(dataF));
}

void PrefScrn::backupBtn_Action()
{
    // Owned by this modal window while it is open, so its Close button takes clicks.
    backUpDlog *dlg = backUpDlog::instance(this);
    dlg->show();
    // Brings the window to the front even when it was already showing.
    dlg->raise();
}

void PrefScrn::saveBtn_MouseUp()
{
    // The button finishes its own release handling before the preferences are written and the
    // dialog is accepted.
    saveBtn_->hndlMouseUp();
    SavePrefs();
    accept();
}

void PrefScrn::ListPlusMInus_plusPressed(int list)
{
    UDFValList *l = valList_[list];
    // The open edit is committed first, then a blank row is added at the end and opened for
    // editing at rowCount() - 1.
    l->finishEditing();
    l->addRow(QString());
    l->editRow(l->rowCount() - 1);
}

void PrefScrn::ListPlusMInus_minusPressed(int list)
{
    UDFValList *l = valList_[list];
    const int row = l->listIndex();
    // A negative listIndex means no row is selected: the press only beeps.
    if (row < 0) {
        QApplication::beep();
        return;
    }
    // Any open edit is committed before the selected row is removed.
    l->finishEditing();
    l->removeRow(row);
}

void PrefScrn::UDFValList_DoubleClick(int list)
{
    UDFValList *l = valList_[list];
    const int row = l->listIndex();
    // A double click with no row selected does nothing.
    if (row >= 0)
        l->editRow(row);
}

// Only direct children are searched. setParent hides a widget, so visibility and position are read
// first and put back after it becomes a top-level window with its own flags.
void PrefScrn::releaseBackupWindow()
{
    // A backup window this window owns stays open on its own when this one goes.
    for (backUpDlog *dlg : findChildren<backUpDlog *>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool shown = dlg->isVisible();
        const QPoint at = dlg->pos();
        dlg->setParent(nullptr, dlg->windowFlags());
        dlg->move(at);
        if (shown)
            dlg->show();
    }
}

void PrefScrn::done(int result)
{
    // Runs before QDialog::done, so the backup window stays out of this dialog's closing and
    // deletion; the destructor's later call then finds no children.
    releaseBackupWindow();
    QDialog::done(result);
}

void PrefScrn::paintEvent(QPaintEvent *)
{
    // The background image is stretched over the whole window; without it the default background
    // stays.
    if (const QPixmap *bkg = Resources::msgBoxBkg()) {
        QPainter p(this);
        p.drawPixmap(rect(), *bkg);
    }
}

void PrefScrn::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Accepting the event keeps QDialog from rejecting on Escape or pressing a default button
        // on Return.
        event->accept();   // neither closes the window
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void PrefScrn::closeEvent(QCloseEvent *event)
{
    // Asked to close by the window system (there is no close box) or by anyone else: Save is
    // the way out, and it closes the window without a close event.
    event->ignore();
}
