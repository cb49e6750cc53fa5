#include "golfers/keytext.h"

#include <QKeyEvent>

namespace GolferKeys {

QString keyText(const QKeyEvent *event)
{
    if (!event)
        return {};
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
    return t.isEmpty() ? QString() : t.left(1);
}

} // namespace GolferKeys
