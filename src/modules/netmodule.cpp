#include "modules/netmodule.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace {
using namespace NetModule;

// Lets go of a transfer's reply: its signals no longer reach `owner`, and it is deleted once
// control is back in the event loop (it may be running one of its own signals now). The reply,
// or nullptr when there was none.
QNetworkReply *letGo(QPointer<QNetworkReply> &reply, QObject *owner)
{
    QNetworkReply *r = reply;
    reply = nullptr;
    if (r) {
        r->disconnect(owner);
        r->deleteLater();
    }
    return r;
}

// One capped GET. The body is read as it arrives, so no more than the cap is ever held; what
// the network layer holds for us is bounded too.
class CappedGet : public QObject
{
public:
    CappedGet(QNetworkAccessManager *manager, const QUrl &url, const Limits &limits, RedirectCheck mayRedirect,
              std::function<void(const Result &)> done);
    ~CappedGet() override;

private:
    void giveUp(Failure why);
    void readSome();
    void finish();

    QPointer<QNetworkReply> reply_;
    Limits limits_;
    RedirectCheck mayRedirect_;
    std::function<void(const Result &)> done_;
    QUrl at_;   // where the request is: the address asked for, or the redirect allowed last
    QByteArray body_;
    Failure gaveUp_ = Failure::None;
    QTimer stall_;
    QTimer deadline_;
};

CappedGet::CappedGet(QNetworkAccessManager *manager, const QUrl &url, const Limits &limits,
                     RedirectCheck mayRedirect, std::function<void(const Result &)> done)
    : limits_(limits), mayRedirect_(std::move(mayRedirect)), done_(std::move(done)), at_(url)
{
    stall_.setSingleShot(true);
    deadline_.setSingleShot(true);
    connect(&stall_, &QTimer::timeout, this, [this] { giveUp(Failure::TimedOut); });
    connect(&deadline_, &QTimer::timeout, this, [this] { giveUp(Failure::TimedOut); });

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    reply_ = manager->get(request);
    reply_->setReadBufferSize(limits_.maxBytes + 1);
    QNetworkReply *reply = reply_;
    // The reply already names the target when it asks: the check compares with the address
    // the request was at.
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &target) {
        if (mayRedirect_ && mayRedirect_(at_, target)) {
            at_ = target;
            emit reply->redirectAllowed();
        } else {
            giveUp(Failure::RedirectRefused);
        }
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        stall_.start(limits_.stallMs);
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 200 && length.isValid() && length.toLongLong() > limits_.maxBytes)
            giveUp(Failure::TooLarge);
    });
    connect(reply, &QIODevice::readyRead, this, &CappedGet::readSome);
    connect(reply, &QNetworkReply::finished, this, &CappedGet::finish);
    stall_.start(limits_.stallMs);
    deadline_.start(limits_.deadlineMs);
}

CappedGet::~CappedGet()
{
    if (QNetworkReply *reply = letGo(reply_, this))
        reply->abort();
}

void CappedGet::readSome()
{
    if (!reply_ || gaveUp_ != Failure::None)
        return;
    stall_.start(limits_.stallMs);
    body_ += reply_->read(limits_.maxBytes + 1 - body_.size());
    if (body_.size() > limits_.maxBytes)
        giveUp(Failure::TooLarge);
}

void CappedGet::giveUp(Failure why)
{
    if (!reply_ || gaveUp_ != Failure::None)
        return;
    gaveUp_ = why;
    body_.clear();
    reply_->abort();   // finished follows, from inside abort or later
}

void CappedGet::finish()
{
    QNetworkReply *reply = letGo(reply_, this);
    if (!reply)
        return;
    stall_.stop();
    deadline_.stop();

    Result r;
    r.url = reply->url();
    r.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (gaveUp_ != Failure::None) {
        r.failure = gaveUp_;
    } else if (r.httpStatus != 0) {
        // The server answered: its status tells, unless the body then broke off.
        if (r.httpStatus != 200) {
            r.failure = Failure::HttpStatus;
        } else if (reply->error() != QNetworkReply::NoError) {
            r.failure = Failure::Broken;
            r.errorText = reply->errorString();
        } else {
            body_ += reply->read(limits_.maxBytes + 1 - body_.size());
            r.failure = body_.size() > limits_.maxBytes ? Failure::TooLarge : Failure::None;
            if (r.failure == Failure::None)
                r.body = body_;
        }
    } else {
        switch (reply->error()) {
        case QNetworkReply::HostNotFoundError:
            r.failure = Failure::HostNotFound;
            break;
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
            r.failure = Failure::Unreachable;
            break;
        case QNetworkReply::TimeoutError:
        case QNetworkReply::ProxyTimeoutError:
            r.failure = Failure::TimedOut;
            break;
        case QNetworkReply::TooManyRedirectsError:
        case QNetworkReply::InsecureRedirectError:
            r.failure = Failure::RedirectRefused;
            break;
        default:
            r.failure = Failure::Broken;
            r.errorText = reply->errorString();
            break;
        }
    }
    body_.clear();
    const auto done = std::move(done_);
    done_ = nullptr;
    if (done)
        done(r);
    deleteLater();   // it may still be inside one of its reply's signals
}

// A download handed piece by piece to its receiver.
class Download : public QObject
{
public:
    Download(QNetworkAccessManager *manager, const QUrl &url, DownloadHandlers handlers);
    ~Download() override;

private:
    QPointer<QNetworkReply> reply_;
    DownloadHandlers handlers_;
};

Download::Download(QNetworkAccessManager *manager, const QUrl &url, DownloadHandlers handlers)
    : handlers_(std::move(handlers))
{
    QNetworkRequest request(url);
    request.setTransferTimeout(handlers_.transferTimeoutMs);
    // Redirects only within the download's own host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    reply_ = manager->get(request);
    QNetworkReply *reply = reply_;
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (handlers_.progress)
            handlers_.progress(received, total);
    });
    connect(reply, &QIODevice::readyRead, this, [this, reply] {
        const QByteArray piece = reply->readAll();
        if (handlers_.data && !handlers_.data(piece))
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        letGo(reply_, this);
        DownloadEnd end;
        end.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        end.networkError = reply->error() != QNetworkReply::NoError;
        if (end.networkError)
            end.errorText = reply->errorString();
        else
            end.rest = reply->readAll();
        const auto finished = std::move(handlers_.finished);
        handlers_ = {};
        if (finished)
            finished(end);
        deleteLater();   // it is inside its reply's signal
    });
}

Download::~Download()
{
    if (QNetworkReply *reply = letGo(reply_, this))
        reply->abort();
}

QObject *makeManager(QObject *parent, const QString &name)
{
    auto *manager = new QNetworkAccessManager(parent);
    manager->setObjectName(name);
    return manager;
}

QObject *get(QObject *manager, const QUrl &url, const Limits &limits, RedirectCheck mayRedirect,
             std::function<void(const Result &)> done)
{
    return new CappedGet(qobject_cast<QNetworkAccessManager *>(manager), url, limits, std::move(mayRedirect),
                         std::move(done));
}

QObject *download(QObject *manager, const QUrl &url, DownloadHandlers handlers)
{
    return new Download(qobject_cast<QNetworkAccessManager *>(manager), url, std::move(handlers));
}

const Functions functions{makeManager, get, download};
} // namespace

// Named as NetModule::entryPointSymbol says.
extern "C" Q_DECL_EXPORT const NetModule::Functions *tolvane_net_functions() { return &functions; }
