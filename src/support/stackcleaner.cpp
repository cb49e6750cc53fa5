/*
 * Turns recorded call stacks into readable signatures for the error report. captureStack walks the
 * stack with backtrace() when an error is made and keeps the raw frame texts. CleanStack later
 * rethrows the error and passes each recorded frame through CleanMangledFunction. That function
 * drops start-up and event-loop frames and demangles native C++ symbols. It rebuilds frames in the
 * program's own "%"-separated form through cleanSymbol, which uses ParseParams to turn each code
 * field into type names.
 */
#include "support/stackcleaner.h"

#include "support/moderrors.h"

#include <QRegularExpression>
#include <cstdlib>
#include <algorithm>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>

namespace StackCleaner {

namespace {
// The symbol part of a backtrace_symbols() frame: between "(" and "+" (or ")").
QString symbolOf(const QString &frame)
{
    // "lib.so(_ZN3Foo3barEv+0x1c) [0x7f..]" gives "_ZN3Foo3barEv", and "lib.so(+0x1c)" gives an
    // empty symbol. Text without "(" is returned whole, so bare names pass through.
    const qsizetype open = frame.indexOf(u'(');
    if (open < 0)
        return frame.trimmed();
    qsizetype end = frame.indexOf(u'+', open);
    const qsizetype close = frame.indexOf(u')', open);
    // A ")" before the "+" means that "+" lies past the symbol, so the symbol ends at the
    // parenthesis. A frame with neither gives no symbol.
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
        // the program's own symbol form: the entry points the start-up passes through
        QStringLiteral("_NewAppInstance"), QStringLiteral("_Main"), QStringLiteral("% main"),
        // native start-up
        QStringLiteral("main"), QStringLiteral("_start"), QStringLiteral("__libc_start_main"),
        QStringLiteral("__libc_start_call_main")};
    if (exact.contains(name))
        return true;
    // The making of the application object, and the event loop every handler runs inside with
    // its delivery of events (the handler that received the event stays).
    static const QRegularExpression startUp(QStringLiteral(
        R"(^(?:(QCoreApplication|QGuiApplication|QApplication|App)::\1\(int&, char\*\*\)))"
        R"(|^(?:QCoreApplication|QGuiApplication|QApplication|QEventLoop|QDialog)::exec\()"
        R"(|^QEventDispatcher\w*::processEvents\(|^g_main_(?:context_\w+|loop_run)$)"
        R"(|^(?:QCoreApplication::notifyInternal2|QCoreApplicationPrivate::sendPostedEvents)\()"
        R"(|^(?:QApplicationPrivate::notify_helper|QApplication::notify|App::notify)\()"));
    // The \1 back-reference matches only a constructor of the same class, as in
    // "QApplication::QApplication(int&, char**)".
    return startUp.match(name).hasMatch();
}

// Frames of the recording itself and of an error kind's constructors.
bool isRecordingFrame(const QString &name)
{
    // Matches the constructor of any class whose name ends in Exception, with or without
    // namespaces, as in "OutOfBoundsException::OutOfBoundsException(QString const&)".
    static const QRegularExpression ctor(QStringLiteral(R"(^(?:\w+::)*(\w*Exception)::\1\()"));
    return name.startsWith(QStringLiteral("StackCleaner::captureStack")) || ctor.match(name).hasMatch();
}
} // namespace

QStringList ParseParams(const QString &codes, bool *ok)
{
    // A one-character state machine. A sized or class code leaves Ready until its size digit or
    // closing ">" arrives, then appends one name. Array and by-reference marks only record
    // names.size(), the index the next appended name will get, and are applied after the loop. For
    // example, "&A1si8" gives "byref string()" and "int64".
    enum class State { Ready, IntSize, UIntSize, FloatSize, ClassName, ArrayDims };
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0; };

    QStringList names;
    QString className;
    QList<std::pair<qsizetype, int>> arrays;   // position, dimensions
    QList<qsizetype> byRefs;                   // position
    State state = State::Ready;
    for (const QChar c : codes) {
        switch (state) {
        case State::Ready:
            switch (c.unicode()) {
            case u'i': state = State::IntSize; break;
            case u'u': state = State::UIntSize; break;
            case u'o': state = State::ClassName; break;
            case u'f': state = State::FloatSize; break;
            case u'A': state = State::ArrayDims; break;
            case u'b': names << QStringLiteral("boolean"); break;
            case u's': names << QStringLiteral("string"); break;
            case u'c': names << QStringLiteral("color"); break;
            case u'&': byRefs << names.size(); break;
            default: break;   // codes that name nothing worth showing
            }
            break;
        case State::ClassName:
            if (c == u'>') {
                names << className;
                className.clear();
                state = State::Ready;
            } else if (c != u'<') {
                className += c;
            }
            break;
        case State::IntSize:
            names << QStringLiteral("int") + QString::number(8 * digit(c));
            state = State::Ready;
            break;
        case State::UIntSize:
            names << QStringLiteral("uint") + QString::number(8 * digit(c));
            state = State::Ready;
            break;
        case State::FloatSize:
            if (c == u'4')
                names << QStringLiteral("single");
            else if (c == u'8')
                names << QStringLiteral("double");
            state = State::Ready;
            break;
        case State::ArrayDims:
            arrays.append({names.size(), digit(c)});
            state = State::Ready;
            break;
        }
    }

    // ok is cleared first so that either early return below leaves it false.
    if (ok)
        *ok = false;
    for (const auto &[pos, dims] : arrays) {
        if (pos >= names.size())
            return {};
        // Dims - 1 commas: one dimension gives "()", two give "(,)", and a zero dimension digit
        // gives "()" too.
        names[pos] += u'(' + QString(std::max(0, dims - 1), u',') + u')';
    }
    for (const qsizetype pos : byRefs) {
        if (pos >= names.size())
            return {};
        names[pos].prepend(QStringLiteral("byref "));
    }
    if (ok)
        *ok = true;
    return names;
}

