#pragma once
// One HTTP GET that can neither hang nor swell: at most `maxBytes` of body are accepted (a larger
// answer is refused as soon as its size is known or reached), a transfer that stalls for
// `stallMs` and a request that has not ended after `deadlineMs` are given up, and a redirect is
// followed only when the caller's check allows its target. The body is read as it arrives, so
// no more than the cap is ever held.
//
//     auto *fetch = new CappedFetch(manager, this);
//     connect(fetch, &CappedFetch::finished, this, [](const CappedFetch::Result &r) { ... });
//     fetch->start(url, limits, CappedFetch::sameOrigin);

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

class CappedFetch : public QObject
{
    Q_OBJECT
public:
    enum class Failure {
        None,              // status 200, the whole body within the cap
        HttpStatus,        // the server answered with another status
        TooLarge,          // the body is larger than the cap
        HostNotFound,      // the server's name could not be resolved
        Unreachable,       // no connection to the server
        TimedOut,          // the transfer stalled, or the deadline passed
        RedirectRefused,   // the server sent the request to an address the check refused
        Broken             // any other network failure (the transfer broke off ...)
    };

    struct Limits {
        qint64 maxBytes = 64 * 1024;
        int stallMs = 15000;
        int deadlineMs = 20000;
    };

    struct Result {
        Failure failure = Failure::Broken;
        int httpStatus = 0;
        QByteArray body;   // only when failure is None
        QUrl url;          // the address the answer came from
        QString errorText; // the network layer's own words, for Broken
    };

    // Whether a redirect from `from` to `to` may be followed.
    using RedirectCheck = std::function<bool(const QUrl &from, const QUrl &to)>;

    CappedFetch(QNetworkAccessManager *manager, QObject *parent = nullptr);
    ~CappedFetch() override;

    // Starts the GET; `finished` follows exactly once, never before start returns.
    void start(const QUrl &url, const Limits &limits, RedirectCheck mayRedirect);
    bool isRunning() const { return !reply_.isNull(); }

    // Same scheme, host and port.
    static bool sameOrigin(const QUrl &from, const QUrl &to);

signals:
    void finished(const CappedFetch::Result &result);

private:
    void giveUp(Failure why);
    void readSome();
    void done();

    QNetworkAccessManager *manager_;
    QPointer<QNetworkReply> reply_;
    Limits limits_;
    RedirectCheck mayRedirect_;
    QUrl at_;   // where the request is: the address asked for, or the redirect allowed last
    QByteArray body_;
    Failure gaveUp_ = Failure::None;
    QTimer stall_;
    QTimer deadline_;
};
