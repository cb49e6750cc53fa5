#pragma once
// The network module (libtolvane_net, linked to Qt Network): the program's HTTP transfers, made
// through one entry point that hands back a table of functions. The program reaches Qt Network
// only through it, so it does not load the network libraries until its first transfer (a build
// without an update address, showing the help pages built into it, never does).
//
// A manager (`makeManager`) is a QNetworkAccessManager seen as a QObject. A transfer (`get`,
// `download`) is a QObject too: deleting it drops the transfer, and its handlers are not called
// after that. Once its last handler (`done`, `finished`) has returned, it deletes itself; a
// handler must not delete it. Handlers are called from the event loop of the thread that started
// the transfer.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

class QObject;

namespace NetModule {

// --- one capped GET: it can neither hang nor swell -------------------------------------------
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

// --- a download streamed to its receiver ------------------------------------------------------
struct DownloadEnd {
    int httpStatus = 0;
    bool networkError = false;   // the transfer failed (with or without a status)
    QString errorText;           // the network layer's words for it
    QByteArray rest;             // the body's last bytes not yet handed to `data`
};

struct DownloadHandlers {
    int transferTimeoutMs = 30000;
    std::function<void(qint64 received, qint64 total)> progress;
    // A piece of the body as it arrives; false stops the transfer (finished still follows).
    std::function<bool(const QByteArray &piece)> data;
    std::function<void(const DownloadEnd &end)> finished;
};

struct Functions {
    // A manager, child of `parent`, named `name`.
    QObject *(*makeManager)(QObject *parent, const QString &name);
    // GET `url` through `manager` within `limits`, following a redirect only when `mayRedirect`
    // allows it; `done` is called exactly once, never before this returns.
    QObject *(*get)(QObject *manager, const QUrl &url, const Limits &limits, RedirectCheck mayRedirect,
                    std::function<void(const Result &)> done);
    // GET `url` through `manager`, following redirects within its host only.
    QObject *(*download)(QObject *manager, const QUrl &url, DownloadHandlers handlers);
};

using EntryPoint = const Functions *(*)();
inline constexpr char entryPointSymbol[] = "tolvane_net_functions";

} // namespace NetModule
