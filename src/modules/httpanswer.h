#pragma once
// Reads one HTTP/1.x answer from the bytes of its connection, as they arrive, holding no more
// than it must: the head is read line by line and only the fields a transfer uses are kept
// (status, Content-Length, Transfer-Encoding, Location), so a head that never ends costs no
// memory and is refused once it passes `kMaxHeadBytes`; the body is handed back piece by piece,
// its chunked framing removed.
//
//     HttpAnswer answer;
//     const QByteArray body = answer.feed(socket->read(64 * 1024));   // as often as bytes come
//     if (answer.headRead()) ... answer.status() ...
//     answer.closed();   // the server closed the connection: a body running to the close ends
//     if (answer.failed()) ... answer.error() ...
//
// Informational answers (100 Continue ...) are skipped. An answer to a GET has no body when its
// status is 204 or 304.

#include <QByteArray>
#include <QString>

class HttpAnswer
{
public:
    // Chrome's bound for an answer's head; a real one takes a few hundred bytes.
    static constexpr qint64 kMaxHeadBytes = 256 * 1024;

    // The body's bytes found in `bytes` (empty while the head is read). Bytes after the end of
    // the answer, or after a failure, are ignored.
    QByteArray feed(const QByteArray &bytes);
    // The connection closed: the answer ends when its body runs to the close, fails otherwise.
    void closed();

    // The final answer's head was read whole (it stays so when the body then fails).
    bool headRead() const { return headRead_; }
    bool finished() const { return state_ == State::Done; }
    bool failed() const { return state_ == State::Failed; }
    QString error() const { return error_; }   // why it failed, in words for the organiser

    int status() const { return headRead_ ? status_ : 0; }   // 0 before
    QByteArray location() const { return location_; }
    // The head's status, its Location field, and the body's length as announced, or -1 (chunked,
    // or running to the close).
    qint64 contentLength() const { return chunked_ ? -1 : length_; }

private:
    enum class State { Head, Body, Done, Failed };
    enum class Chunk { Size, Data, DataEnd, Trailer };

    bool takeLine(const char *&p, const char *end, QByteArray *line);
    void headLine(const QByteArray &line);
    void headEnded();
    void bodyFrom(const char *&p, const char *end, QByteArray *out);
    void chunkLine(const QByteArray &line);
    void fail(const QString &why);

    State state_ = State::Head;
    QString error_;
    QByteArray line_;        // the line read so far
    qint64 headBytes_ = 0;   // of the head (and the chunked body's trailer)
    bool statusSeen_ = false;
    bool headRead_ = false;
    int status_ = 0;
    qint64 length_ = -1;
    bool lengthSeen_ = false;
    bool chunked_ = false;
    QByteArray location_;
    Chunk chunk_ = Chunk::Size;
    qint64 left_ = 0;        // of the body (announced length) or of the chunk being read
};
