#include "help/helpscrn2.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "help/htmlfield.h"
#include "help/indexctnr.h"
#include "ui/newmrwbtn.h"
#include "version.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

namespace {
constexpr int kViewLeft = 196;

// The web view shares its drawing contexts with the windows; Qt needs to know before the
// application object is made, so this is set when the program is loaded.
const bool g_sharedContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

bool insideHelpFolder(const QUrl &url)
{
    return url.toString().startsWith(helpScrn2::helpBaseUrl().toString());
}

// Pages come from the help folder only. A link out of it goes to the system's browser or mail
// program (http, https and mailto), never into the window.
class HelpPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (type != NavigationTypeLinkClicked || !isMainFrame || insideHelpFolder(url))
            return true;
        HTMLField::openLink(url.toString());
        return false;
    }
};
} // namespace

QUrl helpScrn2::helpBaseUrl()
{
    // A test run points the window at a loopback server, never at the maker.
    QString base = qEnvironmentVariable("TOLVANE_HELP_URL");
    if (base.isEmpty())
        base = QStringLiteral(TOLVANE_HELP_BASE_URL);
    if (!base.endsWith(u'/'))
        base += u'/';
    return QUrl(base);
}

helpScrn2::helpScrn2(int topic, QWidget *parent) : QWidget(parent, Qt::Window), anchors_(QSize(1100, 600))
{
    setObjectName(QStringLiteral("helpScrn2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Help"));
    resize(1100, 600);
    setMinimumSize(800, 580);
    setMaximumSize(32000, 32000);

    using E = EdgeAnchors;
    myIndexCtnr = new indexCtnr(this);
    myIndexCtnr->setGeometry(0, 0, 200, 540);
    anchors_.add(myIndexCtnr, E::Left | E::Top | E::Bottom);
    connect(myIndexCtnr, &indexCtnr::linkClicked, this, &helpScrn2::myIndexCtnr_linkClicked);

    myHTML = new QWebEngineView(this);
    myHTML->setObjectName(QStringLiteral("myHTML"));
    myHTML->setPage(new HelpPage(myHTML));
    myHTML->setGeometry(kViewLeft, 0, 904, 540);
    anchors_.add(myHTML, E::Left | E::Top | E::Right | E::Bottom);
    connect(myHTML->page(), &QWebEnginePage::loadingChanged, this, &helpScrn2::myHTML_LoadingChanged);

    hideBtn = new newMRWBtn(this);
    hideBtn->setObjectName(QStringLiteral("hideBtn"));
    hideBtn->setGeometry(40, 544, 120, 32);
    anchors_.add(hideBtn, E::Left | E::Bottom);
    connect(hideBtn, &newMRWBtn::MouseUp, this, [this] { hideBtn_MouseUp(); });

    closeBtn = new newMRWBtn(this);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setGeometry(196, 544, 120, 32);
    anchors_.add(closeBtn, E::Left | E::Bottom);
    connect(closeBtn, &newMRWBtn::MouseUp, this, [this] { closeBtn_MouseUp(); });

    // Kept out of sight; only printMe uses it.
    stylFld = new HTMLField(this);
    stylFld->setObjectName(QStringLiteral("stylFld"));
    stylFld->setGeometry(-364, 297, 32, 32);
    stylFld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    stylFld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(stylFld, &HTMLField::LinkClicked, this, [](const QString &target) { HTMLField::openLink(target); });

    // The load-error line stays beside the buttons when the window grows.
    errLbl = new QLabel(this);
    errLbl->setObjectName(QStringLiteral("errLbl"));
    errLbl->setGeometry(328, 544, 710, 35);
    errLbl->setTextFormat(Qt::PlainText);
    errLbl->setWordWrap(true);
    errLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    anchors_.add(errLbl, E::Left | E::Bottom);

    closeBtn_Open();

    topic_ = topic;
    indexVisible = true;
    if (topic > 0) {
        setVisibles();
        QString file = myIndexCtnr->getTopic(topic);
        // A section heading has no page of its own: its first topic stands for it.
        for (int next = topic + 1; file == QLatin1String("folder") && next < indexCtnr::topicTable().size(); ++next)
            file = myIndexCtnr->getTopic(next);
        if (file != QLatin1String("folder"))
            getHelpText(file);
    } else {
        hideBtn->setCaption(QStringLiteral("Hide Index"), false);
        hideBtn->update();
    }

    Globals2::gCenterOnScreen(this);
}

helpScrn2::~helpScrn2()
{
    if (myHTML && myHTML->page())
        myHTML->page()->disconnect(this);
}

