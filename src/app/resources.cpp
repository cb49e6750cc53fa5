/*
 * Loads the program's pictures, notice sound and web-page template from a resources folder and
 * keeps each for the rest of the run. A Cache holds found pictures as pixmaps by name, and
 * stretched copies by name and device size. `picture` and `pictureAt` first try to take an image a
 * preload worker made, then read the folder. `preload` runs one worker thread that fills
 * `preloaded_` under `preloadMutex_`; `takePreloaded` waits on `preloadDone_` while its key is
 * still listed in `preloading_`, so each worker result is handed over once. The free functions all
 * go through `shared()`, a Cache over ":/" made at its first call.
 */
#include "app/resources.h"

#include "modules/moduleloader.h"
#include "modules/soundmodule.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <QUrl>

namespace Resources {

namespace {
QString childPath(const QString &root, const QString &name)
{
    // Joins with exactly one slash: ":/" and "pictures" give ":/pictures", "/tmp/r" and "pictures"
    // give "/tmp/r/pictures".
    return root.endsWith(u'/') ? root + name : root + u'/' + name;
}

// A WAV file begins "RIFF" <size> "WAVE".
bool looksLikeWave(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Only bytes 0–3 and 8–11 are compared; the size field between them is not checked, and a file
    // shorter than 12 bytes fails.
    const QByteArray head = f.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

// Whether the player's "status" property says "Loading".
bool stillLoading(const QObject *sound)
{
    const QMetaObject *meta = sound->metaObject();
    // With no "status" property, indexOfProperty gives -1 and the property is invalid, so such an
    // object counts as not loading.
    const QMetaProperty status = meta->property(meta->indexOfProperty("status"));
    if (!status.isValid() || !status.isEnumType())
        return false;
    // valueToKey gives null for a value outside the enum, which also counts as not loading.
    const char *key = status.enumerator().valueToKey(status.read(sound).toInt());
    return key && qstrcmp(key, "Loading") == 0;
}
} // namespace

QImage loadPictureImage(const QString &path)
{
    if (!QFileInfo::exists(path))
        return QImage();
    // The extension alone picks the SVG path, in any letter case; the SVG is drawn at its default
    // size onto a transparent image.
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid() || renderer.defaultSize().isEmpty())
            return QImage();
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p);
        p.end();
        return image;
    }
    // Every other format is left to QImage, which gives a null image when it cannot read the file.
    return QImage(path);
}

QPixmap loadPictureFile(const QString &path) { return QPixmap::fromImage(loadPictureImage(path)); }

QImage stretchPicture(const QImage &picture, const QSize &deviceSize)
{
    // A null result is what callers treat as a missing picture.
    if (picture.isNull() || deviceSize.isEmpty())
        return QImage();
    if (picture.size() == deviceSize)
        return picture;
    // Source composition copies each pixel, alpha included, instead of blending it over the fill;
    // no smoothing hint is set, so pixels are repeated, e.g. a 10x10 picture at 20x20 paints each
    // pixel as a 2x2 block.
    const bool opaque = !picture.hasAlphaChannel();
    QImage image(deviceSize, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!opaque)
        image.fill(Qt::transparent);   // an opaque picture covers every pixel anyway
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRect(QPoint(0, 0), deviceSize), picture);
    p.end();
    return image;
}

namespace {
// Example: 100x40 at ratio 1.5 gives 150x60 device pixels; toSize rounds fractions.
QSize deviceSize(const QSize &size, qreal ratio) { return (QSizeF(size) * ratio).toSize(); }

QString stretchedKey(const QString &name, const QSize &device)
{
    // Example: "msgBoxBkg" at 150x60 gives "msgBoxBkg@150x60", the same string as the stretched
    // slot's key, the preload key and the stored file's base name.
    return name + u'@' + QString::number(device.width()) + u'x' + QString::number(device.height());
}
} // namespace

Cache::Cache(const QString &root, const QString &soundModule) : root_(root), soundModule_(soundModule) {}

QString Cache::defaultSoundModule() { return Modules::besideLibraries(QStringLiteral(TOLVANE_SOUND_MODULE)); }

