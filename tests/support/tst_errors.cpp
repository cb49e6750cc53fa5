/*
 * Tests error classification and stack-trace cleaning. modErrors::TypeOfException is fed one
 * exception_ptr per case, from its own error classes, from standard library errors and from values
 * that are no std::exception, and must return a kind name or an empty string.
 * StackCleaner::CleanMangledFunction turns either a backtrace frame or a symbol in the program's
 * own name%result%params form into one readable line, or an empty string for a frame to leave out;
 * ParseParams decodes only the parameter codes. A recursive probe throws a real NilObjectException
 * so CleanStack can be checked against frames known to be on the stack.
 */
#include "support/moderrors.h"
#include "support/stackcleaner.h"
#include "testlib/coreenv.h"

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

// volatile forces the read and write in failDeep to really happen after the recursive call
// returns, so that call cannot become a plain jump into the callee.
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
        // notNil throws when given a null pointer; its message is checked at the end of
        // ownErrorsRecordWhereTheyWereThrown.
        modErrors::notNil(missing, "no score card");
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

std::exception_ptr ScoreCardProbe::failDeep(int depth)
{
    // failDeep(2) runs failDeep(2), failDeep(1) and failDeep(0), which then calls throwNil, so
    // three failDeep frames sit above throwNil when the error is made.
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
        // std::bad_any_cast derives from std::bad_cast; both share the own cast error's name.
        QTest::newRow("std::bad_cast") << ptrOf(std::bad_cast()) << "IllegalCastException";
        QTest::newRow("std::bad_any_cast") << ptrOf(std::bad_any_cast()) << "IllegalCastException";
        QTest::newRow("key not found") << ptrOf(KeyNotFoundException()) << "KeyNotFoundException";
        QTest::newRow("own out of bounds") << ptrOf(OutOfBoundsException()) << "OutOfBoundsException";
        // std::out_of_range is named while its base std::logic_error, further down, is not, so the
        // general base must not be matched by itself.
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
        // The base RuntimeException, general standard errors, a thrown int and an empty
        // exception_ptr all yield an empty name.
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
        // A glibc backtrace line is module(mangled+offset) [address]; only the symbol between '('
        // and '+' is demangled and the rest is dropped.
        QTest::newRow("backtrace line") << "/usr/lib/libtolvane_lib.so(_ZN8mainScrn15ManageOpeningDBEv+0x1c) [0x7f00]"
                                        << "mainScrn::ManageOpeningDB()";
        QTest::newRow("with parameters") << "./tolvane(_ZN9scoreCard9saveScoreEiRK7QString+0x42) [0x55]"
                                         << "scoreCard::saveScore(int, QString const&)";
        QTest::newRow("bare mangled name") << "_ZN8Globals212gShowMsgDlogEv" << "Globals2::gShowMsgDlog()";
        // A symbol that is not mangled is kept as it stands.
        QTest::newRow("plain C name") << "lib.so(sqlite3_step+0x10) [0x1]" << "sqlite3_step";
        // Frames without a symbol, the program entry points and the Qt and GLib event loop and
        // dispatch frames all clean to an empty string, while QObject::event, the receiver, stays.
        QTest::newRow("no symbol") << "/lib/x86_64-linux-gnu/libc.so.6(+0x271ca) [0x7f]" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("main") << "./tolvane(main+0x5d) [0x55]" << "";
        QTest::newRow("libc start") << "/lib/libc.so.6(__libc_start_main+0x85) [0x7f]" << "";
        QTest::newRow("event loop") << "libQt6Core.so.6(_ZN16QCoreApplication4execEv+0x96) [0x7f]" << "";
        QTest::newRow("dialog loop") << "libQt6Widgets.so.6(_ZN7QDialog4execEv+0x1) [0x7f]" << "";
        QTest::newRow("event delivery") << "libtolvane_lib.so(_ZN3App6notifyEP7QObjectP6QEvent+0x2a) [0x7f]" << "";
        QTest::newRow("posted events") << "libQt6Core.so.6(_ZN23QCoreApplicationPrivate16sendPostedEventsEP7QObjectiP11QThreadData+0x1) [0x7f]" << "";
        QTest::newRow("glib dispatch") << "libglib-2.0.so.0(g_main_context_dispatch+0x1) [0x7f]" << "";
        QTest::newRow("event receiver stays") << "libQt6Core.so.6(_ZN7QObject5eventEP6QEvent+0x1) [0x7f]" << "QObject::event(QEvent*)";
    }
    void cleanFrames()
    {
        QFETCH(QString, frame);
        QFETCH(QString, line);
        QCOMPARE(StackCleaner::CleanMangledFunction(frame), line);
    }

    // Frames in the program's own symbol form: name % result codes % parameter codes.
    void cleanSymbols_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("line");
        // A result code makes a Function ending ' as type', an empty result a Sub; the o<Ledger>
        // owner is not listed, s and i8 give string and int64, and the list is written '( a, b )'
        // with inner spaces.
        QTest::newRow("function") << "Ledger.Post%i8%o<Ledger>si8" << "Function Ledger.Post( string, int64 ) as int64";
        QTest::newRow("fields after the third") << "Ledger.Post%i8%o<Ledger>si8%extra"
                                                << "Function Ledger.Post( string, int64 ) as int64";
        QTest::newRow("sub, owner only") << "Ledger.Reset%%o<Ledger>" << "Sub Ledger.Reset()";
        QTest::newRow("window class keeps its owner") << "Pad.Pad.Resize%%o<Pad.Pad>i8i8"
                                                      << "Sub Pad.Pad.Resize( Pad.Pad, int64, int64 )";
        // Markers before the method name: $ makes the first parameter 'extends', = the last
        // 'assigns', * gives 'paramarray' and # turns the line into an Event; A1 marks a
        // one-dimensional array, shown as '()'.
        QTest::newRow("extends") << "Tally.$Sum%f8%A1f8" << "Function Tally.Sum( extends double() ) as double";
        QTest::newRow("assigns") << "Grid.=Cell%%o<Grid>i8i8s" << "Sub Grid.Cell( int64, int64, assigns string )";
        QTest::newRow("paramarray") << "Tally.*Merge%%A1s" << "Sub Tally.Merge( paramarray string() )";
        QTest::newRow("event, byref") << "Board.#Refresh%%o<Board>&i4" << "Event Board.Refresh( byref int32 )";
        QTest::newRow("event with result") << "Board.#Closing%b%o<Board>" << "Event Board.Closing() as boolean";
        QTest::newRow("two dimensions") << "Grid.Fill%%o<Grid>A2u1c" << "Sub Grid.Fill( uint8(,), color )";
        QTest::newRow("byref array") << "Grid.Swap%%o<Grid>&A1s&b" << "Sub Grid.Swap( byref string(), byref boolean )";
        // v is a code with no output, so Ledger.Rate lists only the string.
        QTest::newRow("skipped code") << "Ledger.Rate%f4%o<Ledger>vs" << "Function Ledger.Rate( string ) as single";
        QTest::newRow("empty parameter field") << "Tally.Count%u2%" << "Function Tally.Count() as uint16";
        QTest::newRow("array result") << "Ledger.Names%A1s%o<Ledger>" << "Function Ledger.Names() as string()";
        // f8 and f4 are named; f2 yields no parameter, while the i8 after it is still read.
        QTest::newRow("f with another size") << "Tally.Scale%%f2i8" << "Sub Tally.Scale( int64 )";
        QTest::newRow("unfinished code dropped") << "Grid.Pick%%o<Grid>i" << "Sub Grid.Pick()";
        QTest::newRow("several markers") << "Grid.$=Put%%A1si8" << "Sub Grid.Put( extends string(), assigns int64 )";
        // Each row from here cleans to an empty string: a result made only of skipped codes, an
        // array or byref mark with nothing valid after it, an extends or assigns marker with no
        // parameter to apply to, fewer than three fields, start-up symbols and the application
        // object's constructor frame.
        QTest::newRow("result of skipped codes") << "Ledger.Title%y%o<Ledger>" << "";
        QTest::newRow("array mark without code") << "Grid.Load%%o<Grid>A1v" << "";
        QTest::newRow("byref mark at the end") << "Grid.Load%%o<Grid>&" << "";
        QTest::newRow("extension without parameter") << "Tally.$Clear%%" << "";
        QTest::newRow("assigns without parameter") << "Ledger.=Name%%o<Ledger>" << "";
        QTest::newRow("one field") << "Ledger.Post" << "";
        QTest::newRow("two fields") << "Ledger.Post%i8" << "";
        QTest::newRow("start-up: % main") << "% main" << "";
        QTest::newRow("start-up: _Main") << "_Main" << "";
        QTest::newRow("start-up: _NewAppInstance") << "_NewAppInstance" << "";
        QTest::newRow("making the application object") << "./tolvane(_ZN3AppC1ERiPPc+0x1d) [0x55]" << "";
    }
    void cleanSymbols()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, line);
        QCOMPARE(StackCleaner::CleanMangledFunction(symbol), line);
    }

    void parseParams_data()
    {
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("ok");
        // ok reports whether every mark found a code to apply to; an empty string decodes to an
        // empty list with ok true.
        QTest::newRow("empty") << "" << QStringList() << true;
        QTest::newRow("integers") << "i1i2i4i8u1u2" << QStringList{"int8", "int16", "int32", "int64", "uint8", "uint16"} << true;
        // A size that is no digit counts as 0, so 'ix' gives int0.
        QTest::newRow("size that is no digit") << "ix" << QStringList{"int0"} << true;
        // & applies to the next code that produces a name, here s past the skipped v.
        QTest::newRow("mark reaches over skipped codes") << "&vs" << QStringList{"byref string"} << true;
        QTest::newRow("three dimensions") << "A3f8" << QStringList{"double(,,)"} << true;
        QTest::newRow("class name with dots") << "o<Pad.Pad>o<Grid>" << QStringList{"Pad.Pad", "Grid"} << true;
        // An o< with no closing > yields nothing while the s before it stands; '<' and '>' outside
        // a class code are skipped and the codes between them still read.
        QTest::newRow("unfinished class name") << "so<Gri" << QStringList{"string"} << true;
        QTest::newRow("brackets outside a class") << "y<sb>" << QStringList{"string", "boolean"} << true;
        // A trailing A1 or & leaves nothing to mark: the whole list is dropped and ok becomes
        // false.
        QTest::newRow("array mark at the end") << "sA1" << QStringList() << false;
        QTest::newRow("byref mark at the end") << "s&" << QStringList() << false;
    }
    void parseParams()
    {
        QFETCH(QString, codes);
        QFETCH(QStringList, names);
        QFETCH(bool, ok);
        // Starting from the opposite of the expected flag proves ParseParams sets it in both
        // cases.
        bool decoded = !ok;
        QCOMPARE(StackCleaner::ParseParams(codes, &decoded), names);
        QCOMPARE(decoded, ok);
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
            // Frames of the stack recording and of exception constructors must be removed, and no
            // dropped frame may leave an empty line.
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

TOLVANE_CORE_TEST_MAIN(TestErrors)
#include "tst_errors.moc"
