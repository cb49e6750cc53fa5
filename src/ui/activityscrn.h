#pragma once
// The base of every activity window (events, reports, roster, course comparison ...): the
// activity opens in place of the main window, and closing it brings the main window back (a new
// one when none is open; none while the program is quitting). The activities sit below the main
// window: they reach it only through the hub it installs here.
//
// A window with unsaved data answers its save question in Event_CancelClose: true keeps the
// window open and the main window stays away.

#include <QMainWindow>
#include <QPointer>
#include <functional>

class ActivityScrn : public QMainWindow
{
    Q_OBJECT
public:
    ActivityScrn(const QString &name, const QString &title, const QSize &size, QWidget *parent = nullptr);

    // The window the activities return to. `show` brings it back (making it when none is open);
    // `existing` answers it when it is open, else none. Installed once by the main window;
    // without it an activity simply closes.
    struct Hub {
        std::function<void()> show;
        std::function<QWidget *()> existing;
    };
    static void setHub(Hub hub);

    // Shows the main window again; called once the activity window has closed.
    static void returnToHub();
    // The main window when one exists (the parent of the sheets it opens), else none.
    static QWidget *hubWindow();

protected:
    // Asked before the window closes; true cancels the close.
    virtual bool Event_CancelClose() { return false; }
    // Runs after the window has agreed to close, before the main window comes back.
    virtual void Event_Close() {}

    void closeEvent(QCloseEvent *event) override;
};

// The single instance of window class W, made on first use; a closed (deleted) window is made anew.
template <class W>
W *singleInstanceOf(QPointer<W> &slot)
{
    if (!slot)
        slot = new W;
    return slot.data();
}
