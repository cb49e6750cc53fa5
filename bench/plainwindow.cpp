// The baselines of the start benchmark: a plain Qt Widgets program, built on its own and linked to
// Qt alone. It shows an empty window of the main window's size, paints it, prints
// "ready <milliseconds since main>" and ends at once. With "--controls" the window holds the least
// that any window of the program shows: a menu bar, a tab widget of two pages, a label and a text
// field, so the first font, text and style work of Qt is in its figure too.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    const bool controls = argc > 1 && std::strcmp(argv[1], "--controls") == 0;
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1190, 790);
    if (controls) {
        window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open"));
        window.menuBar()->addMenu(QStringLiteral("Help"));
        auto *tabs = new QTabWidget(&window);
        tabs->setGeometry(10, 40, 600, 400);
        tabs->addTab(new QWidget, QStringLiteral("Golfers"));
        tabs->addTab(new QWidget, QStringLiteral("Courses"));
        auto *label = new QLabel(QStringLiteral("Last Name"), tabs->widget(0));
        label->setGeometry(10, 10, 120, 20);
        auto *field = new QLineEdit(tabs->widget(0));
        field->setGeometry(140, 10, 200, 24);
        field->setText(QStringLiteral("O'Neil"));
    }
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
    std::printf("ready %.3f\n", sinceMain.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    _exit(0);   // the teardown is not part of a start
}
