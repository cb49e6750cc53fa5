// One organiser's way through the courses in the running program: a new course with five
// tees entered by keyboard and colour picker, its update after a page switch, duplicate and
// clear tee, the course file out and back in, and the course comparison with rounds played
// there, printed and exported.

#include "app/globals2.h"
#include "courses/coursecomparescrn.h"
#include "courses/courseinfoctr.h"
#include "courses/mycourse.h"
#include "courses/scorehistogram.h"
#include "courses/teelist.h"
#include "golfers/iphonefield.h"
#include "mainwindow/activityctr.h"
#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "store/prefs.h"
#include "testlib/pdftools.h"
#include "testlib/dbfixture.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"
#include "ui/newmrwbtn.h"
#include "ui/newplus_minusctr.h"
#include "ui/printinglb.h"
#include "ui/spellhighlighter.h"

#include <QComboBox>
#include <QPushButton>
#include <QDialog>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>

using namespace DBCtrl;

namespace {

using TestSupport::press;
using TestSupport::clickRow;
using TestSupport::clickTab;

using TestSupport::courseRow;
using TestSupport::execSql;

struct Tee {
    int swatch;          // picker swatch; 9 opens the system colour picker
    QColor color;
    QString rating, slope, pars, ranks;
};

const QList<Tee> kTees{
    {2, QColor(0xFD, 0xCC, 0x65), "66.4", "108", "4,4,3,4,4,5,3,4,4,4,4,3,5,4,4,3,5,4",
     "9,1,17,5,11,3,15,7,13,8,2,18,4,12,6,16,10,14"},
    {4, QColor(0xFB, 0x01, 0x06), "68.9", "117", "4,5,3,4,4,5,3,4,4,4,4,3,5,4,4,3,5,4",
     "7,1,17,5,11,3,15,9,13,8,2,18,4,12,6,16,10,14"},
    {0, QColor(0xFF, 0xFE, 0xE3), "70.2", "124", "5,4,3,4,5,4,3,4,4,4,5,3,4,4,5,3,4,4",
     "1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18"},
    {7, QColor(0x15, 0x05, 0xFF), "72.5", "131", "4,5,3,4,4,5,3,4,5,4,4,3,5,4,4,3,5,4",
     "2,4,6,8,10,12,14,16,18,1,3,5,7,9,11,13,15,17"},
    {9, QColor(0x12, 0x34, 0x56), "74.8", "140", "4,5,3,5,4,5,3,4,5,4,4,3,5,4,5,3,5,4",
     "18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1"},
};

QList<qint64> courseIds()
{
    QList<qint64> ids;
    QSqlQuery q(CourseData());
    if (q.exec(QStringLiteral("SELECT CourseID FROM Courses ORDER BY CourseID")))
        while (q.next())
            ids << q.value(0).toLongLong();
    return ids;
}

// 18 hole scores adding up to `total`.
QString card(int total)
{
    QStringList holes;
    for (int i = 0; i < 18; ++i)
        holes << QString::number(total / 18 + (i < total % 18 ? 1 : 0));
    return holes.join(',');
}

int parTotal(const QString &pars)
{
    int sum = 0;
    for (const QString &p : pars.split(u','))
        sum += p.toInt();
    return sum;
}

} // namespace

class TestOrganiserRoad : public QObject
{
    Q_OBJECT

    mainScrn *w = nullptr;
    CourseInfoCtr *ed = nullptr;
    QTemporaryDir files;

