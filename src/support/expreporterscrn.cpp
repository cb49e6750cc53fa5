/*
 * Builds the fixed-size modal window that shows an unhandled error's report and acts on its three
 * buttons. The constructor places the labels and an editable text box filled with the report plus
 * version and date. It also places three newMRWBtn buttons whose MouseUp signals reach the
 * handlers here, and each handler calls the button's hndlMouseUp first. Report builds a mailto
 * address from errFld_'s current text, so comments typed into the box go into the mail. Ignore
 * ends the dialog as accepted, and Quit starts a one-second timer that exits the application.
 */
#include "support/expreporterscrn.h"

#include "app/appsession.h"
#include "app/globals2gui.h"
#include "app/modal.h"
#include "ui/newmrwbtn.h"
#include "ui/spellhighlighter.h"
#include "version.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

namespace {
// PlainText shows the label's text as written, never as markup.
QLabel *makeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setTextFormat(Qt::PlainText);
    return l;
}
} // namespace

// CustomizeWindowHint with only the title and minimize hints leaves the title bar without a close
// button.
expReporterScrn::expReporterScrn(const QString &report, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("expReporterScrn"));
    setWindowTitle(QStringLiteral("Error Reporting"));
    // Every control has an absolute place and none is anchored, so the size is fixed.
    setFixedSize(450, 440);
    setModal(true);

    staticText1_ = makeLabel(this, "StaticText1", {84, 14, 283, 24},
                             QStringLiteral("An Error Has Occurred"));
    staticText1_->setAlignment(Qt::AlignCenter);
    QFont big = QApplication::font();
    big.setPixelSize(18);
    staticText1_->setFont(big);
    staticText1_->setStyleSheet(QStringLiteral("color: rgb(255, 6, 12); background: transparent;"));

    errVersTxt_ = makeLabel(this, "errVersTxt", {127, 50, 197, 20}, QString());
    errVersTxt_->setAlignment(Qt::AlignCenter);
    errVersTxt_->setAutoFillBackground(true);

    staticText2_ = makeLabel(
        this, "StaticText2", {40, 71, 370, 83},
        QStringLiteral("Please report this error so Merrowind can use this info to improve Tolvane. "
                       "ONLY the info shown in the box is sent to Merrowind using your default "
                       "email account.")
            + QChar(13) + QStringLiteral("Thank you."));
    // The carriage return joined in above becomes a line feed, which is the break a QLabel shows.
    staticText2_->setText(staticText2_->text().replace(QChar(13), QChar(10)));
    staticText2_->setWordWrap(true);
    staticText2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    staticText3_ = makeLabel(this, "StaticText3", {40, 164, 370, 38},
                             QStringLiteral("NOTE: Depending on the type and severity of the error, "
                                            "Tolvane may or may not be able to continue."));
    staticText3_->setWordWrap(true);
    QFont italic = QApplication::font();
    italic.setItalic(true);
    staticText3_->setFont(italic);

    errFld_ = new QTextEdit(this);
    errFld_->setObjectName(QStringLiteral("errFld"));
    errFld_->setGeometry(40, 234, 370, 134);
    errFld_->setAcceptRichText(false);
    errFld_->setTabChangesFocus(true);
    errFld_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    errFld_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    errFld_->setStyleSheet(QStringLiteral("QTextEdit { color: black; background: white; }"));
    new SpellHighlighter(errFld_);   // the organiser's comments are checked as they are typed

    reportBtn_ = new newMRWBtn(this);
    reportBtn_->setObjectName(QStringLiteral("reportBtn"));
    reportBtn_->setGeometry(30, 386, 120, 30);
    ignoreBtn_ = new newMRWBtn(this);
    ignoreBtn_->setObjectName(QStringLiteral("ignoreBtn"));
    ignoreBtn_->setGeometry(165, 386, 120, 30);
    quitBtn_ = new newMRWBtn(this);
    quitBtn_->setObjectName(QStringLiteral("quitBtn"));
    quitBtn_->setGeometry(300, 386, 120, 30);

    QFont small = QApplication::font();
    small.setPixelSize(10);
    staticText4_ = makeLabel(this, "StaticText4", {39, 215, 100, 16}, QStringLiteral("Error Message:"));
    staticText4_->setFont(small);

    quitTimer_ = new QTimer(this);
    quitTimer_->setObjectName(QStringLiteral("quitTimer"));
    quitTimer_->setSingleShot(true);
    // The timer is single-shot at 1000 ms, so one Quit click leads to exactly one exit call.
    quitTimer_->setInterval(1000);

    connect(reportBtn_, &newMRWBtn::MouseUp, this, &expReporterScrn::reportBtn_MouseUp);
    connect(ignoreBtn_, &newMRWBtn::MouseUp, this, &expReporterScrn::ignoreBtn_MouseUp);
    connect(quitBtn_, &newMRWBtn::MouseUp, this, &expReporterScrn::quitBtn_MouseUp);
    connect(quitTimer_, &QTimer::timeout, this, &expReporterScrn::quitTimer_Action);

    // These run after the connections and fill the version label and the three captions.
    errVersTxt_Open();
    reportBtn_Open();
    ignoreBtn_Open();
    quitBtn_Open();

    // The date is given in the system locale's short format.
    const QString shortDate = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    // The box stays editable, and reportMailUrl() reads it at click time, so the user's additions
    // are sent too.
    errFld_->setPlainText(report + u'\n' + AppSession::version() + u'\n' + shortDate
                          + QStringLiteral("\n *Please feel free to add your comments."));

    Globals2::gCenterOnScreen(this);
}

