#pragma once
// The network module (libtolvane_net, linked to Qt Network): the program's HTTP transfers, made
// through one entry point that hands back a table of functions. The program reaches Qt Network
// only through it, so it does not load the network libraries until its first transfer (a build
// without an update address, showing the help pages built into it, never does).
//
// A manager (`makeManager`) is a plain QObject that the transfers made through it belong to:
// deleting it drops them. A transfer (`get`, `download`) is a QObject too: deleting it drops the
// transfer, and its handlers are not called after that. Once its last handler (`done`,
// `finished`) has returned, it deletes itself; a handler must not delete it, but may delete its
// manager (a window closed from a handler): the transfer is then dropped at once. Handlers are
// called from the event loop of the thread that started the transfer, never before the call
// that started it has returned.
//
// Every transfer has a connection of its own, closed the moment the transfer ends or is dropped,
// whatever the server is still sending: an answer's head longer than 256 KiB ends it as Broken,
// and a head still unfinished after the stall time (`Limits::stallMs`, the download's
// `transferTimeoutMs`) ends it as timed out. No transfer starts a thread.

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
    TimedOut,          // the transfer stalled (its head unfinished counts), or the deadline passed
    RedirectRefused,   // the server sent the request to an address the check refused
    Broken             // any other failure (the transfer broke off, an answer not in HTTP ...)
};

struct Limits {
    qint64 maxBytes = 64 * 1024;   // of the body
    int stallMs = 15000;           // from the request to the head's end, and between body pieces
    int deadlineMs = 20000;        // for the whole transfer, redirects included
};

struct Result {
    Failure failure = Failure::Broken;
    int httpStatus = 0;
    QByteArray body;   // only when failure is None
    QUrl url;          // the address the answer came from
    QString errorText; // the failure in words (the network layer's own where it has them)
};

// Whether a redirect from `from` to `to` may be followed.
using RedirectCheck = std::function<bool(const QUrl &from, const QUrl &to)>;

// --- a download streamed to its receiver ------------------------------------------------------
struct DownloadEnd {
    int httpStatus = 0;
    bool networkError = false;   // the transfer failed (with or without a status)
    QString errorText;           // the failure in words
};

struct DownloadHandlers {
    int transferTimeoutMs = 30000;   // as Limits::stallMs; a download has no deadline
    std::function<void(qint64 received, qint64 total)> progress;
    // A piece of the body as it arrives; false stops the transfer (finished still follows).
    std::function<bool(const QByteArray &piece)> data;
    std::function<void(const DownloadEnd &end)> finished;
};

struct Functions {
    // A manager, child of `parent`, named `name`.
    QObject *(*makeManager)(QObject *parent, const QString &name);
    // GET `url` through `manager` within `limits`, following a redirect only when `mayRedirect`
    // allows it (never from https to http, at most five); `done` is called exactly once.
    QObject *(*get)(QObject *manager, const QUrl &url, const Limits &limits, RedirectCheck mayRedirect,
                    std::function<void(const Result &)> done);
    // GET `url` through `manager`, following redirects within its scheme, host and port only;
    // the body goes to `data` only when the answer's status is 200. `finished` is called once.
    QObject *(*download)(QObject *manager, const QUrl &url, DownloadHandlers handlers);
};

using EntryPoint = const Functions *(*)();
inline constexpr char entryPointSymbol[] = "tolvane_net_functions";

} // namespace NetModule
