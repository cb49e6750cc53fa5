#include "support/stackcleaner.h"

#include "support/moderrors.h"

#include <QRegularExpression>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>

namespace StackCleaner {

namespace {
// The symbol part of a backtrace_symbols() frame: between "(" and "+" (or ")").
QString symbolOf(const QString &frame)
{
    const qsizetype open = frame.indexOf(u'(');
    if (open < 0)
        return frame.trimmed();
    qsizetype end = frame.indexOf(u'+', open);
    const qsizetype close = frame.indexOf(u')', open);
    if (end < 0 || (close >= 0 && close < end))
        end = close;
    if (end < 0)
        return QString();
    return frame.mid(open + 1, end - open - 1).trimmed();
}

QString demangle(const QString &symbol)
{
    const QByteArray raw = symbol.toLatin1();
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> out(
        abi::__cxa_demangle(raw.constData(), nullptr, nullptr, &status), std::free);
    if (status == 0 && out)
        return QString::fromUtf8(out.get());
    return symbol;   // a C function or a name that is not mangled
}

bool isStartUpFrame(const QString &name)
{
    static const QStringList exact{
        QStringLiteral("main"), QStringLiteral("_start"), QStringLiteral("__libc_start_main"),
        QStringLiteral("__libc_start_call_main")};
    if (exact.contains(name))
        return true;
    // The event loops every handler runs inside.
    static const QRegularExpression loops(QStringLiteral(
        R"(^(QCoreApplication|QGuiApplication|QApplication|QEventLoop|QDialog)::exec\()"));
    return loops.match(name).hasMatch();
}

// Frames of the recording itself and of an error kind's constructors.
bool isRecordingFrame(const QString &name)
{
    static const QRegularExpression ctor(QStringLiteral(R"(^(?:\w+::)*(\w*Exception)::\1\()"));
    return name.startsWith(QStringLiteral("StackCleaner::captureStack")) || ctor.match(name).hasMatch();
}
} // namespace

QString CleanMangledFunction(const QString &frame)
{
    const QString symbol = symbolOf(frame);
    if (symbol.isEmpty())
        return QString();
    const QString name = demangle(symbol);
    if (isStartUpFrame(name))
        return QString();
    return name;
}

QStringList captureStack()
{
    void *frames[64];
    const int n = backtrace(frames, 64);
    std::unique_ptr<char *, void (*)(void *)> symbols(backtrace_symbols(frames, n), std::free);
    QStringList out;
    if (!symbols)
        return out;
    bool leading = true;
    bool recordingSeen = false;
    for (int i = 0; i < n; ++i) {
        const QString frame = QString::fromLocal8Bit(symbols.get()[i]);
        if (leading) {
            const QString symbol = symbolOf(frame);
            if (isRecordingFrame(demangle(symbol))) {
                recordingSeen = true;
                continue;
            }
            // A nameless frame above this function is the stack walk itself, when a checking
            // tool wraps backtrace(); it is not where the error came from.
            if (!recordingSeen && symbol.isEmpty())
                continue;
        }
        leading = false;
        out << frame;
    }
    return out;
}

QStringList CleanStack(const std::exception_ptr &e)
{
    QStringList lines;
    if (!e)
        return lines;
    try {
        std::rethrow_exception(e);
    } catch (const RuntimeException &err) {
        for (const QString &frame : err.stack()) {
            const QString line = CleanMangledFunction(frame);
            if (!line.isEmpty())
                lines << line;
        }
    } catch (...) {
    }
    return lines;
}

} // namespace StackCleaner
