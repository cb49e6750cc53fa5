#include "support/cappedfetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

CappedFetch::CappedFetch(QNetworkAccessManager *manager, QObject *parent) : QObject(parent), manager_(manager)
{
    stall_.setSingleShot(true);
    deadline_.setSingleShot(true);
    connect(&stall_, &QTimer::timeout, this, [this] { giveUp(Failure::TimedOut); });
    connect(&deadline_, &QTimer::timeout, this, [this] { giveUp(Failure::TimedOut); });
}

CappedFetch::~CappedFetch()
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

bool CappedFetch::sameOrigin(const QUrl &from, const QUrl &to)
{
    return from.scheme().compare(to.scheme(), Qt::CaseInsensitive) == 0
           && from.host().compare(to.host(), Qt::CaseInsensitive) == 0 && from.port() == to.port();
}

void CappedFetch::start(const QUrl &url, const Limits &limits, RedirectCheck mayRedirect)
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    limits_ = limits;
    mayRedirect_ = std::move(mayRedirect);
    body_.clear();
    gaveUp_ = Failure::None;

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    reply_ = manager_->get(request);
    // What the network layer holds for us is bounded too, not only what we keep.
    reply_->setReadBufferSize(limits_.maxBytes + 1);
    QNetworkReply *reply = reply_;
    // The reply already names the target when it asks: the check compares with the address
    // the request was at.
    at_ = url;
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
    connect(reply, &QIODevice::readyRead, this, &CappedFetch::readSome);
    connect(reply, &QNetworkReply::finished, this, &CappedFetch::done);
    stall_.start(limits_.stallMs);
    deadline_.start(limits_.deadlineMs);
}

void CappedFetch::readSome()
{
    if (!reply_ || gaveUp_ != Failure::None)
        return;
    stall_.start(limits_.stallMs);
    body_ += reply_->read(limits_.maxBytes + 1 - body_.size());
    if (body_.size() > limits_.maxBytes)
        giveUp(Failure::TooLarge);
}

void CappedFetch::giveUp(Failure why)
{
    if (!reply_ || gaveUp_ != Failure::None)
        return;
    gaveUp_ = why;
    body_.clear();
    reply_->abort();   // finished follows, from inside abort or later
}

void CappedFetch::done()
{
    QNetworkReply *reply = reply_;
    if (!reply)
        return;
    stall_.stop();
    deadline_.stop();
    reply->disconnect(this);
    reply_ = nullptr;
    reply->deleteLater();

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
    emit finished(r);
}
