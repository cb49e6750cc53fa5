#include "help/helpscrn2.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "help/helppagecheck.h"
#include "help/htmlfield.h"
#include "help/indexctnr.h"
#include "modules/netlink.h"
#include "ui/newmrwbtn.h"
#include "version.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <memory>

namespace {
constexpr int kViewLeft = 196;
const QString kBuiltIn = QStringLiteral("qrc:/help/");
const QString kStyleSheet = QStringLiteral("help.css");

bool isWeb(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool insideHelpFolder(const QUrl &url)
{
    const QString base = helpScrn2::helpBaseUrl().toString();
    const QString target = url.adjusted(QUrl::NormalizePathSegments).toString();
    return target.startsWith(base) && !target.mid(base.size()).contains(QLatin1String(".."));
}

QString failureText(const CappedFetch::Result &r)
{
    const QString head = QStringLiteral("The help page could not be loaded");
    switch (r.failure) {
    case CappedFetch::Failure::HttpStatus:
        return head + QStringLiteral(": the server answered with status %1.").arg(r.httpStatus);
    case CappedFetch::Failure::TooLarge:
        return head + QStringLiteral(": it is larger than a help page can be.");
    case CappedFetch::Failure::HostNotFound:
    case CappedFetch::Failure::Unreachable:
        return head + QStringLiteral(": the help server could not be reached.");
    case CappedFetch::Failure::TimedOut:
        return head + QStringLiteral(": the help server did not answer in time.");
    case CappedFetch::Failure::RedirectRefused:
        return head + QStringLiteral(": the server sent it to an address outside the help folder.");
    case CappedFetch::Failure::Broken:
    case CappedFetch::Failure::None:
        break;
    }
    return head + QStringLiteral(" (%1).").arg(r.errorText);
}
} // namespace

HelpBrowser::HelpBrowser(Resolver resolver, QWidget *parent) : QTextBrowser(parent), resolver_(std::move(resolver))
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int, const QUrl &name)
{
    // Never null: a null answer would let the document look for the resource itself.
    const QVariant data = resolver_(name);
    return data.isValid() ? data : QVariant(QByteArray());
}

QUrl helpScrn2::helpBaseUrl()
{
    // A test run, or a packager's build, may name an http(s) folder; anything else reads the
    // pages built into the program.
    QString base = qEnvironmentVariable("TOLVANE_HELP_URL");
    if (base.isEmpty())
        base = QStringLiteral(TOLVANE_HELP_BASE_URL);
    if (base.isEmpty() || !isWeb(QUrl(base)))
        return QUrl(kBuiltIn);
    if (!base.endsWith(u'/'))
        base += u'/';
    return QUrl(base);
}

CappedFetch::Limits &helpScrn2::fetchLimits()
{
    // A help page is a few kilobytes; Qt's rich text needs seconds for a few hundred.
    static CappedFetch::Limits limits{64 * 1024, 15000, 20000};
    return limits;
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

    myHTML = new HelpBrowser([this](const QUrl &name) { return resource(name); }, this);
    myHTML->setObjectName(QStringLiteral("myHTML"));
    myHTML->setAccessibleName(QStringLiteral("Help page"));
    myHTML->setGeometry(kViewLeft, 0, 904, 540);
    anchors_.add(myHTML, E::Left | E::Top | E::Right | E::Bottom);
    connect(myHTML, &QTextBrowser::anchorClicked, this, &helpScrn2::myHTML_LinkClicked);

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
    stylFld->setAccessibleName(QStringLiteral("Help page for printing"));
    stylFld->setGeometry(-364, 297, 32, 32);
    stylFld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    stylFld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stylFld->setFocusPolicy(Qt::NoFocus);   // out of sight, so out of the Tab order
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

    // The list and the page show which of them has the keyboard: the style draws no frame for
    // either.
    setStyleSheet(QStringLiteral("#myIndexLB, #myHTML { border: 1px solid palette(mid); }"
                                 "#myIndexLB:focus, #myHTML:focus { border: 2px solid palette(highlight); }"));
    // The keyboard starts in the topic index, or on the page when the index is hidden.
    if (indexVisible)
        myIndexCtnr->myIndexLB->setFocus(Qt::OtherFocusReason);
    else
        myHTML->setFocus(Qt::OtherFocusReason);

    Globals2::gCenterOnScreen(this);
}

helpScrn2::~helpScrn2() = default;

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
    load(QUrl(helpBaseUrl().toString() + fileName));
}

void helpScrn2::load(const QUrl &url)
{
    const quint64 serial = ++loadSerial_;
    if (fetch_)
        fetch_->deleteLater();   // an earlier page still on its way is dropped
    fetch_ = nullptr;
    if (isWeb(url)) {
        fetchPage(url);
        return;
    }
    // A built-in page: read at once, shown from the event loop like a fetched one.
    QFile file(QLatin1Char(':') + url.path());
    const bool ok = url.scheme() == QLatin1String("qrc") && file.open(QIODevice::ReadOnly);
    const QByteArray html = ok ? file.readAll() : QByteArray();
    QTimer::singleShot(0, this, [this, serial, url, ok, html] {
        if (serial != loadSerial_)
            return;
        if (ok)
            showPage(url, html);
        else
            loadFailed(url, QStringLiteral("The help page could not be loaded: there is no page of that name."));
    });
}

