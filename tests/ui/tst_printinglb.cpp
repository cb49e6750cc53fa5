/*
 * Tests the printingLB list widget and the ListExport helpers: rows, cells and tags, the change,
 * check and edit signals, custom sorting, drag text, column widths and row stripes, then TSV text,
 * the clipboard, text and web-page export files, and file-name cleaning. Each test builds its own
 * list. Before every test, init points the program-wide export folder preference at a fresh
 * temporary folder, so files written by exportMe and ExportAsHTML land there and readAll can read
 * them back. Dialogs raised during an export are collected by a TestSupport::Prompts object, which
 * also supplies queued answers such as a cancel or a chosen path. Expected text that holds a date
 * is built with the ListPrintLayout date helpers, so it matches on any day.
 */
#include "app/filetypes1.h"
#include "app/globals2.h"
#include "store/prefs.h"
#include "testlib/testenv.h"
#include "ui/listexport.h"
#include "ui/listprintlayout.h"
#include "ui/printinglb.h"
#include "app/resources.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Returns the whole file, or the bytes "<missing>" when it cannot be opened, so a comparison fails
// with a visible marker instead of an empty array that an empty expectation would accept.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Two columns, an empty heading in the second, two rows.
void fillSmall(printingLB &lb)
{
    // The empty second heading still counts as a column: in tsvText the heading line becomes
    // "Golfer\t\t", and the & and < in the cells pass into the text unchanged.
    lb.setHeadings({"Golfer", ""});
    lb.addRow({"Ann & Bo", "12"});
    lb.addRow({"Cy<b>", "7"});
}

} // namespace

// QtTest runs each private slot as a test and calls init before each one; exportDir_ is a single
// temporary folder shared by the whole run and deleted with the object.
class TestPrintingLB : public QObject
{
    Q_OBJECT
    QTemporaryDir exportDir_;

private slots:
    // Points the export folder preference at exportDir_ and empties it. removeRecursively deletes
    // the folder itself, so mkpath must follow; without it the folder would be missing and exports
    // would ask for a place, as exportAsksForPlaceWithoutFolder expects. Starting empty also means
    // entryList checks see only the current test's files.
    void init()
    {
        Globals2::gPrefs->prHTMLLoc = QDir::toNativeSeparators(exportDir_.path());
        QDir(exportDir_.path()).removeRecursively();
        QDir().mkpath(exportDir_.path());
    }

    // --- the list itself ------------------------------------------------------------------------

    void rowsCellsAndTags()
    {
        printingLB lb;
        lb.setHeadings({"First", "Last"});
        QCOMPARE(lb.columnCount(), 2);
        // addRow returns the index of the new row, here 0, and lastIndex then names that same row.
        QCOMPARE(lb.addRow({"Ann", "Archer"}), 0);
        lb.setRowTag(lb.lastIndex(), QStringLiteral("17"));
        // This single-string overload fills only the first column; setCell fills the second, and
        // the cell tag belongs to that cell.
        QCOMPARE(lb.addRow(QStringLiteral("Bo")), 1);
        lb.setCell(1, 1, QStringLiteral("Baker"));
        lb.setCellTag(1, 1, 42);
        // Inserting at the top moves Ann to row 1 and Bo to row 2, and the tags move with their
        // rows, so the "17" row tag is now read at row 1 and the cell tag 42 at (2, 1).
        lb.insertRow(0, {"Al", "Zed"});
        QCOMPARE(lb.rowCount(), 3);
        QCOMPARE(lb.rowData(1), QStringList({"Ann", "Archer"}));
        QCOMPARE(lb.rowTag(1).toString(), QString("17"));
        QCOMPARE(lb.cellTag(2, 1).toInt(), 42);
        QCOMPARE(lb.cell(2, 1), QString("Baker"));
        // Reads past the last row return an empty string and an invalid QVariant instead of
        // failing.
        QCOMPARE(lb.cell(9, 0), QString());
        QVERIFY(!lb.rowTag(9).isValid());
        lb.removeRow(0);
        QCOMPARE(lb.cell(0, 0), QString("Ann"));
    }

