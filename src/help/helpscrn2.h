#pragma once
// The help window: the topic index on the left, the help page of the chosen topic in a rich-text
// browser beside it, and a bottom row with Hide Index / Show Index, Close and a line that
// reports pages that could not be loaded. Every use makes a new window; the caller shows it.
//
// The pages ship inside the program (the resource folder qrc:/help/), so help works without a
// network. A build setting or TOLVANE_HELP_URL may name an http(s) folder instead; its pages are
// fetched with a size cap and a deadline, and a redirect out of that folder is refused.
// Pages, their style sheet and pictures come from the help folder and nowhere else: a link that
// leads out of the folder opens in the system's browser or mail program (http, https and
// mailto only) and never in the window.

#include "support/cappedfetch.h"
#include "support/edgeanchors.h"

#include <QHash>
#include <functional>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class HTMLField;
class QLabel;
class indexCtnr;
class newMRWBtn;

// The page view: shows the HTML it is given and takes its style sheet and pictures from the
// window's help folder only.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    using Resolver = std::function<QVariant(const QUrl &)>;
    explicit HelpBrowser(Resolver resolver, QWidget *parent = nullptr);
    QVariant loadResource(int type, const QUrl &name) override;

private:
    Resolver resolver_;
};

class helpScrn2 : public QWidget
{
    Q_OBJECT
public:
    // topic <= 0: the index is shown and no page is loaded. Above 0: the index is hidden and
    // the page of that entry of the index loads; a section heading opens its first topic.
    explicit helpScrn2(int topic, QWidget *parent = nullptr);
    ~helpScrn2() override;

    // The folder of the help pages, ending with "/": TOLVANE_HELP_URL when that is set, else
    // the build's setting, else (both empty) the pages built into the program, qrc:/help/.
    static QUrl helpBaseUrl();
    // How a page of an http(s) help folder is fetched (tests shorten the times).
    static CappedFetch::Limits &fetchLimits();

    int topic() const { return topic_; }   // the topic the window was opened on

    bool indexVisible = false;
    QString curDocName;   // the file name of the page loaded last; "" until one completed

    indexCtnr *myIndexCtnr = nullptr;
    HelpBrowser *myHTML = nullptr;
    newMRWBtn *hideBtn = nullptr;
    newMRWBtn *closeBtn = nullptr;
    HTMLField *stylFld = nullptr;
    QLabel *errLbl = nullptr;

    void myIndexCtnr_linkClicked(const QString &tag);
    void myHTML_DocumentComplete(const QUrl &url);
    // A link in the page on view: within the help folder it loads here, otherwise it goes to
    // the system's browser (or nowhere).
    void myHTML_LinkClicked(const QUrl &link);
    void myHTML_Error(int code, const QString &message);
    void hideBtn_MouseUp();
    void closeBtn_Open();
    void closeBtn_MouseUp();
    bool Event_KeyDown(const QString &key);

    // Prints the text of stylFld; false when a dialog was cancelled.
    bool printMe();

signals:
    // A load ended: the page (ok) or the short message shown in its place.
    void pageLoaded(bool ok);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setVisibles();
    void getHelpText(const QString &fileName);
    void load(const QUrl &url);
    void fetchPage(const QUrl &url);
    void showPage(const QUrl &url, const QByteArray &html);
    void loadFailed(const QUrl &url, const QString &message);
    QVariant resource(const QUrl &name) const;

    EdgeAnchors anchors_;
    int topic_ = 0;
    QUrl base_;                       // the help folder this window reads
    QUrl current_;                    // the page on view
    QHash<QUrl, QByteArray> fetched_; // style sheets of an http(s) folder
    QObject *network_ = nullptr;   // made by the network module at the first http(s) page
    CappedFetch *fetch_ = nullptr;
    quint64 loadSerial_ = 0;          // the newest load; an older one that ends is dropped
};
