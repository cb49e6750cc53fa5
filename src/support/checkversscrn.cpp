/*
 * Builds the new-version window from the version file's lines and saves the announced download
 * into a folder the user picks. The constructor places fixed-size controls and registers each with
 * anchors_, so that resizeEvent can move them. It then fills the labels and the improvement list
 * through VersionCheck. Download opens a QSaveFile in target_, makes the network manager once, and
 * hands the network module three handlers that reach the window only through a QPointer. Data
 * pieces are written into target_, and Downloader_DownloadComplete commits or cancels that file
 * and shows the outcome. stopDownload runs on close and on destruction, and drops a transfer still
 * running together with its uncommitted file.
 */
#include "support/checkversscrn.h"

#include "app/appsession.h"
#include "app/globals2gui.h"
#include "app/modal.h"
#include "modules/netlink.h"
#include "store/prefs.h"
#include "support/versioncheck.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// The label shows its text as written: with PlainText, text taken from the version file is never
// read as markup.
QLabel *makeLabel(QWidget *parent, const char *name, const QRect &place)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// It starts from the application font, so only pixel size and weight differ from the rest of the
// program.
QFont sizedFont(int pixels, bool bold)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    return b;
}
} // namespace

// The 442x420 given to anchors_ must match the resize below and the geometries set here, because
// apply() measures growth from it. For example, a window widened to 542 makes the 360-wide labels
// anchored left and right 460 wide.
checkVersScrn::checkVersScrn(const QStringList &versionLines, QWidget *parent)
    : QWidget(parent, Qt::Window), anchors_(QSize(442, 420))
{
    setObjectName(QStringLiteral("checkVersScrn"));
    // Closing destroys the window, so the destructor's stopDownload also follows every close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Check Version"));
    resize(442, 420);
    setMinimumSize(64, 64);
    setMaximumSize(800, 740);

    using E = EdgeAnchors;
    newVersLbl = makeLabel(this, "newVersLbl", {40, 20, 360, 22});
    newVersLbl->setAlignment(Qt::AlignCenter);
    newVersLbl->setFont(sizedFont(14, true));
    anchors_.add(newVersLbl, E::Left | E::Top | E::Right);

    curVersLbl = makeLabel(this, "curVersLbl", {40, 54, 360, 20});
    curVersLbl->setAlignment(Qt::AlignCenter);
    curVersLbl->setFont(sizedFont(12, true));
    anchors_.add(curVersLbl, E::Left | E::Top | E::Right);

    Label1 = makeLabel(this, "Label1", {40, 84, 190, 20});
    Label1->setText(QStringLiteral("Improvements"));
    QPalette purple = Label1->palette();
    purple.setColor(QPalette::WindowText, QColor(0x8E, 0x05, 0xFF));
    Label1->setPalette(purple);
    anchors_.add(Label1, E::Left | E::Top);

    featuresLB = new QListWidget(this);
    featuresLB->setObjectName(QStringLiteral("featuresLB"));
    featuresLB->setGeometry(40, 106, 362, 235);
    featuresLB->setSelectionMode(QAbstractItemView::SingleSelection);
    featuresLB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    featuresLB->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    featuresLB->setDragEnabled(false);
    QPalette sand = featuresLB->palette();
    sand.setColor(QPalette::Base, QColor(0xF7, 0xF1, 0xD6));   // every cell's background
    featuresLB->setPalette(sand);
    anchors_.add(featuresLB, E::Left | E::Top | E::Right | E::Bottom);

    // The outcome line and the progress bar share one place under the list, and move down
    // with it when the window grows.
    DLResultsLbl = makeLabel(this, "DLResultsLbl", {40, 341, 360, 20});
    DLResultsLbl->setFont(sizedFont(10, false));
    anchors_.add(DLResultsLbl, E::Left | E::Bottom);

    DownloadProgress = new QProgressBar(this);
    DownloadProgress->setObjectName(QStringLiteral("DownloadProgress"));
    DownloadProgress->setGeometry(40, 341, 362, 20);
    DownloadProgress->setRange(0, 100);
    DownloadProgress->setValue(0);
    // It stays hidden until a download starts; downloadBtn_Action swaps it with DLResultsLbl.
    DownloadProgress->hide();
    anchors_.add(DownloadProgress, E::Left | E::Bottom);

    skipVersBtn = makeButton(this, "skipVersBtn", QStringLiteral("Skip This Version"), {40, 370, 140, 20});
    downloadBtn = makeButton(this, "downloadBtn", QStringLiteral("Download"), {194, 370, 100, 20});
    CloseBtn = makeButton(this, "CloseBtn", QStringLiteral("Close"), {310, 370, 100, 20});
    CloseBtn->setDefault(true);
    // Buttons anchored only left and bottom keep their x and width and move down by as much as the
    // window grows taller.
    for (QPushButton *b : {skipVersBtn, downloadBtn, CloseBtn})
        anchors_.add(b, E::Left | E::Bottom);
    connect(skipVersBtn, &QPushButton::clicked, this, [this] { skipVersBtn_Action(); });
    connect(downloadBtn, &QPushButton::clicked, this, [this] { downloadBtn_Action(); });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { CloseBtn_Action(); });

    curVersLbl_Open();

    // The offered version is read exactly as the update check compared it.
    myNewVers = VersionCheck::parseVersion(versionLines.value(0));
    // When parseVersion returns a null version, the text shows no number and skipVersBtn_Action
    // stores nothing; an empty list reaches it as an empty string through value(0).
    newVersLbl->setText(QStringLiteral("Tolvane v.") + myNewVers.toString() + QStringLiteral(" is now available"));

    const VersionCheck::Announcement a = VersionCheck::readAnnouncement(versionLines);
    featuresLB->addItems(a.improvements);
    DLurl = a.download;
    // Without a download address the button stays off; downloadBtn_Action also checks DLurl, so a
    // click gets through only with an address.
    downloadBtn->setEnabled(!DLurl.isEmpty());

    Globals2::gCenterOnScreen(this);
}