    void selectionRaisesChange()
    {
        printingLB lb;
        lb.setHeadings({"Name"});
        for (const char *n : {"a", "b", "c"})
            lb.addRow(QString::fromLatin1(n));
        // The spy counts every change emission from here on, so each count below is a running
        // total.
        QSignalSpy spy(&lb, &printingLB::change);
        lb.setListIndex(1);
        QCOMPARE(lb.listIndex(), 1);
        QCOMPARE(spy.count(), 1);
        lb.setListIndex(-1);                       // to none
        QCOMPARE(lb.listIndex(), -1);
        QCOMPARE(spy.count(), 2);
        lb.setListIndex(2);
        lb.removeRow(2);                           // the selected row goes
        QCOMPARE(lb.listIndex(), -1);
        // setListIndex(2) made the count 3, and removing the selected row adds one more as the
        // selection drops to -1.
        QCOMPARE(spy.count(), 4);
        lb.setListIndex(0);
        lb.deleteAllRows();                        // clearing a selected list
        // In the same way, setListIndex(0) makes 5 and clearing the list makes 6; the empty list
        // then reports -1 as its last index.
        QCOMPARE(spy.count(), 6);
        QCOMPARE(lb.rowCount(), 0);
        QCOMPARE(lb.lastIndex(), -1);
    }

    void checkAndEditColumns()
    {
        printingLB lb;
        lb.setHeadings({"*", "Name"});
        lb.setColumnCheckable(0, true);
        lb.setColumnEditable(1, true);
        lb.addRow({"", "Ann"});
        lb.addRow({"", "Bo"});
        QVERIFY(!lb.cellCheck(0, 0));
        QSignalSpy checks(&lb, &printingLB::cellCheckChanged);
        QSignalSpy edits(&lb, &printingLB::cellAction);
        lb.setCellCheck(1, 0, true);               // code: no event
        QVERIFY(lb.cellCheck(1, 0));
        QCOMPARE(checks.count(), 0);
        lb.rowItem(0)->setCheckState(0, Qt::Checked);   // as the view does for a click
        // Changing the item emits cellCheckChanged once, with the row, 0, as its first argument,
        // which setCellCheck above did not do.
        QCOMPARE(checks.count(), 1);
        QCOMPARE(checks.at(0).at(0).toInt(), 0);
        lb.rowItem(1)->setText(1, QStringLiteral("Bob"));  // as the editor does
        // A text change in an editable column emits cellAction once, with the row, 1, as its first
        // argument.
        QCOMPARE(edits.count(), 1);
        QCOMPARE(edits.at(0).at(0).toInt(), 1);
        QVERIFY(!lb.cellCheck(0, 1));              // a column without check boxes
    }

    void customSortOrder()
    {
        printingLB lb;
        lb.setHeadings({"Score"});
        for (const char *n : {"10", "9", "100"})
            lb.addRow(QString::fromLatin1(n));
        // A plain text sort would give "10", "100", "9". Comparing the cells as integers gives 9,
        // 10, 100, which join to "910100" below. This comparator always returns a value.
        lb.setCompareRows([](const QTreeWidgetItem *a, const QTreeWidgetItem *b, int col) -> std::optional<bool> {
            return a->text(col).toInt() < b->text(col).toInt();
        });
        lb.sortItems(0, Qt::AscendingOrder);
        QCOMPARE(lb.cell(0, 0) + lb.cell(1, 0) + lb.cell(2, 0), QString("910100"));
    }

