#pragma once
// The Globals2 helpers that show prompts or deal with windows and key events (GUI library).
// The plain helpers and the globals are in app/globals2.h, included here.

#include "app/globals2.h"
#include "app/modal.h"
#include "app/notice.h"

class QKeyEvent;
class QObject;
class QPrinter;
class QWidget;

namespace Globals2 {

// --- notices, questions, page setup ----------------------------------------------------------
void gShowMsg(bool isStop, const QString &msg, const QString &explanation);
// 0 action button, 1 cancel button, 2 the "Don't Save." button. Escape and the close control
// answer `safeAnswer` (Modal::kActionButton or Modal::kCancelButton): the choice that changes
// nothing, whichever caption it bears.
int gShowMsgDlog(const QString &actionCaption, const QString &cancelCaption, bool showAlternate,
                 const QString &msg, const QString &explanation, int safeAnswer);
// Applies the run's page setup to the printer, asking for it with the page-setup dialog
// (pre-filled with the current setup) when there is none yet or when `alwaysAsk` is set.
// Returns false when the user cancelled.
bool gGetPrinterSetup(QPrinter &printer, bool alwaysAsk = false);

// Places a window in the middle of its screen's free area, fitted to it (app/screenfit.h).
void gCenterOnScreen(QWidget *window);

// Shows what a class below the windows handed back (nothing when the notice is not set).
void gShowNotice(const Notice &notice);

// --- key helpers ------------------------------------------------------------------------------
bool gIsEnterKey(const QKeyEvent *event);
// The typed key as the one-character text the key handlers test: Return gives code 13, the
// keypad's Enter code 3, Escape 27, Tab (and Shift+Tab) 9, Backspace 8, the arrow keys 28 to 31
// (left, right, up, down); any other key its first typed character. Control characters typed
// with Ctrl (Ctrl+C is code 3, the Enter code) give an empty text: they are shortcuts, not keys.
QString gKeyText(const QKeyEvent *event);
// Shift, Ctrl, Alt and the like pressed on their own.
bool gIsModifierOnly(const QKeyEvent *event);
// A key pressed with Ctrl (or Meta): a shortcut such as copy or paste.
bool gIsShortcut(const QKeyEvent *event);
// Hands a key that an event filter is holding to its control at once, so that the filter can
// report what the key did rather than what it is about to do. `delivering` is set meanwhile: the
// filter sees the key again and must let it pass. The key is accepted afterwards, having gone
// wherever it goes (the control, or the windows above it when the control ignores it).
void gDeliverKey(QObject *control, QKeyEvent *event, bool &delivering);

} // namespace Globals2
