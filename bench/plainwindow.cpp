// The baseline of the start benchmark: a plain empty Qt Widgets program, built on its own and
// linked to Qt alone. It shows an empty window of the main window's size, paints it, prints
// "ready <milliseconds since main>" and ends at once.

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1190, 790);
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
    std::printf("ready %.3f\n", sinceMain.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    _exit(0);   // the teardown is not part of a start
}