    void dragCarriesRowText()
    {
        printingLB lb;
        lb.setHeadings({"Name", "ID"});
        lb.addRow({"Ann", "17"});
        lb.addRow({"Bo", "18"});
        // mimeData is protected. A local subclass can take its address through its own name and
        // call it on lb, which exposes the drag payload without performing a drag.
        struct Peek : printingLB {
            static QMimeData *mime(printingLB &l, const QList<QTreeWidgetItem *> &items)
            {
                return (l.*(&Peek::mimeData))(items);
            }
        };
        // The items are passed as row 1 and then row 0, yet the text lists Ann before Bo: one line
        // per row in row order, cells joined by TABs, and no newline after the last row.
        // unique_ptr owns the returned object.
        std::unique_ptr<QMimeData> all(Peek::mime(lb, {lb.rowItem(1), lb.rowItem(0)}));
        QCOMPARE(all->text(), QString("Ann\t17\nBo\t18"));
        // Once a drag-text callback is set, a row's text comes from it. The tag set next is read
        // only when mimeData runs, so row 1 gives "18", "^" and then "Bo".
        lb.setDragText([&lb](int row) { return lb.rowTag(row).toString() + u'^' + lb.cell(row, 0); });
        lb.setRowTag(1, QStringLiteral("18"));
        std::unique_ptr<QMimeData> one(Peek::mime(lb, {lb.rowItem(1)}));
        QCOMPARE(one->text(), QString("18^Bo"));
    }

