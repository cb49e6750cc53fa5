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

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QString>

class QSoundEffect;

namespace Resources {

// The slots of one resources folder. The program uses the one of its built-in resources
// (`shared()`); tests make their own over a temporary folder.
class Cache
{
public:
    // `root`: the resources folder, ":/" for the built-in resources. Pictures live in
    // <root>/pictures/<name>.svg (or .png), the sound is <root>/Ding.wav, the template
    // <root>/HTMLTmpl.txt.
    explicit Cache(const QString &root);
    ~Cache();
    Cache(const Cache &) = delete;
    Cache &operator=(const Cache &) = delete;

    const QPixmap *picture(const QString &name);
    QSoundEffect *ding();
    QString htmlTemplate();

    // How often the folder was asked (for tests of the caching rules).
    int pictureLookups() const { return pictureLookups_; }
    int soundLookups() const { return soundLookups_; }
    int textLookups() const { return textLookups_; }

private:
    QString root_;
    QHash<QString, QPixmap *> pictures_;
    int pictureLookups_ = 0;

    // Owned by the application object, so it goes when the application does (null after that).
    QPointer<QSoundEffect> permaSound_;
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
// The notice sound, or nullptr when it cannot be loaded. Silent without an audio device.
// It lives no longer than the application object: its player and the loading behind it are
// shut down with the application, not left to the end of the process.
QSoundEffect *Ding();
// Plays the notice sound once when there is one.
void playDing();
// The head of every exported web page; "" when the template is missing or unreadable.
QString HTMLTmpl();

} // namespace Resources
