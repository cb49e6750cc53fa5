/*
 * Implements the error kinds, each a thin subclass that hands its message to RuntimeException.
 * RuntimeException keeps the message both as text and as UTF-8 bytes, and records the call stack
 * when the error is made. TypeOfException names a caught error by rethrowing it and letting the
 * first matching handler decide. It maps several standard library errors onto the program's own
 * kind names.
 */
#include "support/moderrors.h"

#include "support/stackcleaner.h"

#include <regex>
#include <typeinfo>

RuntimeException::RuntimeException(const QString &message)
    : message_(message), what_(message.toUtf8()), stack_(StackCleaner::captureStack())
{
}

RuntimeException::~RuntimeException() = default;

const char *RuntimeException::what() const noexcept
{
    // what_ is a member, so the returned pointer stays valid as long as the error object does. An
    // empty message gives the fallback text rather than an empty string.
    return what_.isEmpty() ? "RuntimeException" : what_.constData();
}

// Defines the constructor and destructor that each kind declares in the header; the message goes
// to the base unchanged.
#define TOLVANE_ERROR_KIND_IMPL(Kind)                                         \
    Kind::Kind(const QString &message) : RuntimeException(message) {}         \
    Kind::~Kind() = default;

TOLVANE_ERROR_KIND_IMPL(IllegalCastException)
TOLVANE_ERROR_KIND_IMPL(KeyNotFoundException)
TOLVANE_ERROR_KIND_IMPL(OutOfBoundsException)
TOLVANE_ERROR_KIND_IMPL(OutOfMemoryException)
TOLVANE_ERROR_KIND_IMPL(RegExException)
TOLVANE_ERROR_KIND_IMPL(ShellNotAvailableException)
TOLVANE_ERROR_KIND_IMPL(ShellNotRunningException)
TOLVANE_ERROR_KIND_IMPL(StackOverflowException)
TOLVANE_ERROR_KIND_IMPL(TypeMismatchException)
TOLVANE_ERROR_KIND_IMPL(UnsupportedFormatException)
TOLVANE_ERROR_KIND_IMPL(NoOpenTransportException)
TOLVANE_ERROR_KIND_IMPL(InvalidParentException)
TOLVANE_ERROR_KIND_IMPL(EndException)
TOLVANE_ERROR_KIND_IMPL(NilObjectException)

#undef TOLVANE_ERROR_KIND_IMPL

namespace modErrors {

QString TypeOfException(const std::exception_ptr &e)
{
    // A null pointer must not be rethrown, so it gets the empty name directly.
    if (!e)
        return QString();
    // The first handler that matches wins, which tests the kinds in the listed order.
    try {
        std::rethrow_exception(e);
    } catch (const IllegalCastException &) {
        return QStringLiteral("IllegalCastException");
    } catch (const std::bad_cast &) {
        return QStringLiteral("IllegalCastException");
    } catch (const KeyNotFoundException &) {
        return QStringLiteral("KeyNotFoundException");
    } catch (const OutOfBoundsException &) {
        return QStringLiteral("OutOfBoundsException");
    } catch (const std::out_of_range &) {
        return QStringLiteral("OutOfBoundsException");
    } catch (const OutOfMemoryException &) {
        return QStringLiteral("OutOfMemoryException");
    } catch (const std::bad_alloc &) {
        return QStringLiteral("OutOfMemoryException");
    } catch (const RegExException &) {
        return QStringLiteral("RegExException");
    } catch (const std::regex_error &) {
        return QStringLiteral("RegExException");
    } catch (const ShellNotAvailableException &) {
        return QStringLiteral("ShellNotAvailableException");
    } catch (const ShellNotRunningException &) {
        return QStringLiteral("ShellNotRunningException");
    } catch (const StackOverflowException &) {
        return QStringLiteral("StackOverflowException");
    } catch (const TypeMismatchException &) {
        return QStringLiteral("TypeMismatchException");
    } catch (const UnsupportedFormatException &) {
        return QStringLiteral("UnsupportedFormatException");
    } catch (const std::invalid_argument &) {
        return QStringLiteral("UnsupportedFormatException");
    } catch (const NoOpenTransportException &) {
        return QStringLiteral("NoOpenTransportException");
    } catch (const InvalidParentException &) {
        return QStringLiteral("InvalidParentException");
    } catch (const EndException &) {
        return QStringLiteral("EndException");
    } catch (const NilObjectException &) {
        return QStringLiteral("NilObjectException");
    } catch (...) {
        return QString();
    }
}

} // namespace modErrors