Cache::~Cache()
{
    // The worker uses this object's mutex, hashes and folder, so it is waited for before any
    // member goes.
    finishPreload();
    qDeleteAll(pictures_);
    qDeleteAll(stretched_);
    // The QPointer is null once the application deleted the player, and deleting null does
    // nothing.
    delete permaSound_.data();
}

QImage Cache::readPicture(const QString &name) const
{
    const QString base = childPath(childPath(root_, QStringLiteral("pictures")), name);
    // The SVG is tried before the PNG; the first one that loads wins.
    for (const char *ext : {".svg", ".png"}) {
        QImage image = loadPictureImage(base + QLatin1String(ext));
        if (!image.isNull())
            return image;
    }
    return QImage();
}

QImage Cache::readStretched(const QString &name, const QSize &device) const
{
    // A large picture is also stored at the size its window draws it (<name>@<w>x<h>.png, the
    // same pixels as stretchPicture gives): read as it is, it needs no full-size picture of its
    // own size first nor a second full-size copy.
    const QString stored = childPath(childPath(root_, QStringLiteral("pictures")), stretchedKey(name, device))
                           + QStringLiteral(".png");
    QImage image = loadPictureImage(stored);
    // Only a file of exactly the wanted device size is taken; any other size is treated as not
    // stored.
    if (image.size() == device)
        return image;
    return QImage();
}

const QPixmap *Cache::picture(const QString &name)
{
    // A hit returns the same pointer and is not counted: `pictureLookups_` counts only calls that
    // go to the worker or the folder.
    if (QPixmap *slot = pictures_.value(name))
        return slot;
    ++pictureLookups_;
    QImage image;
    // A preloaded image is used once and removed; when the worker did not have it or found
    // nothing, the folder is read here.
    if (!takePreloaded(name, &image))
        image = readPicture(name);
    if (image.isNull())
        return nullptr;   // not remembered as missing: the next call looks again
    // The pixmap is owned by the cache and deleted in the destructor.
    auto *slot = new QPixmap(QPixmap::fromImage(std::move(image)));
    pictures_.insert(name, slot);
    return slot;
}

const QPixmap *Cache::pictureAt(const QString &name, const QSize &size, qreal ratio)
{
    const QSize device = deviceSize(size, ratio);
    const QString key = stretchedKey(name, device);
    if (QPixmap *slot = stretched_.value(key))
        return slot;
    QImage image;
    // Three sources in order: the worker's stretched image, a file stored at that size, then the
    // full picture stretched here; going through `picture` also caches the full-size pixmap.
    if (!takePreloaded(key, &image) && (image = readStretched(name, device)).isNull()) {
        const QPixmap *source = picture(name);
        if (!source)
            return nullptr;
        image = stretchPicture(source->toImage(), device);
    }
    if (image.isNull())
        return nullptr;
    auto *slot = new QPixmap(QPixmap::fromImage(std::move(image)));
    // With the ratio set, the 150x60 pixmap from the example above draws over 100x40 logical
    // pixels.
    slot->setDevicePixelRatio(ratio);
    stretched_.insert(key, slot);
    return slot;
}

