// Windows fit the screen they open on: the placement computed for a screen's free area, and the
// program's windows fitted to a 1366 x 768 laptop screen and to a 1920 x 1080 screen at 150 %
// (1280 x 720 points), every control still within reach, their frames (title bars) inside the
// free area once a window manager has framed them, and the keyboard focus on their first control
// that takes typing or arrows.

#include "app/screenfit.h"
#include "courses/courseinfoctr.h"
#include "courses/selectcolorscrn.h"
#include "courses/teelist.h"
#include "events/finalizestartscrn.h"
#include "events/openeventscrn.h"
#include "golfers/rosterscrn.h"
#include "golfers/sethdcpscrn.h"
#include "grouping/groupingoptsscrn.h"
#include "grouping/selectteescrn.h"
#include "help/helpscrn2.h"
#include "printing/getrowheadings.h"
#include "printing/whattoprintscrn.h"
#include "results/getsbfpointsscrn.h"
#include "results/tmpresultsscrn.h"
#include "settings/backupdlog.h"
#include "support/aboutscrn.h"
#include "support/checkversscrn.h"
#include "support/expreporterscrn.h"
#include "app/windowplacement.h"
#include "courses/coursecomparescrn.h"
#include "events/eventscrn.h"
#include "golfers/persdatactr.h"
#include "golfers/playerslistscrn.h"
#include "mainwindow/mainscrn.h"
#include "reports/indivreportscrn.h"
#include "reports/indivytdscrn.h"
#include "results/eventreportscrn.h"
#include "scorecard/scorecard.h"
#include "settings/prefscrn.h"
#include "store/opendbscrn.h"
#include "testlib/dbfixture.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"
#include "ui/newmrwbtn.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QWindow>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <optional>
#include <tuple>

using namespace TestSupport;

namespace {

enum class Window {
    Main, Chooser, Event, Card, EventReport, IndivReport, IndivYTD, Prefs, Compare, Players,
    // Checked for clipped texts only.
    CourseEditor, Money, Backup, Help, SelectTee, GroupingOpts, WhatToPrint, RowHeadings, Stableford,
    SetHandicap, FinalizeStart, OpenEvent, About, Update, ErrorReport, Colors, Roster
};

QWidget *open(Window which)
{
    switch (which) {
    case Window::Main: return openMainWindow();
    case Window::Chooser: return new OpenDBScrn;
    case Window::Event: {
        EventScrn *w = EventScrn::instance();
        w->openTimer->stop();   // no question which event to open
        return w;
    }
    case Window::Card: return new scoreCard(false);
    case Window::EventReport: return EventReportScrn::instance();
    case Window::IndivReport: return IndivReportScrn::instance();
    case Window::IndivYTD: return indivYTDScrn::instance();
    case Window::Prefs: return new PrefScrn;
    case Window::Compare: return CourseCompareScrn::instance();
    case Window::Players: return new playersListScrn;
    case Window::CourseEditor: return new CourseInfoCtr;
    case Window::Money: return new tmpResultsScrn(QStringLiteral("Week 3"), QStringLiteral("3"));
    case Window::Backup: return new backUpDlog;
    case Window::Help: return new helpScrn2(0);
    case Window::SelectTee: return new SelectTeeScrn;
    case Window::GroupingOpts: return new GroupingOptsScrn;
    case Window::WhatToPrint: return new whatToPrintScrn;
    case Window::RowHeadings: return getRowHeadings::instance();
    case Window::Stableford: return new getSBFPointsScrn;
    case Window::SetHandicap: return new SetHdcpScrn;
    case Window::FinalizeStart: return new finalizeStartScrn;
    case Window::OpenEvent: return new OpenEventScrn;
    case Window::About: return AboutScrn::instance();
    case Window::Update: return new checkVersScrn(QStringList{"9.0.0", "Faster printing", "&&"});
    case Window::ErrorReport: return new expReporterScrn(QStringLiteral("Error: NilObjectException\nscoreCard::saveScore()"));
    case Window::Colors: return SelectColorScrn::instance();
    case Window::Roster: return RosterScrn::instance();
    }
    return nullptr;
}

// The window, deleted when the row ends: single-instance windows are made anew for the next.
struct Opened {
    QPointer<QWidget> w;
    explicit Opened(Window which) : w(open(which)) {}
    ~Opened() { delete w.data(); }
};

QScrollArea *fitArea(QWidget *window)
{
    return window->findChild<QScrollArea *>(QString::fromLatin1(ScreenFit::kScrollName));
}

// Every part of the control can be brought on view: scrolled to, when the content scrolls.
bool reachable(QWidget *window, QWidget *control, QString *why)
{
    const QRect inWindow = window->rect();
    QScrollArea *area = fitArea(window);
    const QPoint corners[2] = {QPoint(0, 0), QPoint(control->width() - 1, control->height() - 1)};
    for (const QPoint &corner : corners) {
        QPoint at = control->mapTo(window, corner);
        if (area) {
            const QPoint inContent = control->mapTo(area->widget(), corner);
            area->ensureVisible(inContent.x(), inContent.y(), 1, 1);
            const QPoint inView = control->mapTo(area->viewport(), corner);
            if (!area->viewport()->rect().contains(inView)) {
                *why = control->objectName() + QStringLiteral(" cannot be scrolled to: at %1,%2 in a %3x%4 view, bars up to %5, %6; content %7x%8, window %9x%10")
                           .arg(inView.x()).arg(inView.y()).arg(area->viewport()->width()).arg(area->viewport()->height())
                           .arg(area->horizontalScrollBar()->maximum()).arg(area->verticalScrollBar()->maximum())
                           .arg(area->widget()->width()).arg(area->widget()->height()).arg(window->width()).arg(window->height());
                return false;
            }
            at = control->mapTo(window, corner);
        }
        if (!inWindow.contains(at)) {
            *why = control->objectName() + QStringLiteral(" lies outside the window");
            return false;
        }
    }
    return true;
}

// Stands in for a window manager on a screen of the test's choosing: windows stand in `area`, and
// once `framed` each shown window has `frame` around it.
struct FakeDesk {
    QRect area;
    QMargins frame;
    bool framed = false;
    FakeDesk(const QRect &a, const QMargins &f, bool framedAtOnce) : area(a), frame(f), framed(framedAtOnce)
    {
        ScreenFit::setDesk({[this](const QWidget *w) -> std::optional<QMargins> {
                                if (framed && w->isVisible())
                                    return frame;
                                return std::nullopt;
                            },
                            [this](const QWidget *) { return area; }});
    }
    ~FakeDesk() { ScreenFit::setDesk({}); }
    FakeDesk(const FakeDesk &) = delete;
    FakeDesk &operator=(const FakeDesk &) = delete;