// This covers a window deleted without a close event, for example together with its parent.
checkVersScrn::~checkVersScrn()
{
    stopDownload();
}

void checkVersScrn::curVersLbl_Open()
{
    curVersLbl->setText(QStringLiteral("Your current version is: ") + AppSession::version());
}

void checkVersScrn::CloseBtn_Action() { close(); }

void checkVersScrn::skipVersBtn_Action()
{
    // Without prefs, or with a null offered version, nothing is stored, but the window still
    // closes.
    if (Globals2::gPrefs && !myNewVers.isNull()) {
        Globals2::gPrefs->setValue(Globals2::gPrefs->prSkippedVersion, VersionCheck::skipNumber(myNewVers));
    }
    close();
}

void checkVersScrn::downloadBtn_Action()
{
    // A second click while a transfer runs does nothing, so two transfers never write into the
    // same target_.
    if (DLurl.isEmpty() || isDownloading())
        return;
    DLResultsLbl->hide();
    DownloadProgress->show();
    // Download clears DLResultsLbl first. An empty text after false therefore means only the
    // folder dialog was cancelled; a file that could not be created has already put its message
    // there through showResult.
    if (!Download(DLurl) && DLResultsLbl->text().isEmpty()) {
        // Cancelled in the folder dialog: the window is as it was.
        DownloadProgress->hide();
        DLResultsLbl->show();
    }
}

QString checkVersScrn::getFileLocation()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return Modal::chooseFolder(QStringLiteral("Designate Download Location"), documents, this);
}

// url.fileName() is the last path segment. An address ending in "/" has none, so the name is made
// from the offered version with a .dmg extension.
QString checkVersScrn::downloadFileName(const QUrl &url) const
{
    const QString name = url.fileName();
    if (!name.isEmpty())
        return name;
    return QStringLiteral("Tolvane ") + myNewVers.toString() + QStringLiteral(".dmg");
}

bool checkVersScrn::Download(const QUrl &url)
{
    // Clearing it first is what lets downloadBtn_Action tell a cancelled dialog from a failure.
    DLResultsLbl->clear();
    const QString folder = getFileLocation();
    if (folder.isEmpty())
        return false;

    const QString path = QDir(folder).filePath(downloadFileName(url));
    // QSaveFile writes into a temporary file next to path; the named file appears only on
    // commit().
    auto *file = new QSaveFile(path, this);
    if (!file->open(QIODevice::WriteOnly)) {
        showResult(QStringLiteral("DOWNLOAD FAILED: ") + file->errorString());
        delete file;
        return false;
    }
    // target_ is set and writeError_ reset before any handler can run. A stale error left from an
    // earlier download would refuse the very first piece.
    target_ = file;
    writeError_.clear();

    // The manager is made at the first download and reused for later ones from this window.
    if (!Downloader)
        Downloader = NetLink::makeManager(this, QStringLiteral("Downloader"));
    const NetModule::Functions *net = NetLink::functions();
    // Either failure undoes the opened file, so no temporary file remains behind.
    if (!net || !Downloader) {
        file->cancelWriting();
        delete file;
        target_ = nullptr;
        showResult(QStringLiteral("DOWNLOAD FAILED: the program's network support could not be loaded."));
        return false;
    }
    NetModule::DownloadHandlers handlers;
    handlers.transferTimeoutMs = 30000;
    // The handlers go with this window: a download it dropped calls nobody.
    const QPointer<checkVersScrn> self(this);
    // After the window is deleted, self is null and each handler does nothing.
    handlers.progress = [self](qint64 received, qint64 total) {
        if (self)
            self->Downloader_ReceiveProgress(received, total);
    };
    // It returns false once a write has failed or target_ is gone. After the first short write, no
    // later piece is written, and writeError_ keeps the first error.
    handlers.data = [self](const QByteArray &piece) {
        if (!self || !self->target_)
            return false;
        if (self->writeError_.isEmpty() && self->target_->write(piece) != piece.size())
            self->writeError_ = self->target_->errorString();
        return self->writeError_.isEmpty();
    };
    handlers.finished = [self](const NetModule::DownloadEnd &end) {
        if (self)
            self->Downloader_DownloadComplete(end);
    };
    // transfer_ is a QPointer, so isDownloading() turns false if the module deletes the transfer.
    transfer_ = net->download(Downloader, url, std::move(handlers));
    // The button stays off until Downloader_DownloadComplete turns it back on.
    downloadBtn->setEnabled(false);
    // This clears a busy bar left by an earlier download of unknown size.
    DownloadProgress->setRange(0, 100);
    return true;
}

