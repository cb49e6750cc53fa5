#include "entry/app.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "app/resources.h"
#include "app/screenfit.h"
#include "help/helpscrn2.h"
#include "results/tmpresultsscrn.h"
#include "settings/backupdlog.h"
#include "store/prefs.h"
#include "support/checkversscrn.h"
#include "support/expreporterscrn.h"
#include "support/moderrors.h"
#include "support/stackcleaner.h"
#include "ui/pressable.h"

#include <QThread>
#include <clocale>
#include <thread>

#ifdef TOLVANE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

// The system's font configuration, which the first text measured or drawn needs (its files
// parsed and the font caches loaded: several milliseconds), is read on a thread of its own
// while the application object is made, and the object's constructor waits for it at its end:
// the first window built finds it ready. The reader reads the process's environment, which
// code run after the constructor may change at once (a variable added can move the whole
// environment under a reader), so it never outlives the constructor.
std::thread g_fontConfigReader;

int &readFontConfigMeanwhile(int &argc)
{
#ifdef TOLVANE_HAVE_FONTCONFIG
    // The application object sets the locale from the environment too: set here first, it does
    // not change while the reader parses the configuration's numbers.
    std::setlocale(LC_ALL, "");
    g_fontConfigReader = std::thread([] { FcInit(); });
#endif
    return argc;
}

} // namespace

App::App(int &argc, char **argv) : QApplication(readFontConfigMeanwhile(argc), argv)
{
    setApplicationName(QStringLiteral("Tolvane"));
    setApplicationVersion(AppSession::version());
    // The program's own controls and windows speak to assistive technology; these windows are
    // plain widgets, announced as windows by their class.
    Pressable::announceAsWindows({&tmpResultsScrn::staticMetaObject, &backUpDlog::staticMetaObject,
                                  &helpScrn2::staticMetaObject, &checkVersScrn::staticMetaObject});
    ScreenFit::fitEveryWindow(this);
    // The program's quit: runs once, however the event loop ends.
    connect(this, &QCoreApplication::aboutToQuit, this, [this] {
        if (!closed_) {
            closed_ = true;
            Event_Close();
        }
    });
    if (g_fontConfigReader.joinable())
        g_fontConfigReader.join();
}

App::~App()
{
    Resources::settleSound();
    delete r;
}

App *App::instance() { return qobject_cast<App *>(QCoreApplication::instance()); }

QString App::Version() const { return AppSession::version(); }
QString App::LongVersion() const { return AppSession::longVersion(); }
int App::NonReleaseVersion() const { return AppSession::buildNumber(); }

QString App::getNameAndVers() const { return AppSession::nameAndVersion(); }

void App::Event_Open()
{
    r = new std::mt19937_64(std::random_device{}());
    setQuitOnLastWindowClosed(true);
    isNewLaunch = true;
    Globals2::setColors_Desc();
    Globals2::gPrefs = new Prefs();
    if (Globals2::gPrefs->readFailed())
        Globals2::gShowMsg(true, QStringLiteral("There was an error reading the preferences."),
                           QStringLiteral("Preferences will not be available."));
    else if (Globals2::gPrefs->firstWriteFailed())
        Globals2::gShowMsg(true, QStringLiteral("There was an error writing the preferences."),
                           QStringLiteral("Changes were not saved."));
}

void App::Event_Close()
{
    // Settings changed without being marked dirty are not written.
    if (Globals2::gPrefs && Globals2::gPrefs->prefsDirty && !Globals2::gPrefs->writePrefs())
        Globals2::gShowMsg(true, QStringLiteral("There was an error writing the preferences."),
                           QStringLiteral("Changes were not saved."));
}

QString App::reportText(const std::exception_ptr &e)
{
    const QStringList lines = StackCleaner::CleanStack(e);
    return QStringLiteral("Error: ") + modErrors::TypeOfException(e) + u'\n' + lines.join(u'\n');
}

bool App::Event_UnhandledException(const std::exception_ptr &e)
{
    // An error raised while the report is built or shown leaves this handler.
    expReporterScrn reporter(reportText(e));
    Modal::exec(&reporter);
    return true;
}

bool App::notify(QObject *receiver, QEvent *event)
{
    std::exception_ptr error;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        error = std::current_exception();
    }
    // Windows can be shown only on the user-interface thread; elsewhere the error goes on.
    if (QThread::currentThread() != thread())
        std::rethrow_exception(error);
    // Reported outside the catch block, so the report window runs with no exception in flight.
    Event_UnhandledException(error);
    return false;
}
