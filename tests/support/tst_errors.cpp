#include "support/moderrors.h"
#include "support/stackcleaner.h"
#include "testlib/testenv.h"

#include <any>
#include <map>
#include <regex>
#include <vector>

namespace {
template <class E>
std::exception_ptr ptrOf(E e)
{
    return std::make_exception_ptr(e);
}

volatile int g_sink = 0;
} // namespace

// Named, exported functions so the recorded stack has frames of our own to show.
struct ScoreCardProbe
{
    __attribute__((noinline)) static std::exception_ptr failDeep(int depth);
    __attribute__((noinline)) static std::exception_ptr throwNil();
};

std::exception_ptr ScoreCardProbe::throwNil()
{
    try {
        int *missing = nullptr;
        modErrors::notNil(missing, "no score card");
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

std::exception_ptr ScoreCardProbe::failDeep(int depth)
{
    std::exception_ptr e = depth > 0 ? failDeep(depth - 1) : throwNil();
    g_sink = g_sink + depth;   // keeps every call its own frame
    return e;
}

class TestErrors : public QObject
{
    Q_OBJECT
private slots:
    void kindNames_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("name");
        QTest::newRow("own illegal cast") << ptrOf(IllegalCastException()) << "IllegalCastException";
        QTest::newRow("std::bad_cast") << ptrOf(std::bad_cast()) << "IllegalCastException";
        QTest::newRow("std::bad_any_cast") << ptrOf(std::bad_any_cast()) << "IllegalCastException";
        QTest::newRow("key not found") << ptrOf(KeyNotFoundException()) << "KeyNotFoundException";
        QTest::newRow("own out of bounds") << ptrOf(OutOfBoundsException()) << "OutOfBoundsException";
        QTest::newRow("std::out_of_range") << ptrOf(std::out_of_range("at")) << "OutOfBoundsException";
        QTest::newRow("own out of memory") << ptrOf(OutOfMemoryException()) << "OutOfMemoryException";
        QTest::newRow("std::bad_alloc") << ptrOf(std::bad_alloc()) << "OutOfMemoryException";
        QTest::newRow("std::regex_error") << ptrOf(std::regex_error(std::regex_constants::error_paren))
                                          << "RegExException";
        QTest::newRow("shell not available") << ptrOf(ShellNotAvailableException())
                                             << "ShellNotAvailableException";
        QTest::newRow("shell not running") << ptrOf(ShellNotRunningException())
                                           << "ShellNotRunningException";
        QTest::newRow("stack overflow") << ptrOf(StackOverflowException()) << "StackOverflowException";
        QTest::newRow("type mismatch") << ptrOf(TypeMismatchException()) << "TypeMismatchException";
        QTest::newRow("unsupported format") << ptrOf(UnsupportedFormatException())
                                            << "UnsupportedFormatException";
        QTest::newRow("std::invalid_argument") << ptrOf(std::invalid_argument("stoi"))
                                               << "UnsupportedFormatException";
        QTest::newRow("no transport") << ptrOf(NoOpenTransportException()) << "NoOpenTransportException";
        QTest::newRow("invalid parent") << ptrOf(InvalidParentException()) << "InvalidParentException";
        QTest::newRow("end") << ptrOf(EndException()) << "EndException";
        QTest::newRow("nil object") << ptrOf(NilObjectException()) << "NilObjectException";
        QTest::newRow("the base kind") << ptrOf(RuntimeException()) << "";
        QTest::newRow("std::runtime_error") << ptrOf(std::runtime_error("x")) << "";
        QTest::newRow("std::logic_error") << ptrOf(std::logic_error("x")) << "";
        QTest::newRow("not a std::exception") << ptrOf(42) << "";
        QTest::newRow("no error") << std::exception_ptr() << "";
    }
    void kindNames()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, name);
        QCOMPARE(modErrors::TypeOfException(error), name);
    }

    void standardLibraryErrorsAreNamed()
    {
        std::exception_ptr e;
        try {
            std::vector<int> v;
            (void)v.at(3);
        } catch (...) {
            e = std::current_exception();
        }
        QCOMPARE(modErrors::TypeOfException(e), QString("OutOfBoundsException"));
        try {
            (void)std::stoi("abc");
        } catch (...) {
            e = std::current_exception();
        }
        QCOMPARE(modErrors::TypeOfException(e), QString("UnsupportedFormatException"));
        QVERIFY(StackCleaner::CleanStack(e).isEmpty());   // no stack recorded for these
    }

    void cleanFrames_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("line");
        QTest::newRow("backtrace line") << "/usr/lib/libtolvane_lib.so(_ZN8mainScrn15ManageOpeningDBEv+0x1c) [0x7f00]"
                                        << "mainScrn::ManageOpeningDB()";
        QTest::newRow("with parameters") << "./tolvane(_ZN9scoreCard9saveScoreEiRK7QString+0x42) [0x55]"
                                         << "scoreCard::saveScore(int, QString const&)";
        QTest::newRow("bare mangled name") << "_ZN8Globals212gShowMsgDlogEv" << "Globals2::gShowMsgDlog()";
        QTest::newRow("plain C name") << "lib.so(sqlite3_step+0x10) [0x1]" << "sqlite3_step";
        QTest::newRow("no symbol") << "/lib/x86_64-linux-gnu/libc.so.6(+0x271ca) [0x7f]" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("main") << "./tolvane(main+0x5d) [0x55]" << "";
        QTest::newRow("libc start") << "/lib/libc.so.6(__libc_start_main+0x85) [0x7f]" << "";
        QTest::newRow("event loop") << "libQt6Core.so.6(_ZN16QCoreApplication4execEv+0x96) [0x7f]" << "";
        QTest::newRow("dialog loop") << "libQt6Widgets.so.6(_ZN7QDialog4execEv+0x1) [0x7f]" << "";
    }
    void cleanFrames()
    {
        QFETCH(QString, frame);
        QFETCH(QString, line);
        QCOMPARE(StackCleaner::CleanMangledFunction(frame), line);
    }

    void ownErrorsRecordWhereTheyWereThrown()
    {
        const std::exception_ptr e = ScoreCardProbe::failDeep(2);
        QCOMPARE(modErrors::TypeOfException(e), QString("NilObjectException"));
        const QStringList lines = StackCleaner::CleanStack(e);
        QVERIFY2(lines.size() >= 4, qPrintable(lines.join(" | ")));
        // innermost first; the recording and the error's construction are not shown
        QVERIFY2(lines.first().startsWith("NilObjectException* modErrors::notNil")
                     || lines.first().startsWith("int* modErrors::notNil")
                     || lines.first().startsWith("ScoreCardProbe::throwNil"),
                 qPrintable(lines.first()));
        QVERIFY(lines.contains("ScoreCardProbe::throwNil()"));
        QCOMPARE(lines.count("ScoreCardProbe::failDeep(int)"), 3);
        for (const QString &l : lines) {
            QVERIFY2(!l.contains("captureStack") && !l.contains("Exception::"), qPrintable(l));
            QVERIFY(!l.isEmpty());
        }
        try {
            std::rethrow_exception(e);
        } catch (const RuntimeException &err) {
            QCOMPARE(err.message(), QString("no score card"));
            QCOMPARE(QString(err.what()), QString("no score card"));
        }
    }
};

TOLVANE_TEST_MAIN(TestErrors)
#include "tst_errors.moc"
