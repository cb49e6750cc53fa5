// Built only by the check build/core_without_widgets, with the core library's settings: it must
// fail, since core code cannot reach Qt Widgets.
#include <QWidget>

int probeWidgetInCore()
{
    QWidget w;
    return w.width();
}
