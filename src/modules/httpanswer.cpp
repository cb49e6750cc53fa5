/*
 * Parses an HTTP/1.x answer fed in pieces of any size, returning the body bytes as they arrive and
 * keeping the status, Content-Length, the chunked flag and Location. feed moves through the states
 * Head, Body, Done and Failed. takeLine keeps a partial line in line_ across calls. Each head line
 * goes to headLine, and the blank line goes to headEnded, which chooses how the body is framed.
 * bodyFrom then reads it by length, up to the close, or in chunks (Size, Data, DataEnd, Trailer).
 * closed must be called when the connection ends, and any fail stops all further parsing.
 */
#include "modules/httpanswer.h"

#include <QList>

#include <algorithm>
#include <cstring>

namespace {
// A chunk's size line: the size in hexadecimal and perhaps an extension, which is ignored.
constexpr qsizetype kMaxChunkLine = 1024;

// True only for a non-empty run of decimal digits, or, with base 16, hex digits in either case, so
// a blank length or chunk size is refused.
bool allDigits(const QByteArray &text, int base)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool hex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit && !(base == 16 && hex))
            return false;
    }
    return true;
}
} // namespace

// Each bodyFrom call either consumes at least one byte or changes the state, so the loop ends.
// Bytes after Done or Failed are not returned.
QByteArray HttpAnswer::feed(const QByteArray &bytes)
{
    QByteArray body;
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    while (p < end && (state_ == State::Head || state_ == State::Body)) {
        if (state_ == State::Body) {
            bodyFrom(p, end, &body);
            continue;
        }
        const char *const from = p;
        QByteArray line;
        const bool whole = takeLine(p, end, &line);
        // Partial lines count too, so a head sent without newlines is stopped at kMaxHeadBytes
        // rather than growing line_ without limit.
        headBytes_ += p - from;
        if (headBytes_ > kMaxHeadBytes) {
            fail(QStringLiteral("the answer's head runs past %1 KiB").arg(kMaxHeadBytes / 1024));
            break;
        }
        if (whole)
            headLine(line);
    }
    return body;
}

// A body with neither a length nor chunks (left_ of -1) is complete only here.
void HttpAnswer::closed()
{
    switch (state_) {
    case State::Head:
        // Nothing received at all is told apart from a head cut off partway.
        if (!statusSeen_ && headBytes_ == 0)
            fail(QStringLiteral("the server closed the connection without answering"));
        else
            fail(QStringLiteral("the connection closed before the answer's head ended"));
        break;
    case State::Body:
        if (!chunked_ && left_ < 0)
            state_ = State::Done;   // the body runs to the close
        else
            fail(QStringLiteral("the connection closed before the whole answer arrived"));
        break;
    case State::Done:
    case State::Failed:
        break;
    }
}

// Takes bytes up to and including the next LF into line_, and hands the line over only when the LF
// is found, without the LF and one CR. For example, "HTTP/1.1 2" and then "00 OK\r\n" give false
// and then "HTTP/1.1 200 OK".
bool HttpAnswer::takeLine(const char *&p, const char *end, QByteArray *line)
{
    const auto *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
    const char *const stop = lf ? lf + 1 : end;
    line_.append(p, stop - p);
    p = stop;
    if (!lf)
        return false;
    line->swap(line_);
    line_.clear();
    line->chop(1);
    if (line->endsWith('\r'))
        line->chop(1);
    return true;
}

void HttpAnswer::headLine(const QByteArray &line)
{
    // "HTTP/1.0 404" (12 bytes) passes the check below, while "HTTP/2 200" fails on its prefix.
    if (!statusSeen_) {
        // "HTTP/1.1 200 OK": the version, a blank, three digits, then a blank or nothing.
        const bool http = line.startsWith("HTTP/1.") && line.size() >= 12 && line.at(8) == ' '
                          && allDigits(line.mid(9, 3), 10) && (line.size() == 12 || line.at(12) == ' ');
        if (!http) {
            fail(QStringLiteral("the server did not answer in HTTP"));
            return;
        }
        statusSeen_ = true;
        status_ = line.mid(9, 3).toInt();
        return;
    }
    if (line.isEmpty()) {
        headEnded();
        return;
    }
    if (line.startsWith(' ') || line.startsWith('\t'))
        return;   // the continuation of a field's value: none of the fields kept has one
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) {
        fail(QStringLiteral("the answer's head is damaged"));
        return;
    }
    const QByteArray name = line.left(colon).toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") {
        // More than 18 digits is refused, so toLongLong cannot overflow. A repeated Content-Length
        // must match the first: 10 then 10 passes, 10 then 12 fails.
        const qint64 length = allDigits(value, 10) && value.size() <= 18 ? value.toLongLong() : -1;
        if (length < 0 || (lengthSeen_ && length != length_)) {
            fail(QStringLiteral("the answer's length is damaged"));
            return;
        }
        lengthSeen_ = true;
        length_ = length;
    } else if (name == "transfer-encoding") {
        // Every listed coding must be chunked or identity, so "gzip, chunked" fails at gzip.
        for (const QByteArray &coding : value.toLower().split(',')) {
            const QByteArray c = coding.trimmed();
            if (c == "chunked") {
                chunked_ = true;
            } else if (c != "identity") {
                fail(QStringLiteral("the answer is sent in a coding this program cannot read (%1)")
                         .arg(QString::fromLatin1(c)));
                return;
            }
        }
    } else if (name == "location") {
        location_ = value;
    }
}

