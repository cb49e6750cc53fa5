#include "entry/app.h"
#include "app/filetypes1.h"
#include "mainwindow/mainscrn.h"

// Registers file types, opens the application, builds the main window, then runs events.
int main(int argc, char **argv)
{
    FileTypes1::_Initialize();
    App app(argc, argv);
    app.Event_Open();
    mainScrn::instance();
    return app.exec();
}