void checkVersScrn::Downloader_ReceiveProgress(qint64 received, qint64 total)
{
    // A total of 0 or less means the size is unknown.
    if (total <= 0) {
        DownloadProgress->setRange(0, 0);   // no size given: a busy bar
        return;
    }
    DownloadProgress->setRange(0, 100);
    // The percentage is computed in 64 bits before narrowing to int and is capped at 100. For
    // example, 52,428,800 of 104,857,600 bytes gives 50.
    DownloadProgress->setValue(int(std::min<qint64>(100, received * 100 / total)));
}

void checkVersScrn::Downloader_DownloadComplete(const NetModule::DownloadEnd &end)
{
    transfer_ = nullptr;   // it goes by itself once this returns
    // target_ is taken out before the file is finished, so a later stopDownload does not touch
    // this file again.
    QSaveFile *file = target_;
    target_ = nullptr;

    const int status = end.httpStatus;
    QString failure;
    // The first matching cause wins. A local write error comes first; then a network error with no
    // HTTP status gives the network text. Any status other than 200 gives the status, for example
    // 404 gives "the server answered with status 404". A 200 with a network error means the body
    // broke off.
    if (!writeError_.isEmpty())
        failure = writeError_;
    else if (end.networkError && status == 0)
        failure = end.errorText;
    else if (status != 200)
        failure = QStringLiteral("the server answered with status %1").arg(status);
    else if (end.networkError)
        failure = end.errorText;   // the transfer broke off
    // The file is committed only when nothing failed; a failed commit reports the file's own
    // error.
    if (failure.isEmpty() && !file->commit())
        failure = file->errorString();
    if (!failure.isEmpty())
        file->cancelWriting();
    delete file;   // an uncommitted file takes its temporary file with it

    downloadBtn->setEnabled(!DLurl.isEmpty());
    DownloadProgress->hide();
    showResult(failure.isEmpty() ? QStringLiteral("DOWNLOAD COMPLETE")
                                 : QStringLiteral("DOWNLOAD FAILED: ") + failure);
    emit downloadFinished(failure.isEmpty());
}

// The outcome line and the progress bar share one place, so showing one hides the other.
void checkVersScrn::showResult(const QString &text)
{
    DownloadProgress->hide();
    DLResultsLbl->setText(text);
    DLResultsLbl->show();
}

void checkVersScrn::stopDownload()
{
    // The transfer goes first, so no handler can write into the file while it is being cancelled.
    if (transfer_) {
        // Its handlers are not called once it is gone.
        delete transfer_.data();
        transfer_ = nullptr;
    }
    if (target_) {
        // cancelWriting() before delete discards the partial temporary file instead of committing
        // it.
        target_->cancelWriting();
        delete target_;
        target_ = nullptr;
    }
}

// Only Enter is taken; true tells keyPressEvent not to pass the key on to QWidget.
bool checkVersScrn::Event_KeyDown(const QString &key)
{
    if (!Globals2::gIsEnterKey(key))
        return false;
    close();
    return true;
}

void checkVersScrn::keyPressEvent(QKeyEvent *event)
{
    if (!Event_KeyDown(Globals2::gKeyText(event)))
        QWidget::keyPressEvent(event);
}

void checkVersScrn::resizeEvent(QResizeEvent *event)
{
    // Every control is set again from its stored place and the new size, so repeated resizes do
    // not pile up rounding or drift.
    anchors_.apply(size());
    QWidget::resizeEvent(event);
}

void checkVersScrn::closeEvent(QCloseEvent *event)
{
    stopDownload();   // a download still running is dropped with its partial file
    QWidget::closeEvent(event);
}
