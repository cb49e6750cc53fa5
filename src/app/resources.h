#pragma once
// The program's named pictures, its notice sound and its web-page template.
//
// Each accessor loads its resource on first use and keeps it for the rest of the run, so paint
// handlers may call it on every repaint. A picture accessor returns the same object every time
// once the picture was found; a missing picture gives nullptr (draw nothing) and is looked up
// again at the next call. `Ding` and `HTMLTmpl` try to load only once per run.
//
//     if (const QPixmap *face = Resources::CancelBtn())
//         painter.drawPixmap(rect(), *face);
//
// A picture drawn stretched over a place is best taken already stretched, made once per size:
//
//     if (const QPixmap *bkg = Resources::shared().pictureAt("msgBoxBkg", size(), devicePixelRatioF()))
//         painter.drawPixmap(0, 0, *bkg);
//
// The pictures a window shows first can be read (and stretched) ahead on a worker thread
// (`preload`) while the window is being built.

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWaitCondition>

#include <memory>

class QThread;

namespace Resources {

// The slots of one resources folder. The program uses the one of its built-in resources
// (`shared()`); tests make their own over a temporary folder.
class Cache
{
public:
    // A picture to read ahead: without a size as `picture` hands it out, with a size stretched
    // to it as `pictureAt` hands it out.
    struct Wanted {
        QString name;
        QSize size;
        qreal ratio = 1.0;
    };

    // `root`: the resources folder, ":/" for the built-in resources. Pictures live in
    // <root>/pictures/<name>.svg (or .png), the sound is <root>/Ding.wav, the template
    // <root>/HTMLTmpl.txt. `soundModule`: the module that plays the sound (see `ding`).
    explicit Cache(const QString &root, const QString &soundModule = defaultSoundModule());
    ~Cache();
    Cache(const Cache &) = delete;
    Cache &operator=(const Cache &) = delete;

    const QPixmap *picture(const QString &name);
    // The picture `name` stretched to `size` (in pixels of a screen with `ratio` device pixels
    // per pixel), exactly as a painter stretches it to that rectangle without smoothing; made at
    // the first call for that size and kept (taken as it is when the folder holds the picture
    // stored at that size, <name>@<w>x<h>.png). nullptr when the picture is missing.
    const QPixmap *pictureAt(const QString &name, const QSize &size, qreal ratio = 1.0);
    // Starts reading the wanted pictures on a worker thread; `picture` and `pictureAt` then take
    // each one from there (waiting for it if it is not ready yet). What is already made or being
    // made is skipped.
    void preload(const QList<Wanted> &pictures);
    // Waits until the worker thread has read everything it was given.
    void finishPreload();
    // The notice sound's player (a QSoundEffect seen as a QObject: its "source" and "status"
    // properties, its play() slot), made by the sound module, which is loaded here at the first
    // call; nullptr when the sound or the module is missing or unusable.
    QObject *ding();
    // Lets a notice sound that is still loading finish, for at most `ms`: its loading hands the
    // sample back to this thread, and a sound released half-loaded can leave the multimedia
    // library's loader waiting for that hand-over at the end of the process.
    void settleSound(int ms);
    QString htmlTemplate();

    // How often the folder was asked (for tests of the caching rules).
    int pictureLookups() const { return pictureLookups_; }
    int soundLookups() const { return soundLookups_; }
    int textLookups() const { return textLookups_; }

    // The sound module beside the program's libraries.
    static QString defaultSoundModule();

private:
    QImage readPicture(const QString &name) const;
    // The picture as stored at `device` pixels; a null image when it is not.
    QImage readStretched(const QString &name, const QSize &device) const;
    // Takes the picture under `key` (a name, or a name and size) from the worker thread; false
    // when the worker was not given it or did not find it.
    bool takePreloaded(const QString &key, QImage *image);

    QString root_;
    QHash<QString, QPixmap *> pictures_;
    QHash<QString, QPixmap *> stretched_;   // by name and device size
    int pictureLookups_ = 0;

    // Pictures read ahead: the keys still being made and the ones made, guarded by the mutex.
    QThread *preloader_ = nullptr;
    QMutex preloadMutex_;
    QWaitCondition preloadDone_;
    QStringList preloading_;
    QHash<QString, QImage> preloaded_;

    // Owned by the application object, so it goes when the application does (null after that).
    QString soundModule_;
    QPointer<QObject> permaSound_;
    bool soundLoaded_ = false;
    int soundLookups_ = 0;

    QString permaText_;
    bool textLoaded_ = false;
    int textLookups_ = 0;
};

Cache &shared();

// Reads a picture file (SVG drawn at its own size, or any image format Qt reads);
// a null pixmap when the file is missing or unreadable.
QPixmap loadPictureFile(const QString &path);
// The same as an image; safe on any thread.
QImage loadPictureImage(const QString &path);
// `picture` stretched to `deviceSize` pixels as a painter stretches it to a rectangle without
// smoothing, pixel for pixel; safe on any thread.
QImage stretchPicture(const QImage &picture, const QSize &deviceSize);

// --- pictures -----------------------------------------------------------------------------------
const QPixmap *CancelBtn();
const QPixmap *DefaultBtn();
const QPixmap *DepressBtn();
const QPixmap *PlusBtn();
const QPixmap *PlusDeprBtn();
const QPixmap *MinusBtn();
const QPixmap *MinusDeprBtn();
const QPixmap *calIcon();
const QPixmap *SCBkg();
const QPixmap *RemoveIcon();
const QPixmap *msgBoxBkg();
const QPixmap *mainScrnBkg();
const QPixmap *ActivTitle();
const QPixmap *texBkg3();
const QPixmap *BallLogo();
const QPixmap *rowHeadingsBkg();
const QPixmap *boxNoCheck();
const QPixmap *boxWithCheck();
const QPixmap *ResFinal();
const QPixmap *viewResBtn();
const QPixmap *cautionIcon();
const QPixmap *StopIcon();
const QPixmap *sandBkg();
const QPixmap *NickelBkg();
const QPixmap *Vextlogo();
const QPixmap *AboutTxt();
const QPixmap *BUPic_Vext();

// The 27 picture names, in the order above.
const QStringList &pictureNames();

// --- sound and template -------------------------------------------------------------------------
// The notice sound's player (see `Cache::ding`), or nullptr when it cannot be loaded. Silent
// without an audio device. The multimedia libraries are loaded only here, at the first sound.
// It lives no longer than the application object: its player and the loading behind it are
// shut down with the application, not left to the end of the process.
QObject *Ding();
// Plays the notice sound once when there is one.
void playDing();
// Before the application goes: a notice sound still loading is let finish (two seconds at most).
void settleSound();
// The head of every exported web page; "" when the template is missing or unreadable.
QString HTMLTmpl();

} // namespace Resources