void Cache::preload(const QList<Wanted> &pictures)
{
    // What the worker makes: (key, name, device size); an empty size is the picture as it is.
    struct Job {
        QString key;
        QString name;
        QSize device;
    };
    QList<Job> jobs;
    QStringList keys;
    {
        QMutexLocker lock(&preloadMutex_);
        // Skips keys already listed in this call, still being made, or made but not yet taken.
        auto wanted = [&](const QString &key) {
            return !keys.contains(key) && !preloading_.contains(key) && !preloaded_.contains(key);
        };
        for (const Wanted &w : pictures) {
            if (w.size.isEmpty()) {
                // A picture already cached as a pixmap needs no reading ahead.
                if (!pictures_.contains(w.name) && wanted(w.name)) {
                    jobs.append({w.name, w.name, QSize()});
                    keys << w.name;
                }
                continue;
            }
            const QSize device = deviceSize(w.size, w.ratio);
            const QString key = stretchedKey(w.name, device);
            if (!stretched_.contains(key) && wanted(key)) {
                jobs.append({key, w.name, device});
                keys << key;
            }
        }
    }
    if (jobs.isEmpty())
        return;
    // Waits for the previous worker before `preloading_` and `preloader_` are replaced; its
    // unclaimed results stay in `preloaded_`.
    finishPreload();   // one worker at a time; what it made stays ready to be taken
    {
        QMutexLocker lock(&preloadMutex_);
        // Listed before the thread starts, so a `picture` call right after `preload` waits for the
        // worker instead of reading the same file itself.
        preloading_ = keys;
    }
    preloader_ = QThread::create([this, jobs] {
        QHash<QString, QImage> read;   // each picture read once, whatever it is stretched to
        for (const Job &job : jobs) {
            // A full-size job has no stored stretched file to look for.
            QImage image = job.device.isEmpty() ? QImage() : readStretched(job.name, job.device);
            if (image.isNull()) {
                if (!read.contains(job.name))
                    read.insert(job.name, readPicture(job.name));
                image = job.device.isEmpty() ? read.value(job.name) : stretchPicture(read.value(job.name), job.device);
            }
            // The lock is taken per job, so each result is published, and waiting callers woken,
            // as soon as it is made.
            QMutexLocker lock(&preloadMutex_);
            preloaded_.insert(job.key, std::move(image));   // a null image: not found, looked up again when asked
            preloading_.removeOne(job.key);
            preloadDone_.wakeAll();
        }
    });
    preloader_->start();
}

void Cache::finishPreload()
{
    if (!preloader_)
        return;
    preloader_->wait();
    delete preloader_;
    preloader_ = nullptr;
}

bool Cache::takePreloaded(const QString &key, QImage *image)
{
    QMutexLocker lock(&preloadMutex_);
    // A loop, since wakeAll wakes every waiter for any finished key, and waits can also wake
    // without cause.
    while (preloading_.contains(key))
        preloadDone_.wait(&preloadMutex_);
    const auto it = preloaded_.find(key);
    if (it == preloaded_.end())
        return false;
    *image = std::move(*it);
    preloaded_.erase(it);
    // A null image is removed and answered as false, so the caller reads the folder itself.
    return !image->isNull();
}

QObject *Cache::ding()
{
    // `soundLoaded_` is set before every check, so a failed load is not tried again; later calls
    // return `permaSound_`, null after a failure or once the application deleted the player.
    if (soundLoaded_)
        return permaSound_;
    soundLoaded_ = true;
    ++soundLookups_;
    if (!QFileInfo(root_).isDir())
        return nullptr;
    const QString path = childPath(root_, QStringLiteral("Ding.wav"));
    if (!looksLikeWave(path))
        return nullptr;
    // Null when the module or its symbol cannot be resolved; a resource path such as ":/Ding.wav"
    // is passed on as the URL "qrc:/Ding.wav", any other as a local-file URL.
    const auto makeSound = reinterpret_cast<SoundModule::MakeSound>(
        Modules::resolve(soundModule_, SoundModule::makeSoundSymbol));
    if (!makeSound)
        return nullptr;   // no sound, and nothing to tell: the notice itself still shows
    // A child of the application: the sound and the sample it holds are released while the
    // application still runs its shutdown, never after the multimedia library's own globals
    // are gone.
    permaSound_ = makeSound(path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path),
                            QCoreApplication::instance());
    return permaSound_;
}

