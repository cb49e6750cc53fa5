/*
 * Builds and runs the floating backup window: the constructor lays out the widgets, starts a
 * one-second poll timer, then checks the backup location and launches the worker thread. A failed
 * check goes through refuse(), which marks the window so setVisible() ignores requests to show it
 * and instance() makes a new window next time. Each poll tick asks the shared BackupJob whether it
 * has finished. The first tick that sees it done swaps the picture for the result text and starts
 * the closing countdown, which the Close button can cut short.
 */
#include "settings/backupdlog.h"

#include "app/globals2gui.h"
#include "app/resources.h"
#include "settings/backupjob.h"
#include "settings/progresswheel.h"
#include "store/prefs.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// QPointer turns null once the window, deleted on close, is gone, so instance() then creates a
// fresh one.
QPointer<backUpDlog> g_instance;

// displayCnv: the backup picture, scaled to fill the canvas; nothing when it cannot be loaded.
class BackupPicture : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // When the resource gives no picture, the canvas paints nothing and the window's own
        // background shows through.
        if (const QPixmap *pic = Resources::BUPic_Vext()) {
            QPainter p(this);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // Drawing into rect() stretches the picture to the canvas's 364 by 132 size, whatever
            // its own proportions.
            p.drawPixmap(rect(), *pic);
        }
    }
};

} // namespace

backUpDlog *backUpDlog::instance(QWidget *owner)
{
    // A refused window still exists until its deleteLater runs, so it is replaced rather than
    // returned; the new window checks the location again and may start a backup. `owner` only
    // matters when a window is created here.
    if (!g_instance || g_instance->isRefused())
        g_instance = new backUpDlog(owner);
    return g_instance.data();
}

