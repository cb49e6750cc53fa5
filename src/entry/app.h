#pragma once
// The application object: start-up, quit, and the last line of defence for errors nothing handled.
// It is the top floor: nothing below src/entry includes this header; the floors below reach the
// run's state through AppSession, which this object is.

#include "app/appsession.h"

#include <QApplication>
#include <exception>
#include <random>

class App : public QApplication, public AppSession
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    static App *instance();

    std::mt19937_64 *r = nullptr;   // the program's random-number generator
    bool isNewLaunch = false;

    QString Version() const;
    QString LongVersion() const;
    int NonReleaseVersion() const;

    void Event_Open();
    void Event_Close();
    // Shows the error reporter for an error nothing handled; the program goes on running.
    bool Event_UnhandledException(const std::exception_ptr &e);
    // "Error: " + the error's kind + a line end + the cleaned call stack, one frame a line.
    static QString reportText(const std::exception_ptr &e);
    QString getNameAndVers() const;

    // The session the floors below see (app/appsession.h).
    bool newLaunch() const override { return isNewLaunch; }
    std::mt19937_64 *randomGenerator() const override { return r; }

    // Every event passes through here, so an exception thrown by a handler is reported.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    bool closed_ = false;
};