    QRect frameOf(const QWidget *w) const { return w->geometry().marginsAdded(frame); }
    // The window manager has framed the window and says so, as it does by a move it reports.
    void frameNow(QWidget *w)
    {
        framed = true;
        QMoveEvent moved(w->pos(), w->pos());
        QSpontaneKeyEvent::setSpontaneous(&moved);
        QCoreApplication::sendEvent(w, &moved);
    }
};

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The laptop of an organiser: 1366 x 768 with a 32 px panel at the bottom, openbox's frame; and
// a 1920 x 1080 screen at 150 % (1280 x 720 points, the panel 21), the same frame in points.
const QRect kLaptop(0, 0, 1366, 736);
const QRect kScaled(0, 0, 1280, 699);
const QMargins kOpenbox(1, 20, 1, 5);
const QMargins kOpenboxScaled(1, 13, 1, 3);

// Whether assistive technology finds `target` below the window's own interface.
bool inAccessibleTree(QAccessibleInterface *iface, const QObject *target, int depth = 0)
{
    if (!iface || depth > 40)
        return false;
    if (iface->object() == target)
        return true;
    for (int i = 0; i < iface->childCount(); ++i)
        if (inAccessibleTree(iface->child(i), target, depth + 1))
            return true;
    return false;
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(freshDatabases(QStringLiteral("Fit_2026"))); }

