#pragma once
// The key of a key event as the one-character text the key handlers of the golfer windows work
// with: 3 Enter (keypad), 8 Backspace, 9 Tab, 13 Return, 27 Escape, 28 to 31 the arrow keys
// (left, right, up, down); any other key its typed text (empty for keys that type nothing).

#include <QString>

class QKeyEvent;

namespace GolferKeys {
QString keyText(const QKeyEvent *event);
// Shift, Ctrl, Alt and the like pressed on their own.
bool isModifierOnly(const QKeyEvent *event);
// A key pressed with Ctrl (or Meta): a shortcut such as copy or paste.
bool isShortcut(const QKeyEvent *event);
}