void helpScrn2::fetchPage(const QUrl &url)
{
    if (!network_)
        network_ = NetLink::makeManager(this, QString());
    const QString folder = helpBaseUrl().toString();
    const auto withinFolder = [folder](const QUrl &, const QUrl &to) {
        return to.adjusted(QUrl::NormalizePathSegments).toString().startsWith(folder);
    };
    const QUrl sheet(folder + kStyleSheet);
    fetch_ = new CappedFetch(network_, this);
    CappedFetch *fetch = fetch_;
    connect(fetch, &CappedFetch::finished, this,
            [this, fetch, url, sheet, withinFolder](const CappedFetch::Result &r) {
                if (fetch != fetch_)
                    return;
                if (r.failure != CappedFetch::Failure::None) {
                    fetch_ = nullptr;
                    fetch->deleteLater();
                    loadFailed(url, failureText(r));
                    return;
                }
                if (fetched_.contains(sheet)) {
                    fetch_ = nullptr;
                    fetch->deleteLater();
                    showPage(url, r.body);
                    return;
                }
                // The folder's style sheet once, then the page; a page shows without it too.
                const QByteArray page = r.body;
                fetch->disconnect(this);
                connect(fetch, &CappedFetch::finished, this, [this, fetch, url, sheet, page](const CappedFetch::Result &css) {
                    if (fetch != fetch_)
                        return;
                    fetch_ = nullptr;
                    fetch->deleteLater();
                    fetched_.insert(sheet, css.body);
                    showPage(url, page);
                });
                fetch->start(sheet, fetchLimits(), withinFolder);
            });
    fetch->start(url, fetchLimits(), withinFolder);
}

void helpScrn2::showPage(const QUrl &url, const QByteArray &html)
{
    // The page is checked, and parsed into a document of its own, before the view lays it out:
    // a page that would freeze or crash the layout is refused in words.
    const QString text = QString::fromUtf8(html);
    const QUrl sheet = helpBaseUrl().resolved(QUrl(kStyleSheet));
    QString refusal = HelpPageCheck::source(text, HelpPageCheck::selectors(QString::fromUtf8(resource(sheet).toByteArray())));
    std::unique_ptr<QTextDocument> doc;
    if (refusal.isEmpty()) {
        current_ = url;   // style sheets and pictures are found from the page's own address
        doc = std::make_unique<QTextDocument>(myHTML);   // resources through the view's loadResource
        doc->setDefaultFont(myHTML->font());
        doc->setMetaInformation(QTextDocument::DocumentUrl, url.adjusted(QUrl::RemoveFilename).toString());
        doc->setHtml(text);
        refusal = HelpPageCheck::document(*doc);
    }
    if (!refusal.isEmpty()) {
        loadFailed(url, QStringLiteral("The help page could not be shown: ") + refusal);
        return;
    }
    // The view keeps only the page it shows: an earlier page made here (a child of the view, which
    // a text view never deletes itself) goes once the change is done.
    // (The view's own first document, a child of its text control, is deleted by the change.)
    QTextDocument *previous = myHTML->document()->parent() == myHTML ? myHTML->document() : nullptr;
    myHTML->setDocument(doc.release());
    if (previous)
        previous->deleteLater();
    if (url.hasFragment())
        myHTML->scrollToAnchor(url.fragment());
    else
        myHTML->verticalScrollBar()->setValue(0);
    myHTML_DocumentComplete(url.adjusted(QUrl::RemoveFragment));
    emit pageLoaded(true);
}

QVariant helpScrn2::resource(const QUrl &name) const
{
    const QUrl url = (current_.isEmpty() ? helpBaseUrl() : current_).resolved(name);
    if (!insideHelpFolder(url))
        return {};
    if (isWeb(url))
        return fetched_.value(url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery));
    QFile file(QLatin1Char(':') + url.path());
    if (url.scheme() != QLatin1String("qrc") || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void helpScrn2::myIndexCtnr_linkClicked(const QString &tag)
{
    if (tag != QLatin1String("folder"))
        getHelpText(tag);
}

void helpScrn2::myHTML_LinkClicked(const QUrl &link)
{
    const QUrl url = (current_.isEmpty() ? helpBaseUrl() : current_).resolved(link);
    if (!insideHelpFolder(url)) {
        HTMLField::openLink(url.toString());   // http, https and mailto only
        return;
    }
    if (url.adjusted(QUrl::RemoveFragment) == current_.adjusted(QUrl::RemoveFragment) && url.hasFragment())
        myHTML->scrollToAnchor(url.fragment());
    else
        load(url);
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

void helpScrn2::loadFailed(const QUrl &url, const QString &message)
{
    myHTML_Error(0, message);
    // The view says so too, instead of keeping the previous page or staying blank.
    const QString index = helpBaseUrl().toString() + QStringLiteral("Index.html");
    const QString page = QStringLiteral("<html><head><title>Help page not available</title></head><body>"
                                        "<h3>This help page could not be loaded.</h3><p>%1</p><p>%2</p>"
                                        "<p>Help Files can be found at: %3</p></body></html>")
                             .arg(message.toHtmlEscaped(), url.toString().toHtmlEscaped(), index.toHtmlEscaped());
    current_ = QUrl();
    myHTML->setHtml(page);
    emit pageLoaded(false);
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
