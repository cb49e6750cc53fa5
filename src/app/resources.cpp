#include "app/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSoundEffect>
#include <QSvgRenderer>
#include <QUrl>

namespace Resources {

namespace {
QString childPath(const QString &root, const QString &name)
{
    return root.endsWith(u'/') ? root + name : root + u'/' + name;
}

// A WAV file begins "RIFF" <size> "WAVE".
bool looksLikeWave(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}
} // namespace

QPixmap loadPictureFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return QPixmap();
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid() || renderer.defaultSize().isEmpty())
            return QPixmap();
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p);
        p.end();
        return QPixmap::fromImage(image);
    }
    return QPixmap(path);
}

Cache::Cache(const QString &root) : root_(root) {}

Cache::~Cache()
{
    qDeleteAll(pictures_);
    delete permaSound_.data();
}

const QPixmap *Cache::picture(const QString &name)
{
    if (QPixmap *slot = pictures_.value(name))
        return slot;
    ++pictureLookups_;
    const QString base = childPath(childPath(root_, QStringLiteral("pictures")), name);
    for (const char *ext : {".svg", ".png"}) {
        QPixmap pix = loadPictureFile(base + QLatin1String(ext));
        if (!pix.isNull()) {
            auto *slot = new QPixmap(pix);
            pictures_.insert(name, slot);
            return slot;
        }
    }
    return nullptr;   // not remembered as missing: the next call looks again
}

QSoundEffect *Cache::ding()
{
    if (soundLoaded_)
        return permaSound_;
    soundLoaded_ = true;
    ++soundLookups_;
    if (!QFileInfo(root_).isDir())
        return nullptr;
    const QString path = childPath(root_, QStringLiteral("Ding.wav"));
    if (!looksLikeWave(path))
        return nullptr;
    // A child of the application: the sound and the sample it holds are released while the
    // application still runs its shutdown, never after the multimedia library's own globals
    // are gone.
    permaSound_ = new QSoundEffect(QCoreApplication::instance());
    permaSound_->setSource(path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path)
                                                 : QUrl::fromLocalFile(path));
    return permaSound_;
}

QString Cache::htmlTemplate()
{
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
    // Kept until the process ends: nothing is released while windows may still paint.
    static Cache *cache = new Cache(QStringLiteral(":/"));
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

QSoundEffect *Ding() { return shared().ding(); }

void playDing()
{
    if (QSoundEffect *s = Ding())
        s->play();
}

QString HTMLTmpl() { return shared().htmlTemplate(); }

} // namespace Resources
