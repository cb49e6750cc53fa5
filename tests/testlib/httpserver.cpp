#include "testlib/httpserver.h"

#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

namespace TestSupport {

namespace {
// A self-signed certificate for 127.0.0.1 and localhost with its key (EC P-256, valid from 2000
// to 2125), made once for these tests; it guards nothing.
const char kCertificate[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBWjCCAQGgAwIBAgIUVF7quKdL1Q96KVwvbEKhqo38nIgwCgYIKoZIzj0EAwIw\n"
    "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTAwMDEwMTAwMDAwMFoYDzIxMjUwMTAx\n"
    "MDAwMDAwWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
    "PQMBBwNCAAQA+z5AXiwwpHOhq8wJ+5ftZ2IUEaM6+UyKQR2nO3Ka0Sk6EIBbD8K+\n"
    "TD3tIl4DqhTndV6607LFDn8xny8p77Qroy8wLTAaBgNVHREEEzARhwR/AAABggls\n"
    "b2NhbGhvc3QwDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNHADBEAiBwXPBU\n"
    "N7jOtrWvWEWHqOgiYZw91m57VTAc0vwBcNXv2QIgZeslJpWiicpgLz6O041zLpBm\n"
    "zktbkKzZUnXbn5UjiAs=\n"
    "-----END CERTIFICATE-----\n";
const char kKey[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgyw3qbpSpFMqj7teK\n"
    "YbLdr9g+6FufCFQ5VPGaeyFgK3ihRANCAAQA+z5AXiwwpHOhq8wJ+5ftZ2IUEaM6\n"
    "+UyKQR2nO3Ka0Sk6EIBbD8K+TD3tIl4DqhTndV6607LFDn8xny8p77Qr\n"
    "-----END PRIVATE KEY-----\n";
} // namespace

QSslCertificate LoopbackHttpServer::certificate() { return QSslCertificate(QByteArray(kCertificate)); }

LoopbackHttpServer::TrustedCertificate::TrustedCertificate() : saved_(QSslConfiguration::defaultConfiguration())
{
    QSslConfiguration trusting = saved_;
    trusting.addCaCertificate(certificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
}

LoopbackHttpServer::TrustedCertificate::~TrustedCertificate() { QSslConfiguration::setDefaultConfiguration(saved_); }

LoopbackHttpServer::LoopbackHttpServer(Scheme scheme) : scheme_(scheme)
{
    if (scheme == Scheme::Https) {
        auto *secure = new QSslServer;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate());
        tls.setPrivateKey(QSslKey(QByteArray(kKey), QSsl::Ec));
        secure->setSslConfiguration(tls);
        // A connection counts from the start of its handshake: one the client gives up during
        // the handshake never becomes a pending connection (the server then deletes it).
        connect(secure, &QSslServer::startedEncryptionHandshake, this, [this](QSslSocket *s) { track(s); });
        server_.reset(secure);
    } else {
        server_ = std::make_unique<QTcpServer>();
    }
    server_->listen(QHostAddress::LocalHost);
    // Not newConnection: Qt 6.4 emits that before an https connection's handshake has ended,
    // while no connection is pending yet, and not again once it is.
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *s = server_->nextPendingConnection()) {
            if (scheme_ == Scheme::Http)
                track(s);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

void LoopbackHttpServer::track(QTcpSocket *socket)
{
    ++open_;
    connect(socket, &QObject::destroyed, this, [this] { --open_; });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    server_.reset();   // its connections with it, while what counts them is still here
}

void LoopbackHttpServer::set(const QString &path, const Response &response) { responses_.insert(path, response); }

QUrl LoopbackHttpServer::url(const QString &path) const
{
    const QString scheme = scheme_ == Scheme::Https ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(server_->serverPort()).arg(path));
}

quint16 LoopbackHttpServer::port() const { return server_->serverPort(); }

quint16 LoopbackHttpServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();   // closed again when probe goes
}

void LoopbackHttpServer::answer(QTcpSocket *socket)
{
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    if (!request.contains("\r\n\r\n")) {
        socket->setProperty("request", request);
        return;
    }
    socket->setProperty("request", QByteArray());
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = QString::fromLatin1(line.value(1)).section(u'?', 0, 0);
    requests_ << path;

    Response r = responses_.value(path, Response{404, "Not Found", "text/plain"});
    if (r.silent)
        return;
    if (r.endlessHeadMs >= 0) {
        sendEndlessHead(socket, r.endlessHeadMs);
        return;
    }
    if (r.raw) {
        if (r.trickleMs > 0) {
            trickle(socket, r.body, r.trickleMs);
            return;
        }
        socket->write(r.body);
        socket->disconnectFromHost();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error")
                      + "\r\nContent-Type: " + r.contentType + "\r\n";
    if (!r.noLength)
        head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    if (!r.location.isEmpty())
        head += "Location: " + r.location + "\r\n";
    socket->write(head + "Connection: close\r\n\r\n");
    if (r.trickleMs > 0) {
        trickle(socket, r.body, r.trickleMs);
        return;
    }
    socket->write(r.cutShort ? r.body.left(r.body.size() / 2) : r.body);
    socket->flush();
    socket->disconnectFromHost();
}

void LoopbackHttpServer::trickle(QTcpSocket *socket, const QByteArray &bytes, int byteMs)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);   // each byte goes out by itself
    auto *drip = new QTimer(socket);
    connect(drip, &QTimer::timeout, socket, [socket, drip, bytes, sent = qsizetype(0)]() mutable {
        if (sent == bytes.size()) {
            drip->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(bytes.mid(sent++, 1));
    });
    drip->start(byteMs);
}

void LoopbackHttpServer::sendEndlessHead(QTcpSocket *socket, int lineMs)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n");
    connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 bytes) { endlessBytes_ += bytes; });
    auto lines = std::make_shared<int>(0);
    const auto writeLine = [socket, lines] {
        socket->write("X-Filler-" + QByteArray::number((*lines)++) + ": " + QByteArray(40, 'a') + "\r\n");
    };
    if (lineMs > 0) {
        auto *drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, writeLine);
        drip->start(lineMs);
        return;
    }
    // As fast as the client reads: the lines waiting in the server stay few.
    const auto topUp = [socket, writeLine] {
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 64 * 1024)
            writeLine();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    topUp();
}

} // namespace TestSupport
