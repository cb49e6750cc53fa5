#pragma once
// The program's error kinds and the naming of an error for the error report.
//
// The program's own errors derive from RuntimeException and record the call stack at the
// place they are thrown (see StackCleaner). An error that nothing catches reaches the application
// object, which names its kind with TypeOfException and shows the report in the error reporter;
// the program goes on. The help index, for one, throws OutOfBoundsException for a topic it does
// not hold; notNil turns a missing object into a NilObjectException:
//
//     scoreCard &card = *modErrors::notNil(openCard, "no score card");

#include <QString>
#include <QStringList>
#include <exception>
#include <stdexcept>

class RuntimeException : public std::exception
{
public:
    explicit RuntimeException(const QString &message = QString());
    ~RuntimeException() override;
    const char *what() const noexcept override;
    QString message() const { return message_; }
    // The raw frames recorded when the error was made, innermost first.
    const QStringList &stack() const { return stack_; }

private:
    QString message_;
    QByteArray what_;
    QStringList stack_;
};

#define TOLVANE_ERROR_KIND(Kind)                                   \
    class Kind : public RuntimeException                           \
    {                                                              \
    public:                                                        \
        explicit Kind(const QString &message = QString());         \
        ~Kind() override;                                          \
    };

TOLVANE_ERROR_KIND(IllegalCastException)
TOLVANE_ERROR_KIND(KeyNotFoundException)
TOLVANE_ERROR_KIND(OutOfBoundsException)
TOLVANE_ERROR_KIND(OutOfMemoryException)
TOLVANE_ERROR_KIND(RegExException)
TOLVANE_ERROR_KIND(ShellNotAvailableException)
TOLVANE_ERROR_KIND(ShellNotRunningException)
TOLVANE_ERROR_KIND(StackOverflowException)
TOLVANE_ERROR_KIND(TypeMismatchException)
TOLVANE_ERROR_KIND(UnsupportedFormatException)
TOLVANE_ERROR_KIND(NoOpenTransportException)
TOLVANE_ERROR_KIND(InvalidParentException)
TOLVANE_ERROR_KIND(EndException)
TOLVANE_ERROR_KIND(NilObjectException)

#undef TOLVANE_ERROR_KIND

namespace modErrors {

// The name of the error's kind, tested in this order: "IllegalCastException",
// "KeyNotFoundException", "OutOfBoundsException", "OutOfMemoryException", "RegExException",
// "ShellNotAvailableException", "ShellNotRunningException", "StackOverflowException",
// "TypeMismatchException", "UnsupportedFormatException", "NoOpenTransportException",
// "InvalidParentException", "EndException", "NilObjectException"; "" for any other error.
// Standard errors count as the kind they stand for: std::bad_cast as an illegal cast,
// std::out_of_range as out of bounds, std::bad_alloc as out of memory, std::regex_error as a
// regular-expression error and std::invalid_argument as an unsupported format.
QString TypeOfException(const std::exception_ptr &e);

// Returns p, or throws NilObjectException when it is null.
template <class T>
T *notNil(T *p, const char *what = nullptr)
{
    if (!p)
        throw NilObjectException(what ? QString::fromUtf8(what) : QString());
    return p;
}

} // namespace modErrors