    teePosListBox *list() const { return ed->teePosList(); }
    void clickCell(int row, int column)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->item(row, column)).center());
    }
    void backToMainWindow()
    {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Picks the tee's colour; the picker leaves the Rating cell open, and Tab leads on to Slope.
    void pickColourAndRate(TestSupport::Prompts &prompts, int row, const Tee &tee)
    {
        const int swatch = tee.swatch;
        prompts.pushDialog([swatch](QDialog *d) {
            QWidget *s = d->findChild<QWidget *>(QStringLiteral("selColorCnv(%1)").arg(swatch));
            QVERIFY(s);
            QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(60, 16));
        });
        if (swatch == 9)
            prompts.pushColor(tee.color);
        clickCell(row, teePosListBox::ColorCol);
        backToMainWindow();
        QVERIFY(list()->isEditingCell());
        QCOMPARE(list()->currentColumn(), int(teePosListBox::RatingCol));
        QTest::keyClicks(QApplication::focusWidget(), tee.rating);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(list()->currentColumn(), int(teePosListBox::SlopeCol));
        QTest::keyClicks(QApplication::focusWidget(), tee.slope);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(list()->cellText(row, teePosListBox::SlopeCol), tee.slope);
        QCOMPARE(list()->cellText(row, teePosListBox::RatingCol), tee.rating);
    }
    // Pars one key each from hole 1, then the ranks with Tab.
    void typeHoles(const Tee &tee)
    {
        TestSupport::typeCoursePars(ed, tee.pars);
        QCOMPARE(QApplication::focusWidget(), ed->rankFld(0));
        QVERIFY(TestSupport::typeCourseRanks(tee.ranks));
        QCOMPARE(QApplication::focusWidget(), ed->outTotFld());
    }
    void openCourseWithId(qint64 id)
    {
        for (int r = 0; r < w->courseList->rowCount(); ++r)
            if (w->courseList->rowTag(r).toLongLong() == id) {
                clickRow(w->courseList, r);
                QCOMPARE(ed->IDFld()->text(), QString::number(id));
                return;
            }
        QFAIL("course not in the list");
    }
    static QColor swatchOnScreen(teePosListBox *l, int row)
    {
        const QImage img = l->viewport()->grab().toImage();
        const QRect cell = l->visualItemRect(l->item(row, teePosListBox::ColorCol));
        return img.pixelColor(cell.left() + 10, cell.center().y());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::freshDatabases(QStringLiteral("Vext_2026")));
        w = TestSupport::openMainWindow(TestSupport::MainPage::Courses);
        QVERIFY(w->isActiveWindow());
        ed = w->myCrsInfoCtr;
        QVERIFY(ed->isVisible());
        QCOMPARE(w->courseList->rowCount(), 0);
    }

    void cleanupTestCase()
    {
        for (QWidget *tl : QApplication::topLevelWidgets())
            if (auto *c = qobject_cast<CourseCompareScrn *>(tl))
                c->close();
        if (mainScrn *m = mainScrn::existing()) {
            m->dataDirty = false;
            delete m;
        }
        closeAll();
    }

    void newCourseWithFiveTees()
    {
        TestSupport::Prompts prompts;
        press(w->coursePlusMinus->plusCnv());
        QVERIFY(ed->crsData(0)->hasFocus());
        QTest::keyClicks(ed->crsData(0), "Merrowind Links");
        const QStringList address{"", "1 Shore Rd", "Vext", "OR", "97000"};
        for (int i = 1; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), ed->crsData(i));
            QTest::keyClicks(ed->crsData(i), address.at(i));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(ed->crsData(5)->selectedText(), QString("http://"));   // tabbing in selects it
        QTest::keyClick(ed->crsData(5), Qt::Key_End);
        QTest::keyClicks(ed->crsData(5), "merrowind.example");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ed->phoneFld()));
        QTest::keyClicks(ed->phoneFld(), "5415550100");
        const QString phone = ed->phoneFld()->text();
        QVERIFY(!phone.isEmpty());
        ed->ratingPop()->setFocus();
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(ed->ratingPop(), Qt::Key_Down);
        QCOMPARE(ed->ratingPop()->currentText(), QString("8"));
        QCOMPARE(w->saveBtn->myCaption, QString("Save"));

        for (int t = 0; t < 5; ++t) {
            clickCell(t, teePosListBox::AvailCol);
            QVERIFY(list()->isTicked(t));
            QCOMPARE(ed->selectedTee(), t);
            QVERIFY(ed->parFld(0)->isVisible());
            pickColourAndRate(prompts, t, kTees.at(t));
            QCOMPARE(swatchOnScreen(list(), t), kTees.at(t).color);
            typeHoles(kTees.at(t));
            const int out = parTotal(kTees.at(t).pars.section(u',', 0, 8));
            QCOMPARE(ed->outTotFld()->text(), QString::number(out));
            QCOMPARE(ed->inTotFld()->text(), QString::number(parTotal(kTees.at(t).pars) - out));
        }

        // Notes: an unknown word is underlined and mended from the context menu.
        ed->notesFld()->setFocus();
        QTest::keyClicks(ed->notesFld(), "Narrow fareway on the back nine");
        auto *speller = ed->notesFld()->document()->findChild<SpellHighlighter *>();
        QVERIFY(speller);
        if (speller->checker()->isValid()) {
            QTextLayout *layout = ed->notesFld()->document()->firstBlock().layout();
            QList<int> underlinedAt;
            for (const QTextLayout::FormatRange &r : layout->formats())
                if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                    underlinedAt << r.start;
            QCOMPARE(underlinedAt, QList<int>{7});
            QTextCursor c(ed->notesFld()->document());
            c.setPosition(9);
            QScopedPointer<QMenu> menu(speller->createContextMenu(ed->notesFld()->cursorRect(c).center()));
            QAction *fix = nullptr;
            for (QAction *a : menu->actions())
                if (a->text() == QLatin1String("fairway"))
                    fix = a;
            QVERIFY(fix);
            fix->trigger();
        } else {
            ed->notesFld()->setPlainText("Narrow fairway on the back nine");
        }
        QCOMPARE(ed->notesFld()->toPlainText(), QString("Narrow fairway on the back nine"));

        press(w->saveBtn);
        QVERIFY(!w->dataDirty);
        QCOMPARE(ed->IDFld()->text(), QString());
        QCOMPARE(w->courseList->rowCount(), 1);
        QCOMPARE(courseIds(), QList<qint64>{1});

        const QSqlRecord row = courseRow(1);
        const QStringList expected{"1", "Merrowind Links", "1 Shore Rd", "Vext", "OR", "97000",
                                   "http://merrowind.example", phone, "8"};
        for (int c = 0; c < expected.size(); ++c)
            QCOMPARE(row.value(c).toString(), expected.at(c));
        for (int t = 0; t < 5; ++t) {
            const QString n = QString::number(t + 1);
            QCOMPARE(row.value("TeeColor" + n).toString(), kTees.at(t).color.name());
            QCOMPARE(row.value("TeeRating" + n).toString(), kTees.at(t).rating);
            QCOMPARE(row.value("TeeSlope" + n).toString(), kTees.at(t).slope);
            QCOMPARE(row.value("TeePars" + n).toString(), kTees.at(t).pars);
            QCOMPARE(row.value("TeeRanks" + n).toString(), kTees.at(t).ranks);
        }
        QCOMPARE(row.value("CrsNotes").toString(), QString("Narrow fairway on the back nine"));
        QCOMPARE(prompts.unexpected(), 0);
        QCOMPARE(prompts.pending(), 0);
    }

    void updateAfterSwitchingPagesKeepsColours()
    {
        TestSupport::Prompts prompts;
        openCourseWithId(1);
        QVERIFY(!w->saveBtn->isVisible());
        for (int t = 0; t < 5; ++t)
            QCOMPARE(swatchOnScreen(list(), t), kTees.at(t).color);
        TestSupport::saveShot(w, QStringLiteral("coursepage"));
        auto *hint = ed->findChild<QLabel *>("selWarnLbl");
        QVERIFY(hint->isVisible());
        QVERIFY(hint->fontMetrics().horizontalAdvance(hint->text()) <= hint->width());   // whole hint shown

        clickTab(w->TabPanel1, 0);
        QVERIFY(!ed->isVisible());
        clickTab(w->TabPanel1, 1);
        QVERIFY(ed->isVisible());
        QCOMPARE(ed->IDFld()->text(), QString("1"));
        for (int t = 0; t < 5; ++t)
            QCOMPARE(swatchOnScreen(list(), t), kTees.at(t).color);

        // A new colour for tee 2 and a longer name; the other tees keep theirs.
        prompts.pushDialog([](QDialog *d) {
            QTest::mouseClick(d->findChild<QWidget *>("selColorCnv(5)"), Qt::LeftButton, {}, QPoint(60, 16));
        });
        clickCell(1, teePosListBox::ColorCol);
        backToMainWindow();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ed->crsData(0)->setFocus();
        QTest::keyClick(ed->crsData(0), Qt::Key_End);
        QTest::keyClicks(ed->crsData(0), " GC");
        QCOMPARE(w->saveBtn->myCaption, QString("Update"));
        press(w->saveBtn);
        QVERIFY(!w->dataDirty);

        const QSqlRecord row = courseRow(1);
        QCOMPARE(row.value("Name").toString(), QString("Merrowind Links GC"));
        for (int t = 0; t < 5; ++t)
            QCOMPARE(row.value(QStringLiteral("TeeColor%1").arg(t + 1)).toString(),
                     t == 1 ? QString("#da0009") : kTees.at(t).color.name());
        QCOMPARE(row.value("TeePars5").toString(), kTees.at(4).pars);
        QCOMPARE(courseIds(), QList<qint64>{1});
        QCOMPARE(prompts.unexpected(), 0);
    }

    void duplicateAndClearAreStoredAtOnce()
    {
        TestSupport::Prompts prompts;
        openCourseWithId(1);
        clickCell(2, teePosListBox::TeeCol);
        QCOMPARE(ed->selectedTee(), 2);
        TestSupport::saveShot(w, QStringLiteral("coursegrid"));
        ed->duplBtn()->menu()->actions().at(0)->trigger();   // "1 - Forward" into "3 - Standard"
        QCOMPARE(ed->parFld(1)->text(), QString("4"));
        QSqlRecord row = courseRow(1);
        QCOMPARE(row.value("TeePars3").toString(), kTees.at(0).pars);
        QCOMPARE(row.value("TeeRanks3").toString(), kTees.at(0).ranks);
        QCOMPARE(row.value("TeeRating3").toString(), kTees.at(2).rating);   // only the holes are copied
        QCOMPARE(row.value("TeeColor3").toString(), kTees.at(2).color.name());
        QCOMPARE(row.value("Name").toString(), QString("Merrowind Links GC"));

        clickCell(3, teePosListBox::TeeCol);
        prompts.pushButton(0);
        QTest::mouseClick(ed->clearBtn(), Qt::LeftButton);
        QCOMPARE(prompts.seen().size(), 1);
        QVERIFY(!list()->isTicked(3));
        row = courseRow(1);
        QCOMPARE(row.value("TeePars4").toString(), QString());
        QCOMPARE(row.value("TeeRanks4").toString(), QString());
        QCOMPARE(row.value("TeeSlope4").toInt(), 0);
        QCOMPARE(row.value("TeePars5").toString(), kTees.at(4).pars);
        press(w->saveBtn);   // the host still offers Update; it passes the save rules
        QVERIFY(!w->dataDirty);
        QCOMPARE(prompts.unexpected(), 0);
    }

    void tabReachesTheUserRatingLast()
    {
        openCourseWithId(1);
        clickCell(0, teePosListBox::TeeCol);
        QVERIFY(ed->parFld(0)->isVisible());
        ed->notesFld()->setFocus(Qt::TabFocusReason);
        const QList<QWidget *> order{ed->goToWebBtn(), list(), ed->duplBtn(), ed->clearBtn(), ed->ratingPop()};
        for (QWidget *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QCOMPARE(ed->notesFld()->toPlainText(), QString("Narrow fairway on the back nine"));   // no tab typed
        QVERIFY(!w->saveBtn->isVisible() && !w->dataDirty);   // Tab moves on and changes nothing
    }

    void exportAndImportTheCourse()
    {
        TestSupport::Prompts prompts;
        openCourseWithId(1);
        const QString path = files.filePath("merrowind.xml");
        prompts.pushPath(path);
        prompts.pushAccept();
        w->menuItem("FileExportCourse")->trigger();
        QCOMPARE(prompts.seen().size(), 2);
        QVERIFY(prompts.seen().at(0).directory.endsWith("/Merrowind Links GC.xml"));
        QCOMPARE(prompts.seen().at(1).message, QString("The Course File was successfully exported."));
        QVERIFY(QFile::exists(path));

        prompts.clear();
        prompts.pushPath(path);
        w->menuItem("FileImportCourse")->trigger();
        QCOMPARE(prompts.unexpected(), 0);
        QCOMPARE(courseIds(), (QList<qint64>{1, 2}));
        QCOMPARE(w->courseList->rowCount(), 2);
        const QSqlRecord a = courseRow(1), b = courseRow(2);
        for (int c = 1; c < a.count(); ++c)
            QCOMPARE(b.value(c).toString(), a.value(c).toString());
    }

    void courseComparisonWithRounds()
    {
        // Two league days at course 1, one at the imported copy.
        execSql(VextData(), "INSERT INTO Events (recID, EventName, CourseID, isFinal) VALUES (1, 'Week 1', '1', 1)");
        execSql(VextData(), "INSERT INTO Events (recID, EventName, CourseID, isFinal) VALUES (2, 'Week 2', '1', 1)");
        execSql(VextData(), "INSERT INTO Events (recID, EventName, CourseID, isFinal) VALUES (3, 'Week 3', '2', 1)");
        const QList<QPair<int, int>> rounds{{1, 80}, {1, 85}, {2, 85}, {2, 92}};
        for (const auto &r : rounds)
            execSql(VextData(), "INSERT INTO PersScores (GolferID, plCourseID, EvID, GrossScores) VALUES (1, 1, ?, ?)",
                 {r.first, card(r.second)});
        execSql(VextData(), "INSERT INTO PersScores (GolferID, plCourseID, EvID, GrossScores) VALUES (1, 2, 3, ?)",
             {card(101)});

        TestSupport::Prompts prompts;
        QPointer<mainScrn> main = w;
        press(w->myActivitiesCtr->activityBtnAt(4));   // "Report By Course"
        QTRY_VERIFY(main.isNull());
        w = nullptr;
        ed = nullptr;
        CourseCompareScrn *cmp = nullptr;
        for (QWidget *tl : QApplication::topLevelWidgets())
            if (auto *c = qobject_cast<CourseCompareScrn *>(tl); c && c->isVisible())
                cmp = c;
        QVERIFY(cmp);
        QVERIFY(QTest::qWaitForWindowExposed(cmp));
        printingLB *lb = cmp->coursesLB();
        QCOMPARE(lb->rowCount(), 2);
        const QString par = QString::number(parTotal(kTees.at(0).pars));   // tee 3 now holds tee 1's holes
        int row1 = lb->rowTag(0).toLongLong() == 1 ? 0 : 1;
        QCOMPARE(lb->rowData(row1), (QStringList{"Merrowind Links GC", "2", par, "80", "92", "85.5", "8"}));
        QCOMPARE(lb->rowData(1 - row1), (QStringList{"Merrowind Links GC", "1", par, "101", "101", "101.0", "8"}));

        clickRow(lb, row1);
        QCOMPARE(cmp->drawScores.at(20), 1);
        QCOMPARE(cmp->drawScores.at(25), 2);
        QCOMPARE(cmp->drawScores.at(32), 1);
        const QImage graph = cmp->graphCnv()->grab().toImage();
        QCOMPARE(graph.pixelColor(251, 115), QColor(0, 0, 0xFF));   // two rounds of 85
        QCOMPARE(graph.pixelColor(251, 100), QColor(0xDD, 0xDD, 0xDD));
        TestSupport::saveShot(cmp, QStringLiteral("coursecompare"));

        // The list exported as text and as a web page.
        const QString oldLoc = Globals2::gPrefs->prHTMLLoc;
        Globals2::gPrefs->prHTMLLoc = QDir::toNativeSeparators(files.path());
        cmp->chooseListAction(1);
        QFile txt(files.filePath("Course_Compare.txt"));
        QVERIFY(txt.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(txt.readAll()).contains("Merrowind Links GC\t2\t" + par + "\t80\t92\t85.5\t8"));
        cmp->chooseListAction(2);
        QFile html(files.filePath("Course_Compare.html"));
        QVERIFY(html.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(html.readAll()).contains("Merrowind Links GC"));
        Globals2::gPrefs->prHTMLLoc = oldLoc;
        QCOMPARE(prompts.unexpected(), 0);

        // Printed, into a PDF chosen in the print dialog.
        const QString pdf = files.filePath("compare.pdf");
        Modal::setHandler([pdf](const Modal::Request &r) {
            Modal::Answer a;
            a.accepted = true;
            a.button = 0;
            if (r.kind == Modal::Kind::Print) {
                r.printer->setOutputFormat(QPrinter::PdfFormat);
                r.printer->setOutputFileName(pdf);
            }
            return a;
        });
        cmp->chooseListAction(0);
        TestSupport::installDefaultHandler();
        QFile printed(pdf);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.read(5) == "%PDF-");
        if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            const QString text = TestSupport::pdfText(pdf, false, 20000);
            QVERIFY(!text.isNull());   // pdftotext finished
            QVERIFY2(text.contains("Merrowind Links GC"), qPrintable(text));
            QVERIFY(text.contains("85.5"));
        }

        // Closing the report brings the main window back with both courses.
        cmp->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainScrn *again = mainScrn::existing();
        QVERIFY(again && again->isVisible());
        QTRY_COMPARE(again->courseList->rowCount(), 2);
    }
};

TOLVANE_TEST_MAIN(TestOrganiserRoad)
#include "tst_organiserroad.moc"
