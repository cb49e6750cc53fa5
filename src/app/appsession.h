#pragma once
// The run as the floors below the entry see it. The application object (src/entry/app.h, the
// top floor, which nothing below includes) is this run's session: it registers itself when it
// is made and answers for what its start-up prepared. The build's version texts and the end of
// the run need no session.
//
//     if (AppSession *run = AppSession::current(); run && run->newLaunch()) ...
//     AppSession::quit();

#include <QString>
#include <random>

class AppSession
{
public:
    // This run's session, or nullptr where no application object was made (tests of plain
    // classes, benchmarks of a plain window).
    static AppSession *current();

    // The build's short version ("1.0.0"), long version text and build number.
    static QString version();
    static QString longVersion();
    static int buildNumber();
    // "Tolvane v." + version() + " ": the name-and-version line of the error report.
    static QString nameAndVersion();

    // Ends the run: the event loop returns, and the application object's quit handling runs.
    static void quit();

    // Whether the start-up marked this run a new launch (the opening sequence then arms the
    // update check).
    virtual bool newLaunch() const = 0;
    // The program's random-number generator, made by the start-up; nullptr before it.
    virtual std::mt19937_64 *randomGenerator() const = 0;

protected:
    AppSession();
    virtual ~AppSession();
    AppSession(const AppSession &) = delete;
    AppSession &operator=(const AppSession &) = delete;
};
