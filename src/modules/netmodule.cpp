#include "modules/netmodule.h"

#include "modules/httpanswer.h"

#include <QPointer>
#include <QSslError>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

// The transfers speak HTTP/1.1 themselves, one connection each on the thread that started them,
// and close that connection when they end. Qt's own HTTP client (QNetworkAccessManager) was
// given up: in Qt 6.4 it reads an answer's head on a thread of its own, one byte per system
// call and without a bound, inside a loop that lasts as long as bytes keep coming. A server that
// sends header lines without end keeps that thread from ever returning to its event loop, so
// neither abort() nor deleting the manager reaches the connection: it stays open, the head
// grows in memory, later requests wait behind it and the manager's destructor waits seconds for
// the thread at quit.

namespace {
using namespace NetModule;

// What the connection's socket holds at most before it is read; the rest waits in the system.
constexpr qint64 kReadPiece = 64 * 1024;
constexpr int kMaxRedirects = 5;

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

Failure failureOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return Failure::HostNotFound;
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyNotFoundError:
        return Failure::Unreachable;
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return Failure::TimedOut;
    default:
        return Failure::Broken;
    }
}

// The request line's target and the Host field of `url`.
QByteArray requestFor(const QUrl &url)
{
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');   // no path ("http://host" or "http://host?q"): the root's
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    if (url.port(defaultPort) != defaultPort)
        host += ':' + QByteArray::number(url.port());
    return "GET " + target + " HTTP/1.1\r\nHost: " + host
           + "\r\nUser-Agent: Tolvane\r\nAccept: */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
}

// Why `url` cannot be asked for, or "".
QString refusedAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QStringLiteral("only http and https addresses can be fetched");
    if (url.host().isEmpty())
        return QStringLiteral("the address names no host");
    // Everything but the path's own characters is percent-encoded in the request line.
    for (const char c : url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment))
        if (uchar(c) <= ' ' || uchar(c) >= 0x7f)
            return QStringLiteral("the address holds characters a request cannot carry");
    if (scheme == QLatin1String("https") && !QSslSocket::supportsSsl())
        return QStringLiteral("secure connections are not available on this computer");
    return QString();
}

// One GET on a connection of its own, following redirects the subclass allows. It ends exactly
// once (ended), after its start has returned; the connection is closed at that moment (a
// socket's abort closes it at once, whatever the server is sending), and the transfer deletes
// itself once ended has returned.
class Transfer : public QObject
{
public:
    struct Outcome {
        Failure failure = Failure::None;
        int httpStatus = 0;
        QString errorText;
        QUrl url;
    };

    Transfer(QObject *manager, const QUrl &url, int stallMs, int deadlineMs);
    ~Transfer() override;

protected:
    // Whether a redirect from `from` to `to` may be followed (a downgrade from https to http,
    // another scheme and a sixth redirect never are).
    virtual bool mayFollow(const QUrl &from, const QUrl &to) = 0;
    // The head of the final answer was read; the transfer may end from here.
    virtual void headRead(const HttpAnswer &answer) = 0;
    virtual void bodyPiece(const QByteArray &piece) = 0;
    virtual void ended(const Outcome &outcome) = 0;

    // Ends the transfer: the connection is closed, then `ended` is called.
    void stop(Failure failure, int httpStatus, const QString &why);

private:
    void restartStall();
    void open(const QUrl &url);
    void readSome();
    void piece(const QByteArray &bytes);
    void connectionClosed();
    void closeConnection();

    QUrl at_;
    int redirects_ = 0;
    int stallMs_;
    QPointer<QAbstractSocket> socket_;
    HttpAnswer answer_;
    QStringList sslErrors_;
    QTimer stall_;
    QTimer deadline_;
    bool over_ = false;
};

Transfer::Transfer(QObject *manager, const QUrl &url, int stallMs, int deadlineMs)
    : QObject(manager), at_(url), stallMs_(stallMs)
{
    stall_.setSingleShot(true);
    deadline_.setSingleShot(true);
    const auto late = [this] {
        stop(Failure::TimedOut, answer_.status(),
             QStringLiteral("the server did not answer in time"));
    };
    connect(&stall_, &QTimer::timeout, this, late);
    connect(&deadline_, &QTimer::timeout, this, late);
    if (deadlineMs > 0)
        deadline_.start(deadlineMs);
    // From the event loop: nothing is reported before the caller has its transfer.
    QMetaObject::invokeMethod(this, [this] { open(at_); }, Qt::QueuedConnection);
}

