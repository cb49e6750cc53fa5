#include "mainwindow/mainscrn.h"

#include <QPointer>

namespace {
QPointer<mainScrn> g_instance;
}

mainScrn *mainScrn::existing() { return g_instance.data(); }

mainScrn *mainScrn::instance()
{
    if (!g_instance) {
        g_instance = new mainScrn;
        g_instance->show();
    }
    return g_instance.data();
}

mainScrn::mainScrn(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainScrn"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tolvane"));
    resize(800, 560);
}

mainScrn::~mainScrn() = default;