void Cache::settleSound(int ms)
{
    const QDeadlineTimer deadline(ms);
    // Stops when the player is gone, no longer reports Loading, or the deadline passed;
    // processEvents lets the loader's hand-over arrive, and the short sleep keeps the loop from
    // spinning.
    while (permaSound_ && stillLoading(permaSound_) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
}

QString Cache::htmlTemplate()
{
    // The same once-per-run rule as the sound; a missing folder or unreadable file leaves the
    // template empty for good.
    if (textLoaded_)
        return permaText_;
    textLoaded_ = true;
    ++textLookups_;
    if (!QFileInfo(root_).isDir())
        return permaText_;
    QFile f(childPath(root_, QStringLiteral("HTMLTmpl.txt")));
    if (f.open(QIODevice::ReadOnly)) {   // binary: line ends come back as stored
        permaText_ = QString::fromUtf8(f.readAll());
        f.close();
    }
    return permaText_;
}

Cache &shared()
{
    // Kept until the process ends: nothing is released while windows may still paint. A worker
    // thread still reading ahead is waited for when the application object goes.
    static Cache *cache = [] {
        // Registered once, at the first call; the post routine runs when the application object is
        // destroyed and joins any worker still reading.
        qAddPostRoutine([] { shared().finishPreload(); });
        return new Cache(QStringLiteral(":/"));
    }();
    return *cache;
}

const QStringList &pictureNames()
{
    static const QStringList names{
        QStringLiteral("CancelBtn"),   QStringLiteral("DefaultBtn"),     QStringLiteral("DepressBtn"),
        QStringLiteral("PlusBtn"),     QStringLiteral("PlusDeprBtn"),    QStringLiteral("MinusBtn"),
        QStringLiteral("MinusDeprBtn"), QStringLiteral("calIcon"),       QStringLiteral("SCBkg"),
        QStringLiteral("RemoveIcon"),  QStringLiteral("msgBoxBkg"),      QStringLiteral("mainScrnBkg"),
        QStringLiteral("ActivTitle"),  QStringLiteral("texBkg3"),        QStringLiteral("BallLogo"),
        QStringLiteral("rowHeadingsBkg"), QStringLiteral("boxNoCheck"),  QStringLiteral("boxWithCheck"),
        QStringLiteral("ResFinal"),    QStringLiteral("viewResBtn"),     QStringLiteral("cautionIcon"),
        QStringLiteral("StopIcon"),    QStringLiteral("sandBkg"),        QStringLiteral("NickelBkg"),
        QStringLiteral("Vextlogo"),    QStringLiteral("AboutTxt"),       QStringLiteral("BUPic_Vext")};
    return names;
}

// Example: TOLVANE_PICTURE(CancelBtn) defines CancelBtn(), returning
// shared().picture("CancelBtn"); the function name and the picture name are the same token.
#define TOLVANE_PICTURE(name) \
    const QPixmap *name() { return shared().picture(QStringLiteral(#name)); }

TOLVANE_PICTURE(CancelBtn)
TOLVANE_PICTURE(DefaultBtn)
TOLVANE_PICTURE(DepressBtn)
TOLVANE_PICTURE(PlusBtn)
TOLVANE_PICTURE(PlusDeprBtn)
TOLVANE_PICTURE(MinusBtn)
TOLVANE_PICTURE(MinusDeprBtn)
TOLVANE_PICTURE(calIcon)
TOLVANE_PICTURE(SCBkg)
TOLVANE_PICTURE(RemoveIcon)
TOLVANE_PICTURE(msgBoxBkg)
TOLVANE_PICTURE(mainScrnBkg)
TOLVANE_PICTURE(ActivTitle)
TOLVANE_PICTURE(texBkg3)
TOLVANE_PICTURE(BallLogo)
TOLVANE_PICTURE(rowHeadingsBkg)
TOLVANE_PICTURE(boxNoCheck)
TOLVANE_PICTURE(boxWithCheck)
TOLVANE_PICTURE(ResFinal)
TOLVANE_PICTURE(viewResBtn)
TOLVANE_PICTURE(cautionIcon)
TOLVANE_PICTURE(StopIcon)
TOLVANE_PICTURE(sandBkg)
TOLVANE_PICTURE(NickelBkg)
TOLVANE_PICTURE(Vextlogo)
TOLVANE_PICTURE(AboutTxt)
TOLVANE_PICTURE(BUPic_Vext)

#undef TOLVANE_PICTURE

QObject *Ding() { return shared().ding(); }

void playDing()
{
    // Called by name through the meta-object system; nothing is done when the sound could not be
    // made.
    if (QObject *s = Ding())
        QMetaObject::invokeMethod(s, "play");
}

// Two seconds at most, then the application may go on shutting down.
void settleSound() { shared().settleSound(2000); }

QString HTMLTmpl() { return shared().htmlTemplate(); }

} // namespace Resources
