#pragma once
// A small HTTP server on 127.0.0.1 that the update-check, download and help tests start in
// place of the maker's web host. Each path answers with the response set for it; any other
// path answers 404.
//
//     TestSupport::LoopbackHttpServer server;
//     server.set("/Vext/vextNewVersInfo.txt", {200, "9.0.0\nFaster\n&&\n..."});
//     VersionCheck::setVersionFileUrl(server.url("/Vext/vextNewVersInfo.txt"));
//
// An https server (Scheme::Https) presents a certificate made for 127.0.0.1 (certificate()),
// which no client trusts until it is added to the trusted ones (TrustedCertificate).

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>
#include <memory>

namespace TestSupport {

class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain";
        bool cutShort = false;   // announce the whole body, send half of it, hang up
        QByteArray location = {}; // sent as the Location header (a redirect with status 302)
        bool noLength = false;   // no Content-Length: the body ends when the connection closes
        int trickleMs = 0;       // above 0: the body (of a raw answer, all of it) goes out one
                                 // byte at a time, this far apart
        bool silent = false;     // the request is read and never answered
        bool raw = false;        // the body is sent as it is, without any HTTP head
        // 0 or more: after the status line, header lines without end, one every this many
        // milliseconds, or (0) as fast as the client reads them; the connection stays open
        // until the client closes it.
        int endlessHeadMs = -1;
    };

    enum class Scheme { Http, Https };

    explicit LoopbackHttpServer(Scheme scheme = Scheme::Http);
    ~LoopbackHttpServer() override;

    void set(const QString &path, const Response &response);
    QUrl url(const QString &path) const;
    quint16 port() const;
    // The paths asked for, in order.
    QStringList requests() const { return requests_; }
    int requestCount(const QString &path) const { return int(requests_.count(path)); }
    // Connections the server has accepted (an https one from the start of its handshake) and
    // neither it nor the client has closed yet.
    int openConnections() const { return open_; }
    // The bytes of the endless heads the system took from the server so far.
    qint64 endlessBytes() const { return endlessBytes_; }

    // A loopback port on which nothing listens (a refused connection).
    static quint16 closedPort();

    // The certificate of the https servers (for 127.0.0.1 and localhost, self-signed).
    static QSslCertificate certificate();
    // While it lives, the certificate is among the ones every new TLS connection of the process
    // trusts (the network module's included).
    class TrustedCertificate
    {
    public:
        TrustedCertificate();
        ~TrustedCertificate();
        TrustedCertificate(const TrustedCertificate &) = delete;
        TrustedCertificate &operator=(const TrustedCertificate &) = delete;

    private:
        QSslConfiguration saved_;
    };

private:
    void answer(class QTcpSocket *socket);
    void trickle(QTcpSocket *socket, const QByteArray &bytes, int byteMs);
    void sendEndlessHead(QTcpSocket *socket, int lineMs);
    // Counts `socket` as open until it is gone.
    void track(QTcpSocket *socket);

    Scheme scheme_;
    std::unique_ptr<QTcpServer> server_;
    QHash<QString, Response> responses_;
    QStringList requests_;
    int open_ = 0;
    qint64 endlessBytes_ = 0;
};

} // namespace TestSupport