backUpDlog::backUpDlog(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("backUpDlog"));
    setWindowTitle(QStringLiteral("Backing Up"));
    // Deleting on close is what clears g_instance; the job outlives the window because the thread
    // holds its own shared pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(364, 202);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(238, 232, 189));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    displayCnv_ = new BackupPicture(this);
    displayCnv_->setObjectName(QStringLiteral("displayCnv"));
    displayCnv_->setGeometry(0, 0, 364, 132);

    // Lies over the canvas but belongs to the window, so hiding the canvas leaves it alone.
    resultFld_ = new QTextEdit(this);
    resultFld_->setObjectName(QStringLiteral("resultFld"));
    resultFld_->setGeometry(20, 20, 324, 104);
    resultFld_->setReadOnly(true);
    resultFld_->setAcceptRichText(true);
    resultFld_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resultFld_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont small = resultFld_->font();
    small.setPointSize(10);
    resultFld_->setFont(small);
    QPalette text = resultFld_->palette();
    text.setColor(QPalette::Base, Qt::white);
    text.setColor(QPalette::Text, Qt::black);
    resultFld_->setPalette(text);
    // Stays hidden until cleanUpThread shows it and raises it above the canvas.
    resultFld_->hide();

    Label1_ = new QLabel(QStringLiteral("Backing up your data..."), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setGeometry(77, 136, 219, 19);
    Label1_->setAlignment(Qt::AlignCenter);

    Label2_ = new QLabel(QStringLiteral("One Moment Please"), this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setGeometry(104, 163, 156, 19);
    Label2_->setAlignment(Qt::AlignCenter);
    Label2_->setFont(small);

    wheel_ = new ProgressWheel(this);
    wheel_->setObjectName(QStringLiteral("ProgressWheel1"));
    wheel_->setGeometry(49, 163, 16, 16);

    CloseBtn_ = new QPushButton(QStringLiteral("Close"), this);
    CloseBtn_->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn_->setGeometry(272, 167, 80, 22);
    CloseBtn_->hide();
    connect(CloseBtn_, &QPushButton::clicked, this, &backUpDlog::CloseBtn_Action);

    copyTimer_ = new QTimer(this);
    copyTimer_->setObjectName(QStringLiteral("copyTimer"));
    // Polling every 1000 ms means completion shows up as much as a second after the job sets its
    // flag.
    copyTimer_->setInterval(1000);
    connect(copyTimer_, &QTimer::timeout, this, &backUpDlog::copyTimer_Action);
    closeTimer_ = new QTimer(this);
    closeTimer_->setObjectName(QStringLiteral("closeTimer"));
    // Each tick takes one from closeCt; starting at 6, the window closes on the sixth tick, about
    // six seconds after the results appear.
    closeTimer_->setInterval(1000);
    connect(closeTimer_, &QTimer::timeout, this, &backUpDlog::closeTimer_Action);

    Globals2::gCenterOnScreen(this);
    // The timer starts before startBackUp so that refuse() has a running timer to stop. A refused
    // window is still handed to the caller, and it is deleted once the event loop runs.
    copyTimer_->start();
    startBackUp();
}

backUpDlog::~backUpDlog() = default;

copyThread *backUpDlog::buThread() const { return buThread_.data(); }

void backUpDlog::setVisible(bool visible)
{
    // A refused window stays hidden whatever asks to show it; hiding still goes through.
    if (visible && refused_)
        return;
    QWidget::setVisible(visible);
}

void backUpDlog::refuse(const QString &msg, const QString &explanation)
{
    refused_ = true;
    copyTimer_->stop();
    // The message is shown first, and deletion waits for the event loop, so the caller's pointer
    // stays valid until control returns there.
    Globals2::gShowMsg(true, msg, explanation);
    deleteLater();
}

void backUpDlog::startBackUp()
{
    // Without preferences the location is empty, and checkLocation reports that as NotDesignated.
    const QString location = Globals2::gPrefs ? Globals2::gPrefs->prBackupLoc : QString();
    const QString data = BackupJob::dataFolderPath();
    QString backups;
    // checkLocation fills `backups` only when it answers Usable; in every other case it stays
    // empty and goes unused.
    switch (BackupJob::checkLocation(location, data, &backups)) {
    case BackupJob::Location::NotDesignated:
        refuse(QStringLiteral("You must designate a backup location to complete this operation."),
               QStringLiteral("See the Preferences Screen."));
        return;
    case BackupJob::Location::CannotForm:
        refuse(QStringLiteral("There was an error creating the backup location."), QStringLiteral("Error: 101"));
        return;
    case BackupJob::Location::InsideDataFolder:
        refuse(QStringLiteral("A backup cannot be kept inside the data folder."),
               QStringLiteral("Choose a backup location outside %1 in the Preferences Screen.")
                   .arg(QDir::toNativeSeparators(data)));
        return;
    case BackupJob::Location::Usable:
        break;
    }
    // When the folder cannot be made, the copies into it fail and their lines say so.
    BackupJob::makeBackupsFolder(backups);
    // The job exists only after a usable location, so job_ stays null in a refused window and the
    // null test in copyTimer_Action keeps that window from polling.
    job_ = std::make_shared<BackupJob>(data, backups);
    // Not a child of the window: the copy goes on when the window closes, and the thread object
    // goes once the copy has ended.
    auto *thread = new copyThread(job_);
    // Once run() returns, finished deletes the thread object, and buThread_ then reads null.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    buThread_ = thread;
    thread->start(QThread::NormalPriority);
}

void backUpDlog::copyTimer_Action()
{
    // Reading the completion flag first, with acquire order, is what lets cleanUpThread read the
    // lines afterwards.
    if (job_ && job_->isComplete()) {
        // Stopping here, before the results are filled in, keeps a later tick from filling them in
        // again and restarting the countdown.
        copyTimer_->stop();
        cleanUpThread();
    }
}

void backUpDlog::cleanUpThread()
{
    displayCnv_->hide();
    resultFld_->show();
    resultFld_->raise();
    // Example: two items give "Results: " and a line break, then each item's line followed by a
    // line break.
    resultFld_->setPlainText(BackupJob::resultsText(job_->lines()));
    wheel_->hide();
    Label1_->setText(QStringLiteral("Backup process completed."));
    closeTimer_->start();
    CloseBtn_->show();
}

void backUpDlog::closeTimer_Action()
{
    --closeCt;
    // Label2 now shows the countdown, e.g. "Closing in 5 secs." on the first tick.
    Label2_->setText(QStringLiteral("Closing in %1 secs.").arg(closeCt));
    // The <= test also closes on the first tick when closeCt was already zero or less.
    if (closeCt <= 0) {
        closeTimer_->stop();
        close();
    }
}

void backUpDlog::CloseBtn_Action()
{
    // The countdown stops so no later tick updates the labels or calls close() again.
    closeTimer_->stop();
    close();
}
