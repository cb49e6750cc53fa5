#pragma once
// Printing from the event window: what to print, the checks before it, the page setup, the
// print dialog, and the pages handed to the printer once per copy.
//
//     EventPrinting::setPrintOpts(eventWindow);   // File > Print... and the Print Options button;
//                                                 // the window is an EventPrintHost
//
// setPrintOpts asks the Print Selection dialog and hands the choice to printStart, which
//   1. saves an event with unsaved changes (a new one only when its name, course and date are
//      given; otherwise nothing is printed);
//   2. refuses an empty participant list (choice 2), and golfers ticked in the participant list
//      but left out of the groups (choices 0 and 1);
//   3. prints the participant list through the list's own printMe, or
//   4. for score cards checks every group's pars (most common tee) before anything is asked,
//      asks the Score Card Games dialog, then the page setup (first print of the run only) and
//      the print dialog, and draws each copy in full (the printer's own copy count set to 1), each
//      copy from a new page, only the pages of the chosen range.
// The page arithmetic lives in ScoreCardLayout and GroupListLayout; this only gathers what they
// read and talks to the organiser.

#include "printing/printedevent.h"

#include <QString>
#include <memory>

class myCourse;

// What printing reads of, and asks of, the window that holds the event.
class EventPrintHost
{
public:
    virtual ~EventPrintHost() = default;
    virtual bool isDirty() const = 0;
    // The event has no stored row yet (its save button reads "Create Event").
    virtual bool isNewEvent() const = 0;
    // Name, course and date are given; tells the organiser what is missing otherwise.
    virtual bool verifyEntries() = 0;
    // The window's own saves; each reports its own failures and answers whether it stored.
    virtual bool addEvent() = 0;
    virtual bool updateEvent() = 0;
    // Rows of the participant list.
    virtual int participantCount() const = 0;
    // The ticked participants not yet in a group ("id^handicap,..."); empty when there are none.
    virtual QString getParticipants() const = 0;
    virtual PrintedEvent printedEvent() const = 0;
    // The event's course (pars, ranks, tees of the score cards); none while the event has none.
    virtual std::shared_ptr<const myCourse> course() const = 0;
    // Has the participant list print itself (its own page setup and print dialog).
    virtual void printParticipants(const QString &title) = 0;
};

namespace EventPrinting {

enum Choice : quint8 { ScoreCards = 0, GroupList = 1, Participants = 2 };

inline const QString kParticipantsTitle = QStringLiteral("Golfers with Course Handicap");

void setPrintOpts(EventPrintHost &host);
void printStart(EventPrintHost &host, quint8 choice);

} // namespace EventPrinting
