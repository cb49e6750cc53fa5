#include "testlib/httpserver.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace TestSupport {

LoopbackHttpServer::LoopbackHttpServer()
{
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = server_.nextPendingConnection()) {
            ++open_;
            connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                --open_;
                s->deleteLater();
            });
        }
    });
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

void LoopbackHttpServer::set(const QString &path, const Response &response) { responses_.insert(path, response); }

QUrl LoopbackHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

quint16 LoopbackHttpServer::port() const { return server_.serverPort(); }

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
        auto *drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, [socket, drip, body = r.body, sent = qsizetype(0)]() mutable {
            if (sent == body.size()) {
                drip->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid(sent++, 1));
        });
        drip->start(r.trickleMs);
        return;
    }
    socket->write(r.cutShort ? r.body.left(r.body.size() / 2) : r.body);
    socket->flush();
    socket->disconnectFromHost();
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