namespace {
// A frame in the program's own symbol form: name % result codes % parameter codes.
QString cleanSymbol(const QString &symbol)
{
    const QStringList fields = symbol.split(u'%');
    if (fields.size() < 3)
        return QString();
    QString name = fields.at(0);
    bool ok = true;

    QString resultType;
    if (!fields.at(1).isEmpty()) {
        const QStringList result = ParseParams(fields.at(1), &ok);
        if (!ok || result.isEmpty())
            return QString();
        resultType = result.last();
    }
    QStringList params = ParseParams(fields.at(2), &ok);
    if (!ok)
        return QString();

    if (name.contains(u'$')) {
        if (params.isEmpty())
            return QString();
        params.first().prepend(QStringLiteral("extends "));
        name.remove(u'$');
    } else if (!params.isEmpty() && params.first() == name.section(u'.', 0, 0)) {
        params.removeFirst();   // the owner of the method
    }
    // Markers are found and removed anywhere in the name. Each of "$", "=" and "*" needs at least
    // one parameter, or the whole frame cleans to nothing.
    if (name.contains(u'=')) {
        if (params.isEmpty())
            return QString();
        params.last().prepend(QStringLiteral("assigns "));
        name.remove(u'=');
    }
    if (name.contains(u'*')) {
        if (params.isEmpty())
            return QString();
        params.last().prepend(QStringLiteral("paramarray "));
        name.remove(u'*');
    }
    QString kind;
    if (name.contains(u'#')) {
        kind = QStringLiteral("Event");
        name.remove(u'#');
    } else {
        kind = resultType.isEmpty() ? QStringLiteral("Sub") : QStringLiteral("Function");
    }

    QString line = kind + u' ' + name
                   + (params.isEmpty() ? QStringLiteral("()")
                                       : QStringLiteral("( ") + params.join(QStringLiteral(", "))
                                             + QStringLiteral(" )"));
    if (!resultType.isEmpty())
        line += QStringLiteral(" as ") + resultType;
    return line;
}

// The symbol form has a "%" between its fields and dotted names, and never a "(", which every
// native frame line of a library or program has; bare native names are mangled ("_Z...") or
// plain C names without dots.
bool isSymbolForm(const QString &frame)
{
    return !frame.contains(u'(') && !frame.startsWith(QLatin1String("_Z"))
           && (frame.contains(u'%') || frame.contains(u'.'));
}
} // namespace

QString CleanMangledFunction(const QString &frame)
{
    // The raw text is tested first so that symbol-form and bare start-up names such as "% main" or
    // "_start" drop out. Native frames are tested again once demangled.
    if (isStartUpFrame(frame))
        return QString();
    if (isSymbolForm(frame))
        return cleanSymbol(frame);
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
    // At most 64 frames are taken. backtrace_symbols returns one allocated block, released with
    // std::free.
    const int n = backtrace(frames, 64);
    std::unique_ptr<char *, void (*)(void *)> symbols(backtrace_symbols(frames, n), std::free);
    QStringList out;
    if (!symbols)
        return out;
    bool leading = true;
    bool recordingSeen = false;
    for (int i = 0; i < n; ++i) {
        const QString frame = QString::fromLocal8Bit(symbols.get()[i]);
        // Recording frames are dropped only while they lead the stack. After the first kept frame,
        // every later frame is kept as it is.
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
