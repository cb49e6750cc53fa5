// Printing from the event window itself: its two print commands, the save of an unsaved event
// before printing, and the participant list printed through the list's own printer to PDF.

#include "events/eventfixture.h"
#include "printrecorder.h"

#include "mainwindow/mainscrn.h"

#include <QAction>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace EventFixture;
using namespace PrintFixture;
using TestSupport::Prompts;
using TestSupport::typeInto;

class TestPrintFromEvent : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo) are needed to read the printed pages");
    }
    void init()
    {
        QVERIFY(freshLeague());
        delete mainScrn::existing();
    }
    void cleanup()
    {
        if (EventScrn *w = EventScrn::existing())
            closeWindow(w);
        delete mainScrn::existing();
    }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    // A new event typed in and never saved: File > Print... stores it first, then the
    // participant list prints itself with its own (single) print dialog.
    void participantListOfANewEvent()
    {
        Prompts prompts;
        EventScrn *w = openWindow(prompts);
        typeInto(w->EventNmFld, "Spring Stroke");
        chooseCourse(w, "Dunes");
        typeInto(w->dateFld, "May 2, 2026");
        QVERIFY(w->isDirty());
        QCOMPARE(eventCount(), 0);

        Recorder rec(dir_.filePath("participants.pdf"));
        rec.choice = 2;
        w->menuItem("FilePrint")->trigger();
        QCOMPARE(rec.seen.filter("dialog:"), QStringList({"dialog:whatToPrintScrn"}));
        QCOMPARE(rec.seen.count("print"), 1);
        QCOMPARE(eventCount(), 1);
        QVERIFY(!w->isDirty());

        QCOMPARE(TestSupport::pdfPageCount(rec.script.pdf), 1);
        const QString text = TestSupport::pdfText(rec.script.pdf, true);
        QVERIFY(text.contains("Golfers with Course Handicap"));
        for (const QString &name : {"Ann Lee", "Bo Li", "Cy Young", "Gus Ry"})
            QVERIFY2(text.contains(name), qPrintable(name));
    }

    // The Print Options button asks the same; an unsaved new event without a name is not saved
    // and nothing is printed: only the window's own message is shown.
    void printOptionsButtonWithoutAName()
    {
        Prompts prompts;
        EventScrn *w = openWindow(prompts);
        chooseCourse(w, "Dunes");
        QVERIFY(w->isDirty());
        Recorder rec;
        rec.choice = 1;
        QTest::mouseClick(w->PrintResultsBtrn, Qt::LeftButton);
        QCOMPARE(rec.seen, QStringList({"dialog:whatToPrintScrn", "message:Please provide an Event Name"}));
        QCOMPARE(eventCount(), 0);
    }
};

TOLVANE_TEST_MAIN(TestPrintFromEvent)
#include "tst_printfromevent.moc"
