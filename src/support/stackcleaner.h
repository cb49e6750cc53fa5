#pragma once
// The call stack of an error, made readable for the error report.

#include <QString>
#include <QStringList>
#include <exception>

namespace StackCleaner {

// Records the current call stack (one raw frame text per entry, innermost first), leaving out
// the frames of the recording itself and of the error's construction.
QStringList captureStack();

// The readable lines of the error's recorded stack, in recorded order; frames that clean to
// nothing are left out. An error without a recorded stack (any error not of the program's own
// kinds) gives an empty list.
QStringList CleanStack(const std::exception_ptr &e);

// One raw frame made readable: "Kind::method(int, QString const&)". Gives "" for a frame that
// tells the reader nothing: no symbol, or the start-up and event-loop frames every stack has.
// Takes a frame as backtrace_symbols() writes it ("lib.so(_ZN3Foo3barEv+0x1c) [0x7f..]") or a
// bare mangled or plain symbol name.
QString CleanMangledFunction(const QString &frame);

} // namespace StackCleaner
