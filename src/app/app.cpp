/*
 * Runs the program's application object. The constructor names the application and ties quit
 * handling to Event_Close. Event_Open does the start-up: the random generator, the colour lists
 * and the preferences. notify turns any exception that escapes an event handler into a call to
 * Event_UnhandledException.
 */
#include "app/app.h"

#include "app/globals2.h"
#include "store/prefs.h"
#include "version.h"

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tolvane"));
    setApplicationVersion(QStringLiteral(TOLVANE_VERSION));
    connect(this, &QCoreApplication::aboutToQuit, this, &App::Event_Close);
}

App::~App()
{
    delete r;
}

App *App::instance() { return qobject_cast<App *>(QCoreApplication::instance()); }

QString App::Version() const { return QStringLiteral(TOLVANE_VERSION); }
QString App::LongVersion() const { return QStringLiteral(TOLVANE_LONG_VERSION); }
int App::NonReleaseVersion() const { return TOLVANE_BUILD_NUMBER; }

QString App::getNameAndVers() const { return QStringLiteral("Tolvane v.") + Version() + u' '; }

void App::Event_Open()
{
    // The generator is seeded once from random_device; r owns it until the destructor deletes it.
    r = new std::mt19937_64(std::random_device{}());
    setQuitOnLastWindowClosed(true);
    isNewLaunch = true;
    Globals2::setColors_Desc();
    Globals2::gPrefs = new Prefs();
}

void App::Event_Close()
{
    // closed_ makes the preference write run at most once, even when Event_Close is reached again
    // after aboutToQuit.
    if (closed_)
        return;
    closed_ = true;
    if (Globals2::gPrefs && Globals2::gPrefs->prefsDirty)
        Globals2::gPrefs->writePrefs();
}

bool App::Event_UnhandledException(const std::exception_ptr &)
{
    return true;
}

bool App::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Event_UnhandledException(std::current_exception());
        // The exception is swallowed and the event reported as not handled.
        return false;
    }
}
