/*
 * Drives one print from the event window. setPrintOpts takes the Print Selection choice, and
 * printStart saves unsaved changes and checks that the event is ready. It then either has the host
 * print the participant list, or builds score-card or group-list sheets and renders them. The
 * window is read only through EventPrintHost. Every check runs before the dialogs that follow it,
 * so a refused print never asks for page setup. Each copy is rendered from the same sheet list,
 * with the printer's own copy count forced to 1.
 */
#include "printing/eventprinting.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "courses/mycourse.h"
#include "printing/getrowheadings.h"
#include "printing/grouplistlayout.h"
#include "printing/scorecardlayout.h"
#include "printing/whattoprintscrn.h"

#include <QPainter>
#include <QPrinter>
#include <memory>

namespace {

// Whether the event is ready for `choice`; tells the organiser why not.
bool readyToPrint(EventPrintHost &host, quint8 choice)
{
    // The participant list needs at least one row. Score cards and the group list instead need
    // every ticked participant to be in a group.
    if (choice == EventPrinting::Participants) {
        if (host.participantCount() >= 1)
            return true;
        Globals2::gShowMsg(true, QStringLiteral("There are not enough names in the Participant's List."),
                           QStringLiteral("There is nothing worth printing"));
        return false;
    }
    // getParticipants lists ticked golfers outside any group, so any text at all blocks the
    // group-based printouts.
    if (host.getParticipants().isEmpty())
        return true;
    Globals2::gShowMsg(true, QStringLiteral("There are participants not yet added to a group"),
                       QStringLiteral("Please uncheck them or add them to a group, then print."));
    return false;
}

// Score cards need a group and, for every group, the 18 pars of its most common tee.
bool cardsCanBePrinted(const PrintedEvent &event, const myCourse *course)
{
    if (event.groups.isEmpty()) {
        Globals2::gShowMsg(false, QStringLiteral("There are no groups to print."),
                           QStringLiteral("Add golfers to the groups, then print the score cards."));
        return false;
    }
    // A null course counts as missing pars. groupWithoutPars answers the 1-based number of the
    // first group whose most common tee has fewer than 18 pars, or 0 when every group has them.
    if (!course || ScoreCardLayout::groupWithoutPars(event.groups, *course) > 0) {
        Modal::message(ScoreCardLayout::parsMessage());
        return false;
    }
    return true;
}

} // namespace

namespace EventPrinting {

void setPrintOpts(EventPrintHost &host)
{
    const int choice = whatToPrintScrn::ask(host.participantCount() >= 1);
    // A negative answer ends the print before anything is saved.
    if (choice < 0)
        return;
    printStart(host, quint8(choice));
}

void printStart(EventPrintHost &host, quint8 choice)
{
    // Any value above Participants (2) is ignored.
    if (choice > Participants)
        return;

    // Unsaved changes are stored first, whatever follows.
    if (host.isDirty()) {
        if (host.isNewEvent()) {
            // A new event that fails verification stops the print here; verifyEntries has already
            // told the organiser what is missing.
            if (!host.verifyEntries())
                return;
            host.addEvent();
        } else {
            host.updateEvent();
        }
    }
    if (!readyToPrint(host, choice))
        return;
    if (choice == Participants) {
        host.printParticipants(kParticipantsTitle);
        return;
    }

    const PrintedEvent event = host.printedEvent();
    // Holding the shared pointer keeps the course object alive until the print ends, whatever the
    // host does with its own pointer meanwhile.
    const std::shared_ptr<const myCourse> course = host.course();   // kept for the whole print
    // Stays default for the group list, which never reads it.
    CardGames games;
    if (choice == ScoreCards) {
        if (!cardsCanBePrinted(event, course.get()))
            return;
        // The dialog's three texts become the two row headings and the team-line flag.
        games = CardGames::fromHeadings(getRowHeadings::ask());
    }

    QPrinter printer(QPrinter::HighResolution);
    if (!Globals2::gGetPrinterSetup(printer))
        return;
    // Two cards stand one above the other: only a portrait page has room for both.
    if (choice == ScoreCards)
        printer.setPageOrientation(QPageLayout::Portrait);
    if (!Modal::printDialog(&printer, nullptr))
        return;

    // Every copy is drawn here in full; the printer must not multiply them again.
    const int copies = qMax(1, printer.copyCount());
    printer.setCopyCount(1);
    const PrintPageValues page = PrintPageValues::fromPrinter(printer);
    // Dereferencing `course` here relies on cardsCanBePrinted having refused a null course, which
    // is only checked for score cards.
    QList<PrintSheet> sheets = choice == ScoreCards ? ScoreCardLayout::PrintGamesSC(event, *course, games, page)
                                                    : GroupListLayout::PrintGroups(event, page);
    // Only pages from..to of one copy are kept. For example, pages 2-3 of a 5-sheet printout leave
    // 2 sheets, drawn once per copy.
    if (printer.printRange() == QPrinter::PageRange)
        sheets = PrintPages::inRange(sheets, printer.fromPage(), printer.toPage());
    // A range that starts past the last sheet leaves nothing to draw.
    if (sheets.isEmpty()) {
        Globals2::gShowMsg(false, QStringLiteral("There is nothing to print on the pages chosen."),
                           QStringLiteral("Choose pages that the printout has, or print all pages."));
        return;
    }

    QPainter painter;
    // The painter is opened only after the sheets are known to be non-empty, so a refused print
    // never opens the printer or the output file.
    if (!painter.begin(&printer)) {
        Globals2::gShowMsg(true, QStringLiteral("Unable to print."),
                           QStringLiteral("The printer or the output file could not be opened."));
        return;
    }
    for (int c = 0; c < copies; ++c)
        ListPrintLayout::render(printer, painter, sheets, c > 0);
    painter.end();
}

} // namespace EventPrinting
