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

// One frame made readable. Gives "" for a frame that tells the reader nothing: no symbol, a
// damaged symbol, or the start-up and event-loop frames every stack has.
//
// Native frames, as backtrace_symbols() writes them ("lib.so(_ZN3Foo3barEv+0x1c) [0x7f..]") or
// as a bare mangled or plain name, give the C++ signature: "Foo::bar()".
//
// Frames in the program's own symbol form, name % result codes % parameter codes
// ("Ledger.Post%i8%o<Ledger>si8"), give a signature of the form
// "Function Ledger.Post( string, int64 ) as int64": the kind (Sub, Function or Event), the
// name, the parameter types and the result type. A marker at the start of the member name
// changes a parameter: "$" the first is "extends ...", "=" the last is "assigns ...", "*" the
// last is "paramarray ...", "#" makes the kind Event. A method's first parameter names its
// owner class; it is left out when it equals the name's first part.
QString CleanMangledFunction(const QString &frame);

// The type names of one field of type codes, in the order of the codes:
//   i<d> int<8d>, u<d> uint<8d>, f4 single, f8 double, b boolean, s string, c color,
//   o<Class.Name> the class name, A<d> before a code: that type as an array of d dimensions
//   ("string()", "uint8(,)"), & before a code: "byref <type>".
// Any other character is skipped; an unfinished code at the end is dropped. Sets *ok to false
// (and returns an empty list) when an array or by-reference mark has no code after it.
QStringList ParseParams(const QString &codes, bool *ok = nullptr);

} // namespace StackCleaner
