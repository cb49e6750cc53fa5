/*
 * Turns Qt key events into the one-character key texts that the golfer windows' key handlers
 * compare, and sorts out presses of modifiers alone and Ctrl or Meta shortcuts. keyText checks the
 * special keys first and gives their fixed codes, whatever text the event carries. Any other key
 * gives only its first typed character.
 */
#include "golfers/keytext.h"

#include <QKeyEvent>

namespace GolferKeys {

QString keyText(const QKeyEvent *event)
{
    if (!event)
        return {};
    // Backtab (Shift+Tab) gives the same 9 as Tab, so handlers cannot tell the two directions
    // apart.
    switch (event->key()) {
    case Qt::Key_Enter:
        return QString(QChar(3));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QString(QChar(9));
    case Qt::Key_Return:
        return QString(QChar(13));
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    default:
        break;
    }
    const QString t = event->text();
    // Control characters typed with Ctrl (Ctrl+C is character 3, the Enter code) are shortcuts,
    // not keys of their own.
    if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127)
        return {};
    // Only the first character is kept, so a key that types several characters at once still gives
    // a single key text.
    return t.left(1);
}

bool isModifierOnly(const QKeyEvent *event)
{
    // A null event is tested as key 0, which matches no case and so answers false.
    switch (event ? event->key() : 0) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

bool isShortcut(const QKeyEvent *event)
{
    return event && (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

} // namespace GolferKeys
