// tolvane_exportlist: writes a small list's text export to standard output, so a test can see
// what the export says under a locale of its choosing (the user's locale is read once, when the
// program starts, from LANG / LC_ALL / LC_TIME).
//
//   LANG=en_GB.UTF-8 tolvane_exportlist

#include "ui/printinglb.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    printingLB lb;
    lb.setHeadings({QStringLiteral("Golfer")});
    lb.addRow({QStringLiteral("Ann Bo")});
    std::fputs(lb.getMyDataAsTSV(QStringLiteral("Roster"), false).toUtf8().constData(), stdout);
    return 0;
}
