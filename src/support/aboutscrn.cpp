/*
 * Shows the About dialog: two pictures drawn from resources, a version label and a read-only
 * credits box, in a non-modal window that deletes itself when closed. instance() keeps at most one
 * dialog alive through a guarded pointer, so after a close the next call builds a fresh one. A
 * mouse release on the dialog closes it, including one inside the credits box, where an event
 * filter on the box's viewport does the same.
 */
#include "support/aboutscrn.h"

#include "app/appsession.h"
#include "app/resources.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTextEdit>

namespace {
// QPointer clears itself when the dialog is deleted on close, which lets instance() tell a live
// dialog from a gone one.
QPointer<AboutScrn> g_instance;

} // namespace

PictureCanvas::PictureCanvas(QWidget *parent, std::function<const QPixmap *()> picture)
    : QWidget(parent), picture_(std::move(picture))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void PictureCanvas::paintEvent(QPaintEvent *)
{
    // The picture is asked for at each paint, so the canvas keeps no pixmap of its own; a missing
    // or empty picture leaves the canvas transparent.
    const QPixmap *pic = picture_ ? picture_() : nullptr;
    if (!pic || pic->isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole picture is scaled into the widget's rectangle with smoothing, without keeping its
    // aspect ratio.
    p.drawPixmap(rect(), *pic, pic->rect());
}

AboutScrn *AboutScrn::instance()
{
    if (!g_instance)
        g_instance = new AboutScrn;
    return g_instance.data();
}

AboutScrn::AboutScrn(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutScrn"));
    // Together with the guarded pointer this makes every close end the dialog for good.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About"));
    setModal(false);
    resize(378, 260);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    QPalette warm = palette();
    warm.setColor(QPalette::Window, QColor(0xF5, 0xE2, 0xCF));
    setPalette(warm);
    setAutoFillBackground(true);

    logoCnv = new PictureCanvas(this, [] { return Resources::Vextlogo(); });
    logoCnv->setObjectName(QStringLiteral("logoCnv"));
    logoCnv->setGeometry(20, 13, 160, 80);

    TextArea1 = new QTextEdit(this);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setGeometry(20, 140, 338, 100);
    TextArea1->setReadOnly(true);
    // No selection or focus: clicks on the text serve only to close the dialog (see eventFilter).
    TextArea1->setTextInteractionFlags(Qt::NoTextInteraction);
    TextArea1->setFocusPolicy(Qt::NoFocus);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setStyleSheet(QStringLiteral("QTextEdit { color: black; background: white; }"));
    TextArea1->setPlainText(creditsText());
    TextArea1->viewport()->installEventFilter(this);

    Canvas1 = new PictureCanvas(this, [] { return Resources::AboutTxt(); });
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(192, 13, 166, 80);

    versLbl = new QLabel(this);
    versLbl->setObjectName(QStringLiteral("versLbl"));
    versLbl->setGeometry(53, 97, 272, 31);
    versLbl->setAlignment(Qt::AlignCenter);
    versLbl->setTextFormat(Qt::PlainText);
    // Clicks on the label pass through to the dialog, so they close it too.
    versLbl->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont small = QApplication::font();
    small.setPixelSize(10);
    versLbl->setFont(small);
    QPalette black = versLbl->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    versLbl->setPalette(black);
    versLbl_Open();
}

AboutScrn::~AboutScrn() = default;

QString AboutScrn::versionText(const QString &version, int nonReleaseVersion)
{
    return QStringLiteral("Version: ") + version + u'(' + QString::number(nonReleaseVersion) + u')'
           + u'\n' + QStringLiteral("Copyright \u00A9 Merrowind. All rights reserved.");
}

QString AboutScrn::creditsText()
{
    return QStringLiteral("Development and programming:\n"
                          "    The Tolvane developers at Merrowind\n"
                          "Error reporting and stack cleaning:\n"
                          "    The Tolvane developers\n"
                          "Phone-number field: the Tolvane developers");
}

void AboutScrn::versLbl_Open()
{
    versLbl->setText(versionText(AppSession::version(), AppSession::buildNumber()));
}

void AboutScrn::mousePressEvent(QMouseEvent *event)
{
    event->accept();   // claimed, so the release comes here
}

void AboutScrn::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    close();
}

bool AboutScrn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TextArea1->viewport()) {
        // Presses and double-clicks are swallowed so the text box does not act on them; the
        // release then closes the dialog, just as a click elsewhere does.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            close();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