    void screenColumnWidths()
    {
        printingLB lb;
        lb.setHeadings({"A", "B", "C"});
        lb.resize(400, 200);
        // "100, 25%" sets column 0 to 100 pixels and column 1 to a quarter of the viewport width,
        // truncated, and column 2 gets the rest. With a 380-pixel viewport that is 100, 95 and
        // 185.
        lb.setColumnWidths(QStringLiteral("100, 25%"));
        lb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lb));
        // The widths are measured against the viewport, not the 400-pixel widget, and the viewport
        // has its final width only once the window is exposed.
        const int vw = lb.viewport()->width();
        QCOMPARE(lb.header()->sectionSize(0), 100);
        QCOMPARE(lb.header()->sectionSize(1), int(vw * 0.25));
        QCOMPARE(lb.header()->sectionSize(2), vw - 100 - int(vw * 0.25));
    }

    // Even unselected rows carry the stripe, odd and selected rows the platform's background.
    void stripes()
    {
        printingLB lb;
        lb.setHeadings({"A", "B"});
        for (int i = 0; i < 5; ++i)
            lb.addRow({QString(), QString()});
        // Selecting row 2 removes its stripe, so of the five rows only 0 and 4 should be painted.
        lb.setListIndex(2);

        QImage img(10, 10, QImage::Format_RGB32);
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 2; ++col) {
                // The image is refilled before each cell, so a cell that is not painted reads
                // white and not the colour left by the previous cell. The pixel at (5, 5) is the
                // middle of the 10 by 10 image.
                img.fill(Qt::white);
                QPainter p(&img);
                // Called directly, the paint hook returns whether it drew the background, and that
                // is checked against the expected rows.
                const bool painted = lb.Event_CellBackgroundPaint(&p, img.rect(), row, col);
                p.end();
                const bool expected = row == 0 || row == 4;
                QCOMPARE(painted, expected);
                QCOMPARE(img.pixelColor(5, 5), expected ? QColor(0xED, 0xF3, 0xFE) : QColor(Qt::white));
            }
        }

        // On screen as well: the middle of rows 0 and 4 is stripe blue, row 1 and 3 are not.
        lb.resize(200, 200);
        lb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lb));
        const QImage shot = lb.viewport()->grab().toImage();
        auto colourAt = [&](int row) {
            const QRect r = lb.visualItemRect(lb.rowItem(row));
            // Takes one sample per row, three pixels in from the right edge of its rectangle and
            // at mid height.
            return shot.pixelColor(r.right() - 3, r.center().y());
        };
        QCOMPARE(colourAt(0), QColor(0xED, 0xF3, 0xFE));
        QCOMPARE(colourAt(4), QColor(0xED, 0xF3, 0xFE));
        QVERIFY(colourAt(1) != QColor(0xED, 0xF3, 0xFE));
        // Row 2 is even but selected, so it shows the selection background and not the stripe.
        QVERIFY(colourAt(2) != QColor(0xED, 0xF3, 0xFE));
    }

    // --- text -----------------------------------------------------------------------------------

    void tsvText()
    {
        printingLB lb;
        fillSmall(lb);
        // The date comes from the same helper the list uses, so the expected text holds on any day
        // and in any locale.
        const QString date = ListPrintLayout::shortDate();
        // With a title, the text starts with the title line, then " Printed On: " and the date,
        // then the headings, and every heading and row line ends with a TAB before its newline.
        // With an empty title, all three header lines are left out.
        QCOMPARE(lb.getMyDataAsTSV("Roster", false),
                 "Roster\n Printed On: " + date + "\nGolfer\t\t\nAnn & Bo\t12\t\nCy<b>\t7\t\n");
        QCOMPARE(lb.getMyDataAsTSV("", false), QString("Ann & Bo\t12\t\nCy<b>\t7\t\n"));

        // A TAB or a line break inside a cell becomes a blank.
        lb.setCell(0, 0, QStringLiteral("Ann\tB\r\nC"));
        // "Ann\tB\r\nC" becomes "Ann B  C": the TAB turns into one blank, and the carriage return
        // and the newline each turn into one, hence two blanks before C.
        QCOMPARE(lb.getMyDataAsTSV("", false), QString("Ann B  C\t12\t\nCy<b>\t7\t\n"));
    }

    // The "Printed On" date is for people: the user's short date form, whatever the program
    // stores. The export runs in a program of its own, which reads the locale as it starts.
    void printedOnFollowsUserLocale_data()
    {
        // Each row gives the LANG value for the child program and the short date format expected
        // for that locale.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("format");
        QTest::newRow("en_GB") << "en_GB.UTF-8" << "dd/MM/yyyy";
        QTest::newRow("en_US") << "en_US.UTF-8" << "M/d/yy";
    }

    void printedOnFollowsUserLocale()
    {
        QFETCH(QString, lang);
        QFETCH(QString, format);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LC_TIME take precedence over LANG for dates. They are removed along with
        // LANGUAGE, so LANG is the only locale setting the child sees.
        for (const char *name : {"LC_ALL", "LC_TIME", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), lang);
        QProcess p;
        p.setProcessEnvironment(env);
        // The date is read before the child starts and again after it ends, and the line may match
        // either, so a run that crosses midnight still passes.
        const QDate before = QDate::currentDate();
        p.start(QStringLiteral(TOLVANE_EXPORT_LIST), {});
        // Waits up to 60 seconds. The child must end with exit code 0 and write its text to
        // standard output.
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        // value() returns an empty string for a missing line, so short output fails the comparison
        // instead of reading past the list.
        const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
        QCOMPARE(lines.value(0), QStringLiteral("Roster"));
        const QString line = lines.value(1);
        QVERIFY2(line == " Printed On: " + before.toString(format)
                     || line == " Printed On: " + QDate::currentDate().toString(format),   // past midnight
                 qPrintable(line));
    }

    void tsvOnlyTicked()
    {
        printingLB lb;
        lb.setHeadings({"*", "Name"});
        lb.setColumnCheckable(0, true);
        lb.addRow({"", "Ann"});
        lb.addRow({"", "Bo"});
        // Only ticked rows are wanted and none is ticked, and with no title there is no header
        // either, so the result is the empty string.
        QCOMPARE(lb.getMyDataAsTSV("", true), QString());
        // A title still brings the header lines, here with no row lines after them.
        QCOMPARE(lb.getMyDataAsTSV("T", true),
                 "T\n Printed On: " + ListPrintLayout::shortDate() + "\n*\tName\t\n");
        lb.setCellCheck(1, 0, true);
        // The ticked row's check column is empty, so its line starts with a TAB. Passing false
        // lists every row whether it is ticked or not.
        QCOMPARE(lb.getMyDataAsTSV("", true), QString("\tBo\t\n"));
        QCOMPARE(lb.getMyDataAsTSV("", false), QString("\tAnn\t\n\tBo\t\n"));
    }

    void copyToClipboard()
    {
        printingLB lb;
        fillSmall(lb);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        printingLB empty;
        // Copying an empty list leaves "before" on the clipboard.
        empty.CopyMeToClip(QString());
        QCOMPARE(QApplication::clipboard()->text(), QString("before"));
        lb.CopyMeToClip(QString());
        // The clipboard receives the TSV text of the two rows without a title.
        QCOMPARE(QApplication::clipboard()->text(), QString("Ann & Bo\t12\t\nCy<b>\t7\t\n"));
    }

    // --- files ----------------------------------------------------------------------------------

    void exportTextFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("written");
        // ".txt" is added unless the name already ends in it, in any letter case. ".html" gets no
        // special treatment, so "Roster.html" becomes "Roster.html.txt".
        QTest::newRow("extension kept") << "Roster.txt" << "Roster.txt";
        QTest::newRow("extension added") << "Roster" << "Roster.txt";
        QTest::newRow("capital extension kept") << "ROSTER.TXT" << "ROSTER.TXT";
        QTest::newRow("html name gets .txt") << "Roster.html" << "Roster.html.txt";
    }
    void exportTextFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, written);
        printingLB lb;
        fillSmall(lb);
        // prompts records the dialogs raised while it exists, and the checks below read them back:
        // here one dialog of kind Message that gives the native path of the written file.
        TestSupport::Prompts prompts;
        lb.exportMe(QStringLiteral("Roster of Golfers"), false, fileName);
        const QString path = QDir(exportDir_.path()).filePath(written);
        // The file's bytes are the UTF-8 form of the TSV text that getMyDataAsTSV returns for the
        // same title.
        QCOMPARE(readAll(path), lb.getMyDataAsTSV("Roster of Golfers", false).toUtf8());
        QCOMPARE(prompts.messages(),
                 QStringList("The file was successfully created at: " + QDir::toNativeSeparators(path)));
        QCOMPARE(prompts.seen().first().kind, Modal::Kind::Message);
    }

    void exportReplacesExistingFile()
    {
        const QString path = QDir(exportDir_.path()).filePath("Roster.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The 5000-byte file is longer than the new text, so an exact match afterwards shows the
        // old file was truncated and not overwritten in place with its tail left behind.
        f.write(QByteArray(5000, 'x'));
        f.close();
        printingLB lb;
        fillSmall(lb);
        TestSupport::Prompts prompts;
        lb.exportMe(QString(), false, QStringLiteral("Roster.txt"));
        QCOMPARE(readAll(path), QByteArray("Ann & Bo\t12\t\nCy<b>\t7\t\n"));
    }

    void exportNothingWhenEmpty()
    {
        printingLB lb;
        lb.setHeadings({"*", "Name"});
        lb.setColumnCheckable(0, true);
        lb.addRow({"", "Ann"});
        Globals2::gPrefs->prHTMLLoc.clear();   // would ask for a place, if it got that far
        TestSupport::Prompts prompts;
        // With only ticked rows wanted and none ticked, the export stops before any dialog or
        // file: no prompt is recorded and the folder stays empty.
        lb.exportMe(QString(), true, QStringLiteral("Roster.txt"));
        QVERIFY(prompts.seen().isEmpty());
        QVERIFY(QDir(exportDir_.path()).entryList(QDir::Files).isEmpty());
    }

    void exportFailureIsReported()
    {
        // A folder standing where the file should go: the file cannot be created.
        QVERIFY(QDir(exportDir_.path()).mkdir("Roster.txt"));
        printingLB lb;
        fillSmall(lb);
        TestSupport::Prompts prompts;
        lb.exportMe(QStringLiteral("T"), false, QStringLiteral("Roster.txt"));
        // Exactly one prompt appears: a stop-style notice with the failure text, and no success
        // message after it.
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().first().kind, Modal::Kind::Notice);
        QVERIFY(prompts.seen().first().isStop);
        QCOMPARE(prompts.messages(), QStringList("Unable to create or write to file."));

        // And for the web page.
        prompts.clear();
        // The web-page export, given the same file name in the same folder, reports the same text.
        lb.ExportAsHTML(QStringLiteral("T"), std::nullopt, QString(), QStringLiteral("Roster.txt"),
                        QString(), false);
        QCOMPARE(prompts.messages(), QStringList("Unable to create or write to file."));
    }

    void exportAsksForPlaceWithoutFolder_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("no export folder") << QString();
        // The two rows cover an empty setting and a folder that does not exist; in both cases the
        // export must ask where to save.
        QTest::newRow("missing export folder") << QStringLiteral("/nonexistent/tolvane/exports");
    }
    void exportAsksForPlaceWithoutFolder()
    {
        QFETCH(QString, setting);
        Globals2::gPrefs->prHTMLLoc = setting;
        printingLB lb;
        fillSmall(lb);
        TestSupport::Prompts prompts;
        // The queued cancel answers the save dialog, and the export then ends without any further
        // prompt.
        prompts.pushCancel();
        lb.exportMe(QStringLiteral("T"), false, QStringLiteral("Roster.txt"));
        QCOMPARE(prompts.seen().size(), 1);          // cancelled quietly
        QCOMPARE(prompts.seen().at(0).kind, Modal::Kind::SaveFile);
        QCOMPARE(prompts.seen().at(0).title, QString("Export File"));
        QCOMPARE(prompts.seen().at(0).message, QString("Select a File Location."));
        // The suggested location ends in "Untitled.txt", and the filter is the text file type's.
        QVERIFY(prompts.seen().at(0).directory.endsWith("/Untitled.txt"));
        QCOMPARE(prompts.seen().at(0).filter, FileTypes1::Text().filter());

        prompts.clear();
        const QString picked = QDir(exportDir_.path()).filePath("Mine");
        // The path "Mine" in the export folder answers the next save dialog.
        prompts.pushPath(picked);
        lb.ExportAsHTML(QStringLiteral("T"), std::nullopt, QString(), QStringLiteral("Player_Results.html"),
                        QString(), false);
        // For the web page the suggested name is "Untitled.html", with the HTML filter.
        QVERIFY(prompts.seen().at(0).directory.endsWith("/Untitled.html"));
        QCOMPARE(prompts.seen().at(0).filter, FileTypes1::TextHtml().filter());
        QVERIFY(QFile::exists(picked));              // the file the user named, unchanged

        prompts.clear();
        prompts.pushPath(picked);
        lb.exportMe(QStringLiteral("T"), false, QStringLiteral("Roster.txt"));
        // Given the same picked name, the text export adds ".txt" to it, unlike the web page
        // above.
        QCOMPARE(readAll(picked + ".txt"), lb.getMyDataAsTSV("T", false).toUtf8());
    }

    void webPageBytes()
    {
        printingLB lb;
        // The first heading is empty: the header row below leaves that column out, yet every data
        // row keeps all three cells.
        lb.setHeadings({"", "Score", "Net"});
        lb.addRow({"Ann & Bo", "<i>80</i>", "72"});
        lb.addRow({"Cy", "90", "\"70\""});
        TestSupport::Prompts prompts;
        lb.ExportAsHTML(QStringLiteral("Results <Day 1>"), std::nullopt, QString(),
                        QStringLiteral("Player_Results.html"), QString(), false);
        // The expected bytes are the template, the title and the long date in H4, the table, and a
        // fixed closing. &, <, > and " in the title and cells appear as entities.
        const QString expected =
            Resources::HTMLTmpl() + "<H4>Results &lt;Day 1&gt;</H4>"
            + "<H4>Printed: " + ListPrintLayout::longDate() + "</H4>"
            + "<table border='0' cellspacing='2' cellpadding='2'>"
            + "<tr align=\"left\" valign=\"top\"><th>Score</th><th>Net</th></tr>"
            + "<tr align=\"left\" valign=\"top\"><td>Ann &amp; Bo</td><td>&lt;i&gt;80&lt;/i&gt;</td><td>72</td></tr>"
            + "<tr align=\"left\" valign=\"top\"><td>Cy</td><td>90</td><td>&quot;70&quot;</td></tr>"
            + "</table> </br> </br>" + "  </body>    </html>";
        // If no file were written, readAll's "<missing>" marker would fail this comparison.
        QCOMPARE(QString::fromUtf8(readAll(QDir(exportDir_.path()).filePath("Player_Results.html"))), expected);
    }

    void webPageOptionalParts()
    {
        // The content has one column and no rows, so each output holds only a header row plus the
        // optional parts. In the first call the template is copied verbatim, the empty title still
        // yields an empty H4, the subtitle becomes an escaped H5, and the notes heading becomes an
        // escaped lh even with no items.
        ListExport::Content c;
        c.columnCount = 1;
        c.headings = {"H"};
        // Empty title, no rows, a subtitle and an empty notes list.
        QCOMPARE(ListExport::html(c, "<T>\n", QString(), "Sub & co", "Monday", QStringList(), "N<"),
                 QString("<T>\n<H4></H4><H5>Sub &amp; co</H5><H4>Printed: Monday</H4>"
                         "<table border='0' cellspacing='2' cellpadding='2'>"
                         "<tr align=\"left\" valign=\"top\"><th>H</th></tr>"
                         "</table> </br> </br><ul><lh>N&lt;</lh>\n</ul>  </body>    </html>"));
        // With an empty template nothing comes before the title, an empty subtitle writes no H5,
        // and each note becomes an escaped li after the heading.
        QCOMPARE(ListExport::html(c, QString(), "T", QString(), "D", QStringList({"a", "b>"}), "Notes"),
                 QString("<H4>T</H4><H4>Printed: D</H4>"
                         "<table border='0' cellspacing='2' cellpadding='2'>"
                         "<tr align=\"left\" valign=\"top\"><th>H</th></tr>"
                         "</table> </br> </br><ul><lh>Notes</lh>\n<li>a</li><li>b&gt;</li></ul>"
                         "  </body>    </html>"));
    }

    void fileNamesFromUserText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("clean");
        QTest::newRow("plain") << "Spring Open.txt" << "Spring Open.txt";
        // Each "..", "/" and "\" becomes one underscore, so "../../" turns into four:
        // "____etc_passwd".
        QTest::newRow("parent folder") << "../../etc/passwd" << "____etc_passwd";
        QTest::newRow("absolute") << "/tmp/x.html" << "_tmp_x.html";
        QTest::newRow("backslashes") << "..\\..\\x.txt" << "____x.txt";
        // Each of : * ? " < > | is replaced by an underscore as well.
        QTest::newRow("forbidden characters") << "a:b*c?d\"e<f>g|h.txt" << "a_b_c_d_e_f_g_h.txt";
        QTest::newRow("dots only") << ".." << "_";
        // A name that starts with a dot gets "Untitled" in front of it, and an empty name becomes
        // just "Untitled".
        QTest::newRow("hidden") << ".txt" << "Untitled.txt";
        QTest::newRow("line break") << "Day\n1.txt" << "Day_1.txt";
        QTest::newRow("empty") << "" << "Untitled";
    }
    void fileNamesFromUserText()
    {
        QFETCH(QString, name);
        QFETCH(QString, clean);
        QCOMPARE(ListExport::cleanFileName(name), clean);
        // Whatever the name, the parent of the joined path is the export folder itself.
        const QString path = ListExport::pathInFolder(exportDir_.path(), name);
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(exportDir_.path()).absolutePath());
    }

    void exportWithHostileNameStaysInFolder()
    {
        printingLB lb;
        fillSmall(lb);
        TestSupport::Prompts prompts;
        // Both exports are given a name that starts with "../".
        lb.exportMe(QStringLiteral("T"), false, QStringLiteral("../escaped"));
        lb.ExportAsHTML(QStringLiteral("T"), std::nullopt, QString(), QStringLiteral("../escaped.html"),
                        QString(), false);
        // Nothing is written beside the export folder. Instead the folder holds the two cleaned
        // names, which entryList returns in name order.
        QVERIFY(!QFile::exists(QDir(exportDir_.path()).filePath("../escaped.txt")));
        QVERIFY(!QFile::exists(QDir(exportDir_.path()).filePath("../escaped.html")));
        QCOMPARE(QDir(exportDir_.path()).entryList(QDir::Files),
                 QStringList({"__escaped.html", "__escaped.txt"}));
    }
};

// The Q_OBJECT class is declared in this .cpp, so its generated moc file is included at the very
// end.
TOLVANE_TEST_MAIN(TestPrintingLB)
#include "tst_printinglb.moc"
