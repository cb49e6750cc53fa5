#include "entry/app.h"
#include "testlib/testenv.h"

#include <QProcess>
#include <cstdlib>
#include <cstring>

// Whatever the application object starts beside itself has finished with the process's
// environment when the object is made: code run after it may set variables at once (Qt Test
// does, and so may a plugin), and a variable added can move the whole environment.
namespace {

const char kChildFlag[] = "--set-variables-after-start";

// The child: makes the application object as the program does and at once adds many variables.
int setVariablesAfterStart(int argc, char **argv)
{
    TestSupport::env();
    App app(argc, argv);
    for (int i = 0; i < 4000; ++i) {
        const QByteArray name = "TOLVANE_ADDED_" + QByteArray::number(i);
        ::setenv(name.constData(), "1", 1);
    }
    return 0;
}

} // namespace

class TestAppEnvironment : public QObject
{
    Q_OBJECT
private slots:
    void variablesSetRightAfterTheStartAreSafe()
    {
        for (int run = 0; run < 25; ++run) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag)});
            QVERIFY(child.waitForFinished(30000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
        }
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) {
        argc = 1;   // the flag is the child's own, not the application's
        return setVariablesAfterStart(argc, argv);
    }
    TestSupport::env();
    App app(argc, argv);
    app.Event_Open();
    TestSupport::installDefaultHandler();
    TestAppEnvironment tc;
    return TestSupport::runTests(argc, argv, &tc);
}

#include "tst_appenvironment.moc"
