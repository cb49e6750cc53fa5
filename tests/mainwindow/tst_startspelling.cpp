// The spelling dictionary at the program's start: the main window becomes ready without reading
// it, and the course notes field reads it at its first use and underlines an unknown word.
// (One program of its own: the dictionary is read once per run.)
#include "courses/courseinfoctr.h"
#include "mainwindow/mainscrn.h"
#include "store/dbctrl.h"
#include "testlib/dbfixture.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"
#include "ui/printinglb.h"
#include "ui/spellhighlighter.h"

#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

class TestStartSpelling : public QObject
{
    Q_OBJECT
private slots:
    void dictionaryWaitsForTheNotesField()
    {
        QVERIFY(TestSupport::freshDatabases(QStringLiteral("Club_2026")));
        const QString pars = QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4");
        const QString ranks = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");
        TestSupport::execSql(DBCtrl::CourseData(),
                             "INSERT INTO Courses (CourseID, Name, TeeColor1, TeePars1, TeeRanks1, TeeRating1, "
                             "TeeSlope1, URating, CrsNotes) VALUES (1, 'Pine Hills', '#FF0000', ?, ?, 70.5, 121, 5, "
                             "'Narrow fareway on the back nine')",
                             {pars, ranks});

        mainScrn *w = TestSupport::openMainWindow(TestSupport::MainPage::Golfers);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->courseList->rowCount(), 1);
        QVERIFY(!SpellChecker::isSharedLoaded());

        // The course's notes shown: the first use.
        TestSupport::clickTab(w->TabPanel1, 1);
        TestSupport::clickRow(w->courseList, 0);
        QTextEdit *notes = w->myCrsInfoCtr->notesFld();
        QTRY_COMPARE(notes->toPlainText(), QStringLiteral("Narrow fareway on the back nine"));
        QVERIFY(notes->isVisible());
        QVERIFY(SpellChecker::isSharedLoaded());
        if (!SpellChecker::shared()->isValid())
            QSKIP("no Hunspell dictionary installed");
        QList<int> underlinedAt;
        for (const QTextLayout::FormatRange &r : notes->document()->firstBlock().layout()->formats())
            if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                underlinedAt << r.start;
        QCOMPARE(underlinedAt, QList<int>{7});
        QVERIFY(!w->dataDirty);   // underlining is no edit
        w->dataDirty = false;
        TestSupport::closeEverything();
    }
};

TOLVANE_TEST_MAIN(TestStartSpelling)
#include "tst_startspelling.moc"