expReporterScrn::~expReporterScrn() = default;

QString expReporterScrn::supportAddress() { return QStringLiteral(TOLVANE_SUPPORT_EMAIL); }

QUrl expReporterScrn::reportMailUrl() const
{
    // Percent-encoded, so the mail client gets the whole subject and body (blanks, line ends,
    // "&", "?", "#" and "%" included).
    const QByteArray subject =
        QUrl::toPercentEncoding(QStringLiteral("Tolvane ") + AppSession::version() + QStringLiteral(" error"));
    const QByteArray body = QUrl::toPercentEncoding(errFld_->toPlainText());
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // The support address becomes the path of the mailto address.
    url.setPath(supportAddress());
    // The pieces are already percent-encoded, and StrictMode takes them as they are. For example,
    // a body "a&b" arrives as "a%26b" and stays inside the body field.
    url.setQuery(QString::fromLatin1("subject=" + subject + "&body=" + body), QUrl::StrictMode);
    return url;
}

void expReporterScrn::errVersTxt_Open()
{
    errVersTxt_->setText(AppSession::nameAndVersion());
}

void expReporterScrn::reportBtn_Open() { reportBtn_->setCaption(QStringLiteral("Report..."), false); }
void expReporterScrn::ignoreBtn_Open() { ignoreBtn_->setCaption(QStringLiteral("Ignore"), false); }
void expReporterScrn::quitBtn_Open() { quitBtn_->setCaption(QStringLiteral("Quit Vext"), true); }

void expReporterScrn::reportBtn_MouseUp()
{
    reportBtn_->hndlMouseUp();
    // When openUrl() fails, the user gets a message and the buttons stay as they were, so Report
    // can be tried again.
    if (!QDesktopServices::openUrl(reportMailUrl())) {
        // No mail program took the report: the organiser can still copy it by hand.
        const QString to = supportAddress().isEmpty() ? QString() : QStringLiteral(" to ") + supportAddress();
        Modal::message(QStringLiteral("No e-mail program could be opened for the report. Please copy "
                                      "the text in the box and send it")
                           + to + QStringLiteral(" with your e-mail program."),
                       this);
        return;
    }
    // The field is assigned directly, so repaint() is needed to show the new caption. Hiding
    // Report keeps the mail from being handed over twice.
    ignoreBtn_->myCaption = QStringLiteral("Continue");
    ignoreBtn_->repaint();
    reportBtn_->hide();
}

void expReporterScrn::ignoreBtn_MouseUp()
{
    ignoreBtn_->hndlMouseUp();
    // This ends exec() with Accepted; reject() does nothing, so this is the window's way out.
    done(QDialog::Accepted);
}

void expReporterScrn::quitBtn_MouseUp()
{
    quitBtn_->hndlMouseUp();
    // The application exits only when quitTimer_ fires, one second later.
    quitTimer_->start();
}

// exit(0) ends the main event loop with code 0.
void expReporterScrn::quitTimer_Action() { QCoreApplication::exit(0); }

bool expReporterScrn::Event_KeyDown(const QString &key)
{
    // Enter ends the application at once; the result is false for every key.
    if (Globals2::gIsEnterKey(key))
        QCoreApplication::exit(0);
    return false;
}

void expReporterScrn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(QColor(255, 0, 0), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The 4-pixel pen is centred on a rectangle inset by 1 pixel. Its stroke spans -1 to 3 at each
    // edge, so one pixel is clipped and a 3-pixel red frame shows.
    p.drawRect(QRectF(0, 0, width(), height()).adjusted(1, 1, -1, -1));
}

void expReporterScrn::keyPressEvent(QKeyEvent *event)
{
    Event_KeyDown(Globals2::gKeyText(event));
    // QDialog::keyPressEvent is never called here, so keys get no dialog handling; ignore() lets
    // each key go on to the parent.
    event->ignore();
}

void expReporterScrn::reject()
{
    // Only Ignore / Continue closes the window; a scripted test closes it through done().
}
