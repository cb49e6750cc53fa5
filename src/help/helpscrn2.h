#pragma once
// The help window: the topic index on the left, the help page of the chosen topic in a web
// view beside it, and a bottom row with Hide Index / Show Index, Close and a line that reports
// pages that could not be loaded. Every use makes a new window; the caller shows it.
//
// Pages are loaded from the help folder (helpBaseUrl) and nowhere else: a link in a page that
// leads out of the folder opens in the system's browser or mail program (http, https and
// mailto only) and never in the window.

#include "support/edgeanchors.h"

#include <QUrl>
#include <QWidget>

class HTMLField;
class QLabel;
class QWebEngineLoadingInfo;
class QWebEngineView;
class indexCtnr;
class newMRWBtn;

class helpScrn2 : public QWidget
{
    Q_OBJECT
public:
    // topic <= 0: the index is shown and no page is loaded. Above 0: the index is hidden and
    // the page of that entry of the index loads; a section heading opens its first topic.
    explicit helpScrn2(int topic, QWidget *parent = nullptr);
    ~helpScrn2() override;

    // The folder of the help pages, ending with "/": the build's setting, or TOLVANE_HELP_URL
    // when that is set.
    static QUrl helpBaseUrl();

    int topic() const { return topic_; }   // the topic the window was opened on

    bool indexVisible = false;
    QString curDocName;   // the file name of the page loaded last; "" until one completed

    indexCtnr *myIndexCtnr = nullptr;
    QWebEngineView *myHTML = nullptr;
    newMRWBtn *hideBtn = nullptr;
    newMRWBtn *closeBtn = nullptr;
    HTMLField *stylFld = nullptr;
    QLabel *errLbl = nullptr;

    void myIndexCtnr_linkClicked(const QString &tag);
    void myHTML_DocumentComplete(const QUrl &url);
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
    void myHTML_LoadingChanged(const QWebEngineLoadingInfo &info);
    void showLoadFailure(const QUrl &url, const QString &message);

    EdgeAnchors anchors_;
    int topic_ = 0;
    bool showingMessage_ = false;
};