Transfer::~Transfer()
{
    over_ = true;
    closeConnection();
}

void Transfer::restartStall()
{
    if (stallMs_ > 0)
        stall_.start(stallMs_);
}

void Transfer::open(const QUrl &url)
{
    if (over_)
        return;
    at_ = url;
    answer_ = HttpAnswer();
    sslErrors_.clear();
    restartStall();
    const QString refused = refusedAddress(url);
    if (!refused.isEmpty()) {
        stop(Failure::Broken, 0, refused);
        return;
    }
    const bool secure = url.scheme() == QLatin1String("https");
    QAbstractSocket *socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
    socket_ = socket;
    socket->setReadBufferSize(kReadPiece);
    const QByteArray request = requestFor(url);
    connect(socket, &QIODevice::readyRead, this, &Transfer::readSome);
    connect(socket, &QAbstractSocket::disconnected, this, &Transfer::connectionClosed);
    connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (!socket_ || over_)
            return;
        if (error == QAbstractSocket::RemoteHostClosedError) {
            connectionClosed();
            return;
        }
        const QString words = sslErrors_.isEmpty() ? socket_->errorString() : sslErrors_.join(QStringLiteral("; "));
        stop(failureOf(error), 0, words);
    });
    const quint16 port = quint16(url.port(secure ? 443 : 80));
    if (auto *ssl = qobject_cast<QSslSocket *>(socket)) {
        connect(ssl, &QSslSocket::sslErrors, this, [this](const QList<QSslError> &errors) {
            for (const QSslError &e : errors)
                sslErrors_ << e.errorString();
        });
        connect(ssl, &QSslSocket::encrypted, this, [this, request] {
            if (socket_)
                socket_->write(request);
        });
        ssl->connectToHostEncrypted(url.host(), port);
    } else {
        connect(socket, &QAbstractSocket::connected, this, [this, request] {
            if (socket_)
                socket_->write(request);
        });
        socket->connectToHost(url.host(), port);
    }
}

void Transfer::readSome()
{
    // A receiver's handler may drop the transfer (its window closed, say).
    const QPointer<Transfer> self(this);
    while (self && !over_ && socket_ && socket_->bytesAvailable() > 0)
        piece(socket_->read(kReadPiece));
}

void Transfer::piece(const QByteArray &bytes)
{
    const QPointer<Transfer> self(this);
    const bool hadHead = answer_.headRead();
    const QByteArray body = answer_.feed(bytes);
    if (answer_.failed()) {
        stop(Failure::Broken, answer_.status(), answer_.error());
        return;
    }
    if (!hadHead && answer_.headRead()) {
        const int status = answer_.status();
        if (isRedirect(status) && !answer_.location().isEmpty()) {
            const QUrl to = at_.resolved(QUrl::fromEncoded(answer_.location(), QUrl::TolerantMode));
            const bool downgrade = at_.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https");
            if (redirects_ >= kMaxRedirects || downgrade || !to.isValid()
                || (to.scheme() != QLatin1String("http") && to.scheme() != QLatin1String("https"))
                || !mayFollow(at_, to)) {
                stop(Failure::RedirectRefused, status,
                     QStringLiteral("the server sent the request on to %1, which was not followed")
                         .arg(to.toDisplayString()));
                return;
            }
            ++redirects_;
            closeConnection();
            open(to);
            return;
        }
        restartStall();
        headRead(answer_);
        if (!self || over_)
            return;
    }
    if (!body.isEmpty()) {
        restartStall();
        bodyPiece(body);
        if (!self || over_)
            return;
    }
    if (answer_.finished())
        stop(Failure::None, answer_.status(), QString());
}

void Transfer::connectionClosed()
{
    if (over_ || !socket_)
        return;
    const QPointer<Transfer> self(this);
    readSome();   // what arrived before the close
    if (!self || over_)
        return;
    answer_.closed();
    if (answer_.finished())
        stop(Failure::None, answer_.status(), QString());
    else
        stop(Failure::Broken, answer_.status(), answer_.error());
}

void Transfer::closeConnection()
{
    QAbstractSocket *socket = socket_;
    socket_ = nullptr;
    if (!socket)
        return;
    socket->disconnect(this);
    socket->abort();   // closed now, not when the event loop comes round
    // It may be inside one of its own signals: it goes from the event loop, whatever becomes
    // of the transfer meanwhile.
    socket->setParent(nullptr);
    socket->deleteLater();
}