void HttpAnswer::headEnded()
{
    // After an interim 1xx (other than 101) every head field is reset for the next status line.
    // headBytes_ keeps counting across both heads.
    if (status_ >= 100 && status_ < 200) {
        if (status_ == 101) {
            fail(QStringLiteral("the server switched to another protocol"));
            return;
        }
        // An interim answer: the real one follows with a head of its own.
        statusSeen_ = false;
        status_ = 0;
        length_ = -1;
        lengthSeen_ = false;
        chunked_ = false;
        location_.clear();
        return;
    }
    state_ = State::Body;
    headRead_ = true;
    // 204 and 304 carry no body, whatever the head says.
    if (status_ == 204 || status_ == 304) {
        state_ = State::Done;
    } else if (chunked_) {
        chunk_ = Chunk::Size;   // the chunks' framing tells the length, whatever else the head says
    } else if (lengthSeen_) {
        left_ = length_;
        if (left_ == 0)
            state_ = State::Done;
    } else {
        // -1 marks a body that ends when the connection closes.
        left_ = -1;
    }
}

void HttpAnswer::bodyFrom(const char *&p, const char *end, QByteArray *out)
{
    if (!chunked_) {
        // With left_ at 10 and 25 bytes fed, 10 are taken and the state becomes Done, so the other
        // 15 are dropped.
        const qint64 n = left_ < 0 ? end - p : std::min<qint64>(left_, end - p);
        out->append(p, n);
        p += n;
        if (left_ >= 0 && (left_ -= n) == 0)
            state_ = State::Done;
        return;
    }
    QByteArray line;
    switch (chunk_) {
    case Chunk::Size:
        if (takeLine(p, end, &line))
            chunkLine(line);
        else if (line_.size() > kMaxChunkLine)
            fail(QStringLiteral("the answer's chunks are damaged"));
        break;
    case Chunk::Data: {
        const qint64 n = std::min<qint64>(left_, end - p);
        out->append(p, n);
        p += n;
        if ((left_ -= n) == 0)
            chunk_ = Chunk::DataEnd;
        break;
    }
    case Chunk::DataEnd:
        if (takeLine(p, end, &line)) {
            if (line.isEmpty())
                chunk_ = Chunk::Size;
            else
                fail(QStringLiteral("the answer's chunks are damaged"));
        } else if (line_.size() > 2) {
            fail(QStringLiteral("the answer's chunks are damaged"));
        }
        break;
    case Chunk::Trailer: {
        // Fields after the last chunk count as head: they are read and dropped.
        const char *const from = p;
        const bool whole = takeLine(p, end, &line);
        headBytes_ += p - from;
        if (headBytes_ > kMaxHeadBytes)
            fail(QStringLiteral("the answer's head runs past %1 KiB").arg(kMaxHeadBytes / 1024));
        else if (whole && line.isEmpty())
            state_ = State::Done;
        break;
    }
    }
}

void HttpAnswer::chunkLine(const QByteArray &line)
{
    const qsizetype semicolon = line.indexOf(';');
    const QByteArray size = (semicolon < 0 ? line : line.left(semicolon)).trimmed();
    // At most 15 hex digits (60 bits) keeps the size within qint64. For example, "1a;ext" gives
    // 26.
    if (!allDigits(size, 16) || size.size() > 15) {
        fail(QStringLiteral("the answer's chunks are damaged"));
        return;
    }
    left_ = size.toLongLong(nullptr, 16);
    // Size 0 is the last chunk, and any trailer fields follow it.
    chunk_ = left_ == 0 ? Chunk::Trailer : Chunk::Data;
}

void HttpAnswer::fail(const QString &why)
{
    // line_ is cleared so that no partial line outlives the failure.
    state_ = State::Failed;
    error_ = why;
    line_.clear();
}
