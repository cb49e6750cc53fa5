#pragma once
// Start-up of every test, those of the core library included: each test process gets its own
// temporary home, data, config and runtime folders before anything reads them, and runs
// offscreen. Tests of core classes use TOLVANE_CORE_TEST_MAIN and link the core library only;
// tests of windows use TOLVANE_TEST_MAIN (testlib/testenv.h).

#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

namespace TestSupport {

// Points HOME and the XDG folders at a fresh temporary folder. Call before QApplication exists.
class IsolatedEnv
{
public:
    IsolatedEnv();
    QString root() const { return dir_.path(); }
    QString dataHome() const;
    QString configHome() const;
private:
    QTemporaryDir dir_;
};

IsolatedEnv &env();

// What the program's start-up does for the core library: the tee colours and the settings
// (read from the test's own config folder).
void startCore();

} // namespace TestSupport

// Use in place of QTEST_MAIN in a test of core classes: isolated folders, a GUI application
// object without widgets (fonts and painting work offscreen), the core start-up run.
#define TOLVANE_CORE_TEST_MAIN(TestClass)                                     \
    int main(int argc, char **argv)                                           \
    {                                                                         \
        TestSupport::env();                                                   \
        QGuiApplication app(argc, argv);                                      \
        TestSupport::startCore();                                             \
        TestClass tc;                                                         \
        return QTest::qExec(&tc, argc, argv);                                 \
    }