void Transfer::stop(Failure failure, int httpStatus, const QString &why)
{
    if (over_)
        return;
    over_ = true;
    stall_.stop();
    deadline_.stop();
    closeConnection();
    const QPointer<Transfer> self(this);
    ended(Outcome{failure, httpStatus, why, at_});
    if (self)   // a handler that deleted its manager took the transfer with it
        deleteLater();
}

// One capped GET: the body is kept as it arrives, never more than the cap.
class CappedGet : public Transfer
{
public:
    CappedGet(QObject *manager, const QUrl &url, const Limits &limits, RedirectCheck mayRedirect,
              std::function<void(const Result &)> done)
        : Transfer(manager, url, limits.stallMs, limits.deadlineMs), maxBytes_(limits.maxBytes),
          mayRedirect_(std::move(mayRedirect)), done_(std::move(done))
    {
    }

protected:
    bool mayFollow(const QUrl &from, const QUrl &to) override { return mayRedirect_ && mayRedirect_(from, to); }

    void headRead(const HttpAnswer &answer) override
    {
        if (answer.status() != 200)
            stop(Failure::HttpStatus, answer.status(), QString());
        else if (answer.contentLength() > maxBytes_)
            stop(Failure::TooLarge, 200, QString());
    }

    void bodyPiece(const QByteArray &piece) override
    {
        body_ += piece;
        if (body_.size() > maxBytes_)
            stop(Failure::TooLarge, 200, QString());
    }

    void ended(const Outcome &outcome) override
    {
        Result r;
        r.failure = outcome.failure;
        r.httpStatus = outcome.httpStatus;
        r.url = outcome.url;
        r.errorText = outcome.errorText;
        if (outcome.failure == Failure::None)
            r.body = body_;
        body_.clear();
        const auto done = std::move(done_);
        done_ = nullptr;
        if (done)
            done(r);
    }

private:
    qint64 maxBytes_;
    RedirectCheck mayRedirect_;
    std::function<void(const Result &)> done_;
    QByteArray body_;
};

// A download handed piece by piece to its receiver; redirects stay on the download's host.
class Download : public Transfer
{
public:
    Download(QObject *manager, const QUrl &url, DownloadHandlers handlers)
        : Transfer(manager, url, handlers.transferTimeoutMs, 0), handlers_(std::move(handlers))
    {
    }

protected:
    bool mayFollow(const QUrl &from, const QUrl &to) override
    {
        return from.scheme() == to.scheme() && from.host().compare(to.host(), Qt::CaseInsensitive) == 0
               && from.port() == to.port();
    }

    void headRead(const HttpAnswer &answer) override
    {
        if (answer.status() != 200) {
            stop(Failure::HttpStatus, answer.status(),
                 QStringLiteral("the server answered with status %1").arg(answer.status()));
            return;
        }
        total_ = answer.contentLength();
    }

    void bodyPiece(const QByteArray &piece) override
    {
        // A handler may drop the download (its manager deleted): the handler runs from a copy,
        // and nothing of the download is touched once it is gone.
        const QPointer<Download> self(this);
        const auto data = handlers_.data;
        const bool wanted = !data || data(piece);
        if (!self)
            return;
        if (!wanted) {
            stop(Failure::Broken, 200, QStringLiteral("the download was stopped"));
            return;
        }
        received_ += piece.size();
        if (const auto progress = handlers_.progress)
            progress(received_, total_);
    }

    void ended(const Outcome &outcome) override
    {
        DownloadEnd end;
        end.httpStatus = outcome.httpStatus;
        end.networkError = outcome.failure != Failure::None;
        end.errorText = outcome.errorText;
        const auto finished = std::move(handlers_.finished);
        handlers_ = {};
        if (finished)
            finished(end);
    }

private:
    DownloadHandlers handlers_;
    qint64 received_ = 0;
    qint64 total_ = -1;
};

QObject *makeManager(QObject *parent, const QString &name)
{
    auto *manager = new QObject(parent);
    manager->setObjectName(name);
    return manager;
}

QObject *get(QObject *manager, const QUrl &url, const Limits &limits, RedirectCheck mayRedirect,
             std::function<void(const Result &)> done)
{
    return new CappedGet(manager, url, limits, std::move(mayRedirect), std::move(done));
}

QObject *download(QObject *manager, const QUrl &url, DownloadHandlers handlers)
{
    return new Download(manager, url, std::move(handlers));
}

const Functions functions{makeManager, get, download};
} // namespace

// Named as NetModule::entryPointSymbol says.
extern "C" Q_DECL_EXPORT const NetModule::Functions *tolvane_net_functions() { return &functions; }
