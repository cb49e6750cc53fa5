/*
 * Builds the application, runs its open step, creates the main screen, then loops.
 */
#include "app/app.h"
#include "mainwindow/mainscrn.h"

int main(int argc, char **argv)
{
    App app(argc, argv);
    app.Event_Open();
    mainScrn::instance();
    return app.exec();
}
