#include "testlib/httpserver.h"

#include <QTcpSocket>

namespace TestSupport {

LoopbackHttpServer::LoopbackHttpServer()
{
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = server_.nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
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

    Response r = responses_.value(path, Response{404, "Not Found", "text/plain", false});
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error")
                      + "\r\nContent-Type: " + r.contentType + "\r\nContent-Length: "
                      + QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    socket->write(r.cutShort ? r.body.left(r.body.size() / 2) : r.body);
    socket->flush();
    socket->disconnectFromHost();
}

} // namespace TestSupport