    void placement_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("content");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("client");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<bool>("keep");    // the frame kept at `at`, as far as the free area allows
        QTest::addColumn<QPoint>("at");
        const QMargins none;
        const QMargins titled(2, 30, 2, 2);
        QTest::newRow("fits: centred") << QRect(0, 0, 1000, 800) << QSize(600, 400) << none
                                       << QRect(200, 200, 600, 400) << false << false << QPoint();
        QTest::newRow("fits with its frame: the frame centred")
            << QRect(0, 0, 1000, 800) << QSize(600, 400) << titled << QRect(200, 214, 600, 400) << false << false << QPoint();
        QTest::newRow("exactly the free area") << QRect(0, 0, 600, 432) << QSize(596, 400) << titled
                                               << QRect(2, 30, 596, 400) << false << false << QPoint();
        QTest::newRow("free area below a top panel") << QRect(0, 40, 1000, 760) << QSize(600, 400) << none
                                                     << QRect(200, 220, 600, 400) << false << false << QPoint();
        QTest::newRow("too tall: shorter, a vertical bar's room added")
            << QRect(0, 0, 1366, 768) << QSize(1190, 790) << titled << QRect(80, 30, 1205, 736) << true << false << QPoint();
        QTest::newRow("too wide: narrower, a horizontal bar's room added")
            << QRect(0, 0, 800, 900) << QSize(1000, 400) << none << QRect(0, 242, 800, 415) << true << false << QPoint();
        QTest::newRow("the added bar makes it too tall as well")
            << QRect(0, 0, 800, 410) << QSize(1000, 400) << none << QRect(0, 0, 800, 410) << true << false << QPoint();
        QTest::newRow("too large both ways") << QRect(100, 50, 1280, 720) << QSize(1600, 900) << titled
                                             << QRect(102, 80, 1276, 688) << true << false << QPoint();
        QTest::newRow("free area off the origin, on a second screen")
            << QRect(1920, 0, 1366, 768) << QSize(898, 260) << titled << QRect(2154, 268, 898, 260) << false << false << QPoint();
        QTest::newRow("kept where it stands") << QRect(0, 0, 1000, 800) << QSize(600, 400) << titled
                                              << QRect(52, 90, 600, 400) << false << true << QPoint(50, 60);
        QTest::newRow("kept, pulled in from beyond the bottom right")
            << QRect(0, 0, 1000, 800) << QSize(600, 400) << titled << QRect(398, 398, 600, 400) << false << true
            << QPoint(900, 700);
        QTest::newRow("kept, title bar brought below the top") << QRect(0, 24, 1000, 800) << QSize(600, 400)
                                                               << titled << QRect(102, 54, 600, 400) << false
                                                               << true << QPoint(100, -20);
    }
    void placement()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, content);
        QFETCH(QMargins, frame);
        QFETCH(QRect, client);
        QFETCH(bool, scrolls);
        QFETCH(bool, keep);
        QFETCH(QPoint, at);
        const WindowPlacement p = placeWindow(available, content, frame, 15, keep ? &at : nullptr);
        QCOMPARE(p.client, client);
        QCOMPARE(p.scrolls, scrolls);
        QVERIFY(available.contains(p.client.marginsAdded(frame)));
    }

    void windowsFit_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QRect>("available");
        const QRect laptop(0, 0, 1366, 768);
        const QRect scaled(0, 0, 1280, 720);   // 1920 x 1080 at 150 %
        const QList<QPair<const char *, Window>> windows{
            {"main window", Window::Main},       {"chooser", Window::Chooser},
            {"event window", Window::Event},    {"score card", Window::Card},
            {"event report", Window::EventReport}, {"individual results", Window::IndivReport},
            {"individual stats", Window::IndivYTD}, {"preferences", Window::Prefs},
            {"course comparison", Window::Compare}, {"player picker", Window::Players}};
        for (const auto &w : windows) {
            QTest::addRow("%s, 1366 x 768", w.first) << int(w.second) << laptop;
            QTest::addRow("%s, 150 %% of 1920 x 1080", w.first) << int(w.second) << scaled;
        }
    }
    void windowsFit()
    {
        QFETCH(int, which);
        QFETCH(QRect, available);
        Opened opened{Window(which)};
        QPointer<QWidget> &w = opened.w;
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QSize ownSize = w->size();
        QVERIFY2(!fitArea(w), "the test screen holds every window at its own size");

        ScreenFit::fit(w, available);
        QCoreApplication::processEvents();
        QVERIFY2(available.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())));
        QScrollArea *area = fitArea(w);
        const QSize withFrame = ownSize.grownBy(w->windowHandle()->frameMargins());
        const bool fits = withFrame.width() <= available.width() && withFrame.height() <= available.height();
        QCOMPARE(!area, fits);
        if (fits)
            QCOMPARE(w->size(), ownSize);   // at its own size nothing changes
        QWidget *content = area ? area->widget() : w.data();
        if (auto *main = qobject_cast<QMainWindow *>(w.data()); main && !area)
            content = main->centralWidget();
        int controls = 0;
        for (QWidget *c : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (c->isWindow() || !c->isVisibleTo(w) || c == area)
                continue;
            QString why;
            QVERIFY2(reachable(w, c, &why), qPrintable(why));
            ++controls;
        }
        QVERIFY(controls > 0);
        if (area) {
            // Made as large as its own size again, the window shows the whole content.
            w->resize(ownSize);
            QCoreApplication::processEvents();
            QCOMPARE(w->size(), ownSize);
            QCOMPARE(area->verticalScrollBar()->maximum(), 0);
            QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        }
    }

    // The frame, title bar included, lies inside the free area: framed by the window manager only
    // after it showed (as on a desktop) or known at once, and again after the program moved the
    // window above the top of the screen.
    void framesOnScreen_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<bool>("late");
        const QList<QPair<const char *, Window>> windows{
            {"main window", Window::Main},          {"event window", Window::Event},
            {"roster", Window::Roster},             {"event report", Window::EventReport},
            {"full report", Window::IndivReport},   {"individual stats", Window::IndivYTD},
            {"course comparison", Window::Compare}, {"preferences", Window::Prefs}};
        for (const auto &w : windows) {
            QTest::addRow("%s, laptop, framed after it showed", w.first) << int(w.second) << kLaptop << kOpenbox << true;
            QTest::addRow("%s, 150 %%, framed after it showed", w.first) << int(w.second) << kScaled << kOpenboxScaled
                                                                       << true;
        }
        QTest::newRow("main window, a title bar taller than assumed") << int(Window::Main) << kLaptop
                                                                      << QMargins(4, 44, 4, 4) << true;
        QTest::newRow("event window, frame known at once") << int(Window::Event) << kLaptop << kOpenbox << false;
        QTest::newRow("a dialog on a second screen, frame known at once")
            << int(Window::Prefs) << QRect(1366, 100, 1280, 699) << kOpenboxScaled << false;
    }
    void framesOnScreen()
    {
        QFETCH(int, which);
        QFETCH(QRect, area);
        QFETCH(QMargins, frame);
        QFETCH(bool, late);
        FakeDesk desk(area, frame, !late);
        TestSupport::Prompts prompts;
        Opened opened{Window(which)};
        QPointer<QWidget> &w = opened.w;
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (late)
            desk.frameNow(w);
        QTRY_VERIFY2(area.contains(desk.frameOf(w)),
                     qPrintable(QStringLiteral("frame %1 outside %2").arg(rectText(desk.frameOf(w)), rectText(area))));

        // Moved by the program so that its title bar is above the top: it comes back inside.
        w->move(w->pos().x(), area.top() - 200);
        QTRY_VERIFY2(area.contains(desk.frameOf(w)),
                     qPrintable(QStringLiteral("moved: frame %1 outside %2").arg(rectText(desk.frameOf(w)), rectText(area))));
        QCOMPARE(prompts.unexpected(), 0);
    }

    // Once a window has opened, typing and the arrow keys reach its first control that takes
    // them, on a screen where the window fits and on a laptop where its content scrolls.
    void firstFocus_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("laptop");
        QTest::addColumn<QString>("control");
        const QList<std::tuple<const char *, Window, const char *>> windows{
            {"main window, league open", Window::Main, "golfersList"},
            {"event window, new event", Window::Event, "EventNmFld"},
            {"Report By Event", Window::EventReport, "selectEventPop"},
            {"Full Report", Window::IndivReport, "DataLB"},
            {"Report By Indiv.", Window::IndivYTD, "selectGolferPop"}};
        for (const auto &[name, window, control] : windows) {
            QTest::addRow("%s", name) << int(window) << false << QString::fromLatin1(control);
            QTest::addRow("%s, laptop", name) << int(window) << true << QString::fromLatin1(control);
        }
    }
    void firstFocus()
    {
        QFETCH(int, which);
        QFETCH(bool, laptop);
        QFETCH(QString, control);
        std::optional<FakeDesk> desk;
        if (laptop)
            desk.emplace(kLaptop, kOpenbox, true);
        TestSupport::Prompts prompts;
        Opened opened{Window(which)};
        QPointer<QWidget> &w = opened.w;
        QVERIFY(w);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(bool(fitArea(w)), laptop);
        if (auto *events = qobject_cast<EventScrn *>(w.data())) {
            // The question which event to open, answered with a new one.
            prompts.pushDialog([](QDialog *d) { QTest::keyClick(d, Qt::Key_Return); });
            events->getEventID();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        QTRY_VERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), control);
        QCOMPARE(QApplication::focusWidget()->window(), w.data());
        if (QScrollArea *area = fitArea(w))
            QCOMPARE(area->focusPolicy(), Qt::NoFocus);   // Tab never stops on the scroll area
        QCOMPARE(prompts.unexpected(), 0);
    }

    // On a small screen the Courses page's editor, made when the page is first shown, lies on the
    // window's content with the golfer editor: it scrolls with the window, the Save button shows
    // above it when scrolled to, and assistive technology finds its fields.
    void courseEditorScrollsWithItsPage_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QMargins>("frame");
        QTest::newRow("laptop") << kLaptop << kOpenbox;
        QTest::newRow("150 %") << kScaled << kOpenboxScaled;
    }
    void courseEditorScrollsWithItsPage()
    {
        QFETCH(QRect, area);
        QFETCH(QMargins, frame);
        FakeDesk desk(area, frame, true);
        QPointer<mainScrn> m = openMainWindow(TestSupport::MainPage::Courses);
        QScrollArea *scroll = fitArea(m);
        QVERIFY(scroll);
        CourseInfoCtr *ed = m->myCrsInfoCtr;
        QVERIFY(ed->isVisible());
        QVERIFY(scroll->widget()->isAncestorOf(ed));
        QVERIFY(scroll->widget()->isAncestorOf(m->myPersDataCtr));

        ed->crsData(0)->setFocus();
        QTest::keyClicks(ed->crsData(0), "Merrowind Links");
        QVERIFY(m->saveBtn->isVisible());
        QString why;
        QVERIFY2(reachable(m, m->saveBtn, &why), qPrintable(why));
        // Scrolled to, the button is what a click there meets, not the editor's notes.
        const QPoint centre = m->saveBtn->mapTo(m, m->saveBtn->rect().center());
        QCOMPARE(m->childAt(centre), m->saveBtn);
        for (QWidget *c : {static_cast<QWidget *>(ed->notesFld()), static_cast<QWidget *>(ed->clearBtn())}) {
            QVERIFY2(reachable(m, c, &why), qPrintable(why));
        }

        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(m.data());
        QVERIFY(inAccessibleTree(root, m->myPersDataCtr));
        for (QObject *field : {static_cast<QObject *>(ed->crsData(0)), static_cast<QObject *>(ed->teePosList()),
                               static_cast<QObject *>(ed->notesFld())})
            QVERIFY2(inAccessibleTree(root, field), qPrintable(field->objectName()));
        m->dataDirty = false;
        delete m.data();
    }

    // At its own size, every label, check box, radio button and push button of the window shows
    // its text whole (or in its tooltip).
    void labelsShowWhole_data()
    {
        QTest::addColumn<int>("which");
        for (int w = int(Window::Main); w <= int(Window::Roster); ++w)
            QTest::addRow("%d", w) << w;
    }
    void labelsShowWhole()
    {
        QFETCH(int, which);
        Opened opened{Window(which)};
        QPointer<QWidget> &w = opened.w;
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QStringList clipped;
        for (QLabel *l : w->findChildren<QLabel *>()) {
            if (!l->isVisibleTo(w) || l->text().isEmpty() || !l->pixmap().isNull() || l->toolTip() == l->text())
                continue;
            const QRect room = l->contentsRect();
            const bool fits = l->wordWrap() ? l->heightForWidth(room.width()) <= room.height()
                                            : l->sizeHint().width() <= l->width() + 2;
            if (!fits)
                clipped << l->objectName() + QStringLiteral(" \"") + l->text() + u'"';
        }
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (!b->isVisibleTo(w) || b->text().isEmpty() || b->toolTip() == b->text())
                continue;
            QString text = b->text();
            text.remove(u'&');
            // A push button's caption needs its frame's room on either side; a check box or a
            // radio button its indicator too, as its size hint counts.
            const bool fits = qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b)
                                  ? b->fontMetrics().horizontalAdvance(text) + 6 <= b->width()
                                  : b->sizeHint().width() <= b->width() + 2;
            if (!fits)
                clipped << b->objectName() + QStringLiteral(" \"") + text + u'"';
        }
        const QString shots = qEnvironmentVariable("TOLVANE_SHOTS");
        if (!shots.isEmpty())
            w->grab().save(shots + QStringLiteral("/window_%1_%2.png").arg(which).arg(w->objectName()));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    }
};

TOLVANE_TEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