void helpScrn2::setVisibles()
{
    if (indexVisible) {
        myIndexCtnr->setVisible(false);
        myHTML->setGeometry(0, myHTML->y(), width(), myHTML->height());
        hideBtn->setCaption(QStringLiteral("Show Index"), false);
    } else {
        myIndexCtnr->setVisible(true);
        myHTML->setGeometry(kViewLeft, myHTML->y(), width() - kViewLeft, myHTML->height());
        hideBtn->setCaption(QStringLiteral("Hide Index"), false);
    }
    hideBtn->repaint();
    anchors_.replace(myHTML, size());
    indexVisible = !indexVisible;
}

void helpScrn2::getHelpText(const QString &fileName)
{
    showingMessage_ = false;
    myHTML->load(QUrl(helpBaseUrl().toString() + fileName));
}

void helpScrn2::myIndexCtnr_linkClicked(const QString &tag)
{
    if (tag != QLatin1String("folder"))
        getHelpText(tag);
}

void helpScrn2::myHTML_LoadingChanged(const QWebEngineLoadingInfo &info)
{
    const bool message = info.url().scheme() == QLatin1String("data");
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        if (message) {
            if (showingMessage_)
                emit pageLoaded(false);
            return;
        }
        myHTML_DocumentComplete(info.url());
        emit pageLoaded(true);
        return;
    case QWebEngineLoadingInfo::LoadFailedStatus: {
        if (message || info.errorCode() == -3)   // -3: given up for a newer load
            return;
        QString text;
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) {
            text = QStringLiteral("The help page could not be loaded: the server answered with status %1.")
                       .arg(info.errorCode());
        } else {
            QString reason = info.errorString();
            reason.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            text = QStringLiteral("The help page could not be loaded (%1).").arg(reason.trimmed());
        }
        myHTML_Error(info.errorCode(), text);
        showLoadFailure(info.url(), text);
        return;
    }
    default:
        return;
    }
}

void helpScrn2::myHTML_DocumentComplete(const QUrl &url)
{
    curDocName = url.toString().section(u'/', -1);
}

void helpScrn2::myHTML_Error(int, const QString &message)
{
    errLbl->setText(message + u'\n' + QStringLiteral("Help Files can be found at: ") + helpBaseUrl().toString()
                    + QStringLiteral("Index.html"));
}

void helpScrn2::showLoadFailure(const QUrl &url, const QString &message)
{
    const QString index = helpBaseUrl().toString() + QStringLiteral("Index.html");
    const QString page =
        QStringLiteral("<html><head><title>Help page not available</title></head>"
                       "<body style=\"font-family: sans-serif; margin: 24px;\">"
                       "<h3>This help page could not be loaded.</h3><p>%1</p><p>%2</p>"
                       "<p>Help Files can be found at: <a href=\"%3\">%3</a></p></body></html>")
            .arg(message.toHtmlEscaped(), url.toString().toHtmlEscaped(), index.toHtmlEscaped());
    showingMessage_ = true;
    myHTML->setHtml(page);
}

void helpScrn2::hideBtn_MouseUp()
{
    hideBtn->hndlMouseUp();
    setVisibles();
}

void helpScrn2::closeBtn_Open() { closeBtn->setCaption(QStringLiteral("Close"), true); }

void helpScrn2::closeBtn_MouseUp()
{
    closeBtn->hndlMouseUp();
    close();
}

bool helpScrn2::Event_KeyDown(const QString &key)
{
    if (!Globals2::gIsEnterKey(key))
        return false;
    close();
    return true;
}

void helpScrn2::keyPressEvent(QKeyEvent *event)
{
    if (!Event_KeyDown(Globals2::gKeyText(event)))
        QWidget::keyPressEvent(event);
}

void helpScrn2::resizeEvent(QResizeEvent *event)
{
    anchors_.apply(size());
    QWidget::resizeEvent(event);
}

bool helpScrn2::printMe()
{
    QPrinter printer;
    if (!Globals2::gGetPrinterSetup(printer))
        return false;
    if (!Modal::printDialog(&printer, nullptr))
        return false;

    // One block a page, a half inch in from the page setup's top left corner.
    const double inset = 36.0 * printer.resolution() / 72.0;
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF block(paper.width() - inset, paper.height() - inset);
    std::unique_ptr<QTextDocument> doc(stylFld->document()->clone());
    doc->documentLayout()->setPaintDevice(&printer);
    doc->setPageSize(block);

    QPainter painter(&printer);
    painter.setPen(Qt::black);
    const int pages = doc->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            printer.newPage();
        const QRectF clip(0, i * block.height(), block.width(), block.height());
        painter.save();
        painter.translate(inset, inset - clip.top());
        doc->drawContents(&painter, clip);
        painter.restore();
    }
    return painter.end();
}
