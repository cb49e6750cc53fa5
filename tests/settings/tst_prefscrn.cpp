// The Preferences window driven through its widgets: loading, each field, the folder choosers,
// the value lists (add, edit in place, remove, empty), Save with the settings file written, a
// failed write, "Open..." and "Backup Now"; and both windows opened from the main window.

#include "golfers/persdatactr.h"
#include "mainwindow/mainscrn.h"
#include "settings/backupdlog.h"
#include "settings/backupjob.h"
#include "settings/prefscrn.h"
#include "settings/udffields.h"
#include "settings/udfvalues.h"
#include "app/globals2.h"
#include "store/prefs.h"
#include "testlib/dbfixture.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "testlib/windows.h"
#include "ui/newmrwbtn.h"
#include "ui/newplus_minusctr.h"
#include "testlib/unwritable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

using namespace TestSupport;

namespace {

// Returns the one shared settings object, so every test reads and writes the same Prefs; init puts
// known values back before each test through setSample.
Prefs &prefs() { return *Globals2::gPrefs; }

// Puts fixed values into the shared settings so each test starts from the same state; layout and
// loading expect exactly these strings, and the third name "hidden" lets fieldNames check that a
// name not shown is left as it was.
void setSample()
{
    prefs().prBackupLoc = QStringLiteral("/srv/backups");
    prefs().prHTMLLoc = QStringLiteral("/srv/web");
    prefs().UDFLabel = {QStringLiteral("Flight"), QStringLiteral("Cart"), QStringLiteral("hidden")};
    // Values are joined with "^": "Hawks^Owls^^Eagles" splits into four values, the third empty,
    // which loading expects as its own empty row; the empty text gives the second list zero rows.
    prefs().UDFVals = {QStringLiteral("Hawks^Owls^^Eagles"), QString(), QStringLiteral("Yes^No")};
    // Within the 1 to 10 range that minimumScores accepts, so layout expects the pop-up to show
    // "7".
    prefs().prMinScores = 7;
    prefs().prShowNotice = false;
    // Starts clean so choosingFolders can check that a chosen folder does not mark the settings
    // changed, and failedWriteStaysDirty can check that a failed Save does.
    prefs().prefsDirty = false;
}

// Takes the centre of the row's visual rectangle, which is in viewport coordinates; the mouse
// calls below therefore send their events to the viewport and not to the list widget.
QPoint rowCenter(UDFValList *list, int row)
{
    return list->visualItemRect(list->topLevelItem(row)).center();
}

void selectRow(UDFValList *list, int row)
{
    // A single click on the row selects it; the minus strips act on this selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCenter(list, row));
}

// Types into the open editor of the list and ends the edit with Return.
void typeValue(UDFValList *list, const QString &text)
{
    // The line edit of the row being edited, or null when no edit is open; typing needs an open
    // editor, so the check comes first.
    QLineEdit *editor = list->openEditor();
    QVERIFY(editor);
    // Selecting first makes the typed text replace the row's value, so "Owls" becomes "Night Owls"
    // and not "OwlsNight Owls".
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor closes after Return has been handled, so the check polls until no editor is left;
    // only then is the value in the list.
    QTRY_VERIFY(!list->openEditor());
}

// Types text that may hold letters outside ASCII, one key event per character.
void typeText(QWidget *field, const QString &text)
{
    // Only key presses are sent, with key code 0 and the character as the event text, so the field
    // takes each character from the text just as it would from the keyboard.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
}

} // namespace

// Drives the Preferences window through its widgets against the shared settings; opened_ records
// the URLs the window asks to open, so "Open..." can be checked without launching anything.
class TestPrefScrn : public QObject
{
    Q_OBJECT

    QTemporaryDir folders_;
    // Filled by openUrl and cleared by the test that reads it, since it lives across tests.
    QList<QUrl> opened_;

public slots:
    // Public slot because QDesktopServices calls it by the name given in initTestCase.
    void openUrl(const QUrl &url) { opened_ << url; }

private slots:
    void initTestCase()
    {
        // Every later test works on these databases, so the whole run stops if they cannot be
        // made.
        QVERIFY(freshDatabases(QStringLiteral("Club_2026")));
        // From here on any "file" URL the window opens comes to openUrl instead of the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    }

    // Removes the handler before this object goes away, so no later call reaches it.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void init()
    {
        setSample();
        // Made again before each test because noDataFolder moves it away, and the layout, loading
        // and backup tests expect it to exist.
        QVERIFY(QDir().mkpath(BackupJob::dataFolderPath()));
    }

    // One row per control: its object name, its geometry in window coordinates and the text it
    // shows; the lists and the plus-minus strips show no text and so expect "".
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label1") << "Label1" << QRect(40, 20, 224, 20) << "Location of Data Backup";
        QTest::newRow("backupBtn") << "backupBtn" << QRect(364, 20, 120, 22) << "Backup Now";
        QTest::newRow("dataBackupFld") << "dataBackupFld" << QRect(40, 46, 445, 22) << "/srv/backups";
        QTest::newRow("chgBackupBtn") << "chgBackupBtn" << QRect(494, 46, 60, 22) << "Change";
        QTest::newRow("Label2") << "Label2" << QRect(40, 86, 445, 20)
                                << "Location where HTML files and exported course files will be placed";
        QTest::newRow("htmlLocFld") << "htmlLocFld" << QRect(40, 112, 445, 22) << "/srv/web";
        QTest::newRow("chgHTMLBtn") << "chgHTMLBtn" << QRect(494, 112, 60, 22) << "Change";
        QTest::newRow("minScoresPop") << "minScoresPop" << QRect(40, 156, 60, 20) << "7";
        QTest::newRow("Label7") << "Label7" << QRect(107, 157, 249, 20) << "Minimum # of scores for calc handicap";
        QTest::newRow("Label8") << "Label8" << QRect(359, 158, 179, 20) << "USGA recommends 5";
        QTest::newRow("showNoticeBtn") << "showNoticeBtn" << QRect(40, 191, 307, 20)
                                       << "Show notice when data is successfully saved";
        QTest::newRow("Label3") << "Label3" << QRect(141, 219, 318, 20) << "-- USER DEFINED DATA --";
        QTest::newRow("Label4") << "Label4" << QRect(40, 254, 100, 20) << "#1 - Team";
        QTest::newRow("Label5") << "Label5" << QRect(220, 254, 31, 20) << "#2 -";
        QTest::newRow("UDFLblFld(0)") << "UDFLblFld(0)" << QRect(252, 253, 120, 22) << "Flight";
        QTest::newRow("Label6") << "Label6" << QRect(400, 253, 31, 20) << "#3 -";
        QTest::newRow("UDFLblFld(1)") << "UDFLblFld(1)" << QRect(432, 253, 120, 22) << "Cart";
        QTest::newRow("UDFValList(0)") << "UDFValList(0)" << QRect(40, 287, 160, 160) << "";
        QTest::newRow("UDFValList(1)") << "UDFValList(1)" << QRect(220, 287, 160, 160) << "";
        QTest::newRow("UDFValList(2)") << "UDFValList(2)" << QRect(400, 287, 160, 160) << "";
        QTest::newRow("ListPlusMInus1") << "ListPlusMInus1" << QRect(40, 452, 44, 22) << "";
        QTest::newRow("ListPlusMInus2") << "ListPlusMInus2" << QRect(220, 452, 44, 22) << "";
        QTest::newRow("ListPlusMInus3") << "ListPlusMInus3" << QRect(400, 452, 44, 22) << "";
        QTest::newRow("Label9") << "Label9" << QRect(40, 486, 200, 20) << "Location of Data Files";
        QTest::newRow("dataFolPath") << "dataFolPath" << QRect(40, 508, 442, 20)
                                     << QDir::toNativeSeparators(BackupJob::dataFolderPath());
        QTest::newRow("openDataBtn") << "openDataBtn" << QRect(497, 508, 60, 22) << "Open...";
        QTest::newRow("warningLbl") << "warningLbl" << QRect(40, 528, 445, 38)
                                    << "Removing files from this location will make those files unavailable to the app";
        QTest::newRow("saveBtn") << "saveBtn" << QRect(426, 566, 128, 30) << "Save";
    }
    // Finds each control by object name, checks its place, then reads its text in a way that fits
    // its type; the window's size, title and lack of a close button are checked in every row.
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        PrefScrn w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(w.size(), QSize(580, 616));
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QWidget *c = w.findChild<QWidget *>(name);
        QVERIFY2(c, qPrintable(name));
        QCOMPARE(c->geometry(), geometry);
        QString shown;
        // A control that matches none of these types leaves shown empty, which is what the rows
        // for the lists and strips expect.
        if (auto *l = qobject_cast<QLabel *>(c))
            shown = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(c))
            shown = b->text();
        else if (auto *f = qobject_cast<QLineEdit *>(c))
            shown = f->text();
        else if (auto *p = qobject_cast<QComboBox *>(c))
            shown = p->currentText();
        else if (auto *m = qobject_cast<newMRWBtn *>(c))
            shown = m->myCaption;
        QCOMPARE(shown, text);
    }

    // Every control shows its setting; the lists keep empty values in their places.
    void loading()
    {
        PrefScrn w;
        QVERIFY(w.dataBackupFld()->isReadOnly() && w.htmlLocFld()->isReadOnly());
        QVERIFY(!w.showNoticeBtn()->isChecked());
        // The empty third value stays between "Owls" and "Eagles" and is not dropped.
        QCOMPARE(w.udfValList(0)->values(), (QStringList{"Hawks", "Owls", "", "Eagles"}));
        QCOMPARE(w.udfValList(1)->rowCount(), 0);
        QCOMPARE(w.udfValList(2)->values(), (QStringList{"Yes", "No"}));
        QCOMPARE(w.udfValList(0)->headerItem()->text(0), QStringLiteral("List Values"));
        // -1 while no row has been opened for editing; after a double-click on row 1,
        // editingTheLists sees 1.
        QCOMPARE(w.udfValList(0)->listIndex(), -1);
        QVERIFY(w.openDataBtn()->isEnabled());
        // dataF holds the data folder's path once it has been found; noDataFolder sees it empty
        // when the folder is missing.
        QCOMPARE(w.dataF, BackupJob::dataFolderPath());
    }

    // A stored value outside 1 to 10, including the 0 of a value never set, shows as "5"; for
    // example 57 shows "5", and the opening writes that 5 back into the settings, as minimumScores
    // checks.
    void minimumScores_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("never set") << qint64(0) << "5";
        QTest::newRow("1") << qint64(1) << "1";
        QTest::newRow("10") << qint64(10) << "10";
        QTest::newRow("out of range") << qint64(57) << "5";
    }
    void minimumScores()
    {
        QFETCH(qint64, stored);
        QFETCH(QString, shown);
        prefs().prMinScores = stored;
        PrefScrn w;
        QCOMPARE(w.minScoresPop()->currentText(), shown);
        // The shown value is written back at opening, so 0 and 57 both become 5 in the settings.
        QCOMPARE(prefs().prMinScores, shown.toLongLong());
        // A choice reaches the settings at once, before Save.
        w.minScoresPop()->setCurrentIndex(2);
        // Index 2 gives 3, so the entries start at 1; saveWritesTheFile's index 3 likewise gives
        // 4.
        QCOMPARE(prefs().prMinScores, qint64(3));
    }

    void noDataFolder()
    {
        const QString data = BackupJob::dataFolderPath();
        const QString away = data + QStringLiteral(".away");
        // Moved rather than deleted so the databases in it come back whole at the end.
        QVERIFY(QDir().rename(data, away));
        PrefScrn w;
        QCOMPARE(w.dataFolPath()->text(), QStringLiteral("Error finding the data folder."));
        QVERIFY(!w.openDataBtn()->isEnabled());
        // With no folder the window keeps no path, and the Open button stays disabled.
        QVERIFY(w.dataF.isEmpty());
        QVERIFY(QDir().rename(away, data));
    }

    void openDataFolder()
    {
        // Cleared first because other tests may have opened something already.
        opened_.clear();
        PrefScrn w;
        w.show();
        QTest::mouseClick(w.openDataBtn(), Qt::LeftButton);
        // The click reaches openUrl through the handler from initTestCase, so exactly one file URL
        // of the data folder is expected.
        QCOMPARE(opened_, QList<QUrl>{QUrl::fromLocalFile(BackupJob::dataFolderPath())});
    }

    // Cancel changes nothing; a chosen folder shows at once and is in the settings before Save;
    // a backup folder inside the data folder is refused.
    void choosingFolders()
    {
        // Answers queued on prompts are used in order by the next prompt the window raises, and
        // each prompt shown is kept in seen().
        Prompts prompts;
        PrefScrn w;
        w.show();
        prompts.pushCancel();
        QTest::mouseClick(w.chgBackupBtn(), Qt::LeftButton);
        QCOMPARE(prompts.seen().size(), 1);
        const Prompts::Seen chooser = prompts.seen().first();
        QCOMPARE(chooser.kind, Modal::Kind::ChooseFolder);
        QCOMPARE(chooser.title, QStringLiteral("Select Backup Location"));
        QCOMPARE(chooser.message, QStringLiteral("Select the folder where the backup data should be stored."));
        QCOMPARE(chooser.buttons, QStringList{"Select"});
        // The chooser starts at the home folder and not at the current backup location.
        QCOMPARE(chooser.directory, QDir::homePath());
        QCOMPARE(w.dataBackupFld()->text(), QStringLiteral("/srv/backups"));
        QCOMPARE(prefs().prBackupLoc, QStringLiteral("/srv/backups"));

        prompts.pushPath(folders_.path());
        QTest::mouseClick(w.chgBackupBtn(), Qt::LeftButton);
        // The chosen path is shown with native separators, and the settings hold the same string.
        QCOMPARE(w.dataBackupFld()->text(), QDir::toNativeSeparators(folders_.path()));
        QCOMPARE(prefs().prBackupLoc, QDir::toNativeSeparators(folders_.path()));

        // Cleared so messages().last() and seen().last() come from this attempt only.
        prompts.clear();
        prompts.pushPath(BackupJob::dataFolderPath() + QStringLiteral("/DBFiles"));
        QTest::mouseClick(w.chgBackupBtn(), Qt::LeftButton);
        QCOMPARE(prompts.messages().last(), QStringLiteral("A backup cannot be kept inside the data folder."));
        QVERIFY(prompts.seen().last().isStop);
        // The refused choice leaves both the settings and the field at the previous folder.
        QCOMPARE(prefs().prBackupLoc, QDir::toNativeSeparators(folders_.path()));
        QCOMPARE(w.dataBackupFld()->text(), QDir::toNativeSeparators(folders_.path()));

        prompts.clear();
        prompts.pushPath(folders_.path() + QStringLiteral("/web"));
        QTest::mouseClick(w.chgHTMLBtn(), Qt::LeftButton);
        QCOMPARE(prompts.seen().first().title, QStringLiteral("Select Web File Location"));
        QCOMPARE(prompts.seen().first().message,
                 QStringLiteral("Select the folder where the web files (HTML) generated by Vext should be stored."));
        QCOMPARE(prefs().prHTMLLoc, QDir::toNativeSeparators(folders_.path() + QStringLiteral("/web")));
        QCOMPARE(w.htmlLocFld()->text(), prefs().prHTMLLoc);
        // Choosing folders puts them into the settings without marking the settings changed.
        QVERIFY(!prefs().prefsDirty);
    }

    // Plus adds an empty row and opens its editor; a double-click edits a row in place; minus
    // removes the selected row and only beeps without one; each strip serves its own list.
    void editingTheLists()
    {
        Prompts prompts;
        PrefScrn w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        UDFValList *teams = w.udfValList(0);
        UDFValList *second = w.udfValList(1);

        // Strip i serves list i: plus on strip 1 adds an empty row to the second list and opens
        // its editor.
        press(w.listPlusMinus(1)->plusCnv());
        QCOMPARE(second->values(), QStringList{""});
        QVERIFY(second->openEditor());
        typeValue(second, QStringLiteral("Blue tees"));
        press(w.listPlusMinus(1)->plusCnv());
        press(w.listPlusMinus(1)->plusCnv());   // two more, left empty
        QCOMPARE(second->values(), (QStringList{"Blue tees", "", ""}));
        // The other lists are untouched: four team values and two in the third list.
        QCOMPARE(teams->rowCount(), 4);
        QCOMPARE(w.udfValList(2)->rowCount(), 2);

        // Edit in place: the double-clicked row.
        QTest::mouseClick(teams->viewport(), Qt::LeftButton, {}, rowCenter(teams, 1));
        // The click before it selects row 1; the double-click then opens the editor on that row,
        // which listIndex reports.
        QTest::mouseDClick(teams->viewport(), Qt::LeftButton, {}, rowCenter(teams, 1));
        QCOMPARE(teams->listIndex(), 1);
        typeValue(teams, QStringLiteral("Night Owls"));
        QCOMPARE(teams->values(), (QStringList{"Hawks", "Night Owls", "", "Eagles"}));

        // Minus without a selection: nothing goes.
        press(w.listPlusMinus(1)->minusCnv());
        // The second list has no selected row, so its three rows stay.
        QCOMPARE(second->rowCount(), 3);
        // A selection in the first list does not count for strip 3, which acts only on the third
        // list's selection.
        selectRow(teams, 0);
        press(w.listPlusMinus(2)->minusCnv());   // strip 3 with nothing selected in list 3
        QCOMPARE(teams->rowCount(), 4);
        // Strip 0 removes the selected row 0, "Hawks".
        press(w.listPlusMinus(0)->minusCnv());
        QCOMPARE(teams->values(), (QStringList{"Night Owls", "", "Eagles"}));

        // Two equal values are both kept.
        press(w.listPlusMinus(0)->plusCnv());
        // Plus leaves the new last row open for editing, so the text goes into it.
        typeValue(teams, QStringLiteral("Eagles"));
        QCOMPARE(teams->values(), (QStringList{"Night Owls", "", "Eagles", "Eagles"}));
        // Even a minus with nothing selected raised no prompt; it only beeps.
        QVERIFY(prompts.seen().isEmpty());
    }

    // "^" and TAB would split a value when it is stored: they are refused, with a notice.
    void separatorsAreRefused()
    {
        Prompts prompts;
        PrefScrn w;
        w.show();
        UDFValList *list = w.udfValList(2);
        press(w.listPlusMinus(2)->plusCnv());
        QLineEdit *editor = list->openEditor();
        QVERIFY(editor);
        // The "^" is dropped as it is typed, leaving "AB".
        QTest::keyClicks(editor, QStringLiteral("A^B"));
        QCOMPARE(editor->text(), QStringLiteral("AB"));
        // The notice comes after the key has been handled, so the check polls for it.
        QTRY_COMPARE(prompts.messages(), QStringList{UDFValues::refusedValueMessage()});
        QCOMPARE(prompts.seen().first().explanation, UDFValues::refusedValueExplanation());
        // insert bypasses key events, as a paste would, and the TAB and the "C" after it are still
        // refused.
        editor->insert(QStringLiteral("\tC"));   // a paste with a TAB in it
        QCOMPARE(editor->text(), QStringLiteral("AB"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Return stores "AB" as a new value after "Yes" and "No".
        QTRY_COMPARE(list->values(), (QStringList{"Yes", "No", "AB"}));
    }

    // A burst of refused keys raises one notice, not one for each key; a key refused after the
    // notice has closed raises the next one.
    void oneNoticeForABurst_data()
    {
        QTest::addColumn<bool>("nameField");
        QTest::addColumn<QString>("refusedKey");
        QTest::addColumn<QString>("message");
        QTest::newRow("full name field") << true << QStringLiteral("é") << UDFValues::longNameMessage();
        QTest::newRow("value separator") << false << QStringLiteral("^") << UDFValues::refusedValueMessage();
    }

    void oneNoticeForABurst()
    {
        QFETCH(bool, nameField);
        QFETCH(QString, refusedKey);
        QFETCH(QString, message);
        Prompts prompts;
        PrefScrn w;
        w.show();
        QLineEdit *field = nullptr;
        if (nameField) {
            field = w.udfLblFld(1);
            // 255 single-byte letters fill the name to its limit, so any further letter is
            // refused.
            field->setText(QString(255, u'a'));
            field->setFocus();
        } else {
            // The new row's editor is the field that receives the refused keys.
            press(w.listPlusMinus(0)->plusCnv());
            field = w.udfValList(0)->openEditor();
        }
        QVERIFY(field);
        const QString before = field->text();
        // Five refused characters in a row, none of which changes the text.
        typeText(field, refusedKey.repeated(5));
        QCOMPARE(field->text(), before);
        QTRY_COMPARE(prompts.messages(), QStringList{message});
        QTest::qWait(50);   // nothing else was waiting
        QCOMPARE(prompts.messages().size(), 1);

        // By now the first notice has been answered, so one more refused key raises a second
        // notice.
        typeText(field, refusedKey);
        QTRY_COMPARE(prompts.messages(), (QStringList{message, message}));
    }

    // A name takes at most 255 bytes; an emptied name is saved empty.
    void fieldNames()
    {
        Prompts prompts;
        PrefScrn w;
        w.show();
        UDFLblFld *name = w.udfLblFld(0);
        // 250 single-byte letters leave 5 bytes free; each "é" takes two, so the first two fit at
        // 252 and 254 and the third, which would make 256, is refused.
        name->setText(QString(250, u'a'));
        name->setFocus();
        // Moves the cursor to the end without selecting, so the typed letters are appended.
        name->end(false);
        typeText(name, QStringLiteral("ééé"));
        QCOMPARE(name->text(), QString(250, u'a') + QStringLiteral("éé"));
        QTRY_COMPARE(prompts.messages(), QStringList{UDFValues::longNameMessage()});
        w.udfLblFld(1)->clear();
        press(w.saveBtn());
        QCOMPARE(prefs().UDFLabel[0], QString(250, u'a') + QStringLiteral("éé"));
        QCOMPARE(prefs().UDFLabel[1], QString());
        // A Prefs built fresh reads the file, so this checks what Save wrote and not just the
        // shared object.
        Prefs reread;
        QCOMPARE(reread.UDFLabel[0], prefs().UDFLabel[0]);
        QCOMPARE(reread.UDFLabel[1], QString());
        QCOMPARE(reread.UDFLabel[2], QStringLiteral("hidden"));   // not shown, not changed
    }

    // Save copies every control into the settings and writes the whole file; an emptied list is
    // stored as the empty text, and the next opening shows it empty.
    void saveWritesTheFile()
    {
        Prompts prompts;
        // Removed so that the comparison below shows Save wrote the whole file and not just the
        // changes.
        QFile::remove(Prefs::prefsFilePath());
        bool driven = false;
        // Runs when the window is shown modally, and drives it from inside ShowModal.
        prompts.pushDialog([&](QDialog *d) {
            driven = true;
            auto *w = qobject_cast<PrefScrn *>(d);
            QVERIFY(w);
            w->showNoticeBtn()->click();
            w->minScoresPop()->setCurrentIndex(3);
            UDFValList *third = w->udfValList(2);
            // Rows are removed from the last to the first so the indices of the rows still to be
            // removed stay valid.
            for (int row = third->rowCount() - 1; row >= 0; --row) {
                selectRow(third, row);
                press(w->listPlusMinus(2)->minusCnv());
            }
            QCOMPARE(third->rowCount(), 0);
            // A value still being typed when Save is pressed is saved with the rest.
            press(w->listPlusMinus(1)->plusCnv());
            // No Return: the value is still in its editor when Save is pressed.
            QTest::keyClicks(w->udfValList(1)->openEditor(), QStringLiteral("Walking"));
            w->udfLblFld(1)->setText(QStringLiteral("Transport"));
            press(w->saveBtn());
            QVERIFY(!w->isVisible());
        });
        QPointer<PrefScrn> w = PrefScrn::instance();
        // While the window exists, instance returns the same one.
        QCOMPARE(PrefScrn::instance(), w.data());
        w->ShowModal();
        QVERIFY(driven);
        QTRY_VERIFY(w.isNull());
        for (const Prompts::Seen &seen : prompts.seen())
            QCOMPARE(seen.kind, Modal::Kind::Dialog);   // no notice on the way

        QVERIFY(!prefs().prefsDirty);
        QVERIFY(prefs().prShowNotice);
        QCOMPARE(prefs().prMinScores, qint64(4));
        // The first list, which was not touched, goes back to exactly the text it came from, empty
        // value included.
        QCOMPARE(prefs().UDFVals[0], QStringLiteral("Hawks^Owls^^Eagles"));
        QCOMPARE(prefs().UDFVals[1], QStringLiteral("Walking"));
        QCOMPARE(prefs().UDFVals[2], QString());
        QCOMPARE(prefs().UDFLabel[1], QStringLiteral("Transport"));
        Prefs reread;
        // The file holds byte for byte what the shared settings hold.
        QCOMPARE(reread.toBytes(), prefs().toBytes());

        PrefScrn again;
        // The next opening shows the emptied third list with no rows.
        QCOMPARE(again.udfValList(2)->rowCount(), 0);
        QCOMPARE(again.udfValList(1)->values(), QStringList{"Walking"});
    }

    // The settings folder cannot be written: the notice, the window closes, the new values stay
    // in effect and stay marked changed, so the quit writes them.
    void failedWriteStaysDirty()
    {
        Prompts prompts;
        // Read before the change so the file can be shown unchanged after the failed write.
        Prefs before;   // what the file holds now
        PrefScrn w;
        w.show();
        w.udfLblFld(0)->setText(QStringLiteral("Flight B"));
        {
            // The settings file's folder is unwritable only inside this block; it is writable
            // again before the checks below.
            Unwritable locked(QFileInfo(Prefs::prefsFilePath()).absolutePath());
            if (!locked.ok())
                QSKIP("No way to make a folder unwritable on this machine");
            press(w.saveBtn());
        }
        QVERIFY(!w.isVisible());
        QCOMPARE(prompts.messages(), QStringList{"There was an error writing the preferences."});
        QCOMPARE(prompts.seen().first().explanation, QStringLiteral("Changes were not saved."));
        QCOMPARE(prefs().UDFLabel[0], QStringLiteral("Flight B"));
        QVERIFY(prefs().prefsDirty);
        // The file still holds what it held before Save.
        QCOMPARE(Prefs().toBytes(), before.toBytes());
        // The quit writes the settings, which clears the changed mark and puts the new name into
        // the file.
        App::instance()->Event_Close();   // the quit writes what Save could not
        QVERIFY(!prefs().prefsDirty);
        QCOMPARE(Prefs().UDFLabel[0], QStringLiteral("Flight B"));
    }

    // Neither Return nor Escape closes the window, nor does the window system.
    void onlySaveCloses()
    {
        PrefScrn w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QTest::keyClick(w.udfLblFld(0), Qt::Key_Return);
        QVERIFY(w.isVisible());
        // close returns false when the window refuses to close.
        QVERIFY(!w.close());   // as the window system would ask
        QVERIFY(w.isVisible());
    }

    // "Backup Now" backs up into a folder chosen just before, without Save; the backup window
    // stays open on its own when Preferences closes.
    void backupNow()
    {
        Prompts prompts;
        // Made on the heap because the test deletes it while the backup window must stay open.
        auto *w = new PrefScrn;
        w->show();
        const QString target = folders_.path() + QStringLiteral("/now");
        QVERIFY(QDir().mkpath(target));
        prompts.pushPath(target);
        // The chosen folder goes into the settings without Save, and the backup uses it.
        QTest::mouseClick(w->chgBackupBtn(), Qt::LeftButton);
        QTest::mouseClick(w->backupBtn(), Qt::LeftButton);
        QPointer<backUpDlog> dlg = backUpDlog::instance();
        QVERIFY(dlg && dlg->isVisible());
        QCOMPARE(dlg->parentWidget(), w);
        // A second click finds the open backup window and creates no new one.
        QTest::mouseClick(w->backupBtn(), Qt::LeftButton);   // only brings it forward
        QCOMPARE(backUpDlog::instance(), dlg.data());
        press(w->saveBtn());
        delete w;
        // Once Preferences is deleted the backup window has no parent and is still shown.
        QVERIFY(dlg && dlg->isVisible() && !dlg->parentWidget());
        // The Close button appears when the backup has finished; the wait allows up to ten
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(dlg->CloseBtn()->isVisible(), 10000);
        // The backups go into a "Vext_Backups" folder below the chosen folder.
        QCOMPARE(dlg->job()->destFolder(), target + QStringLiteral("/Vext_Backups"));
        // One line per item backed up, in this order.
        QCOMPARE(dlg->job()->lines(), (QStringList{"Backup of DBFiles was successful",
                                                    "Backup of VextCourses.sqlite was successful"}));
        dlg->close();
        QTRY_VERIFY(dlg.isNull());
    }

    // Both windows from the main window: Preferences from the Edit menu (the golfer editor then
    // offers the new team), the backup from the File menu.
    void fromTheMainWindow()
    {
        Prompts prompts;
        // Set directly in the settings, so no chooser is needed before the backup.
        prefs().prBackupLoc = QDir::toNativeSeparators(folders_.path());
        mainScrn *main = openMainWindow();
        // When this variable names a folder, pictures of both windows are saved there; when it is
        // empty, none are taken.
        const QString shots = qEnvironmentVariable("TOLVANE_SHOTS");
        prompts.pushDialog([&](QDialog *d) {
            auto *w = qobject_cast<PrefScrn *>(d);
            QVERIFY(w);
            press(w->listPlusMinus(0)->plusCnv());
            typeValue(w->udfValList(0), QStringLiteral("Ravens"));
            if (!shots.isEmpty()) {
                QVERIFY(QTest::qWaitForWindowExposed(w));
                w->grab().save(shots + QStringLiteral("/prefscrn.png"));
                // The whole-screen picture is taken only when DISPLAY is set, and execute waits
                // for the command to end.
                if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
                    QTest::qWait(500);
                    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                                 shots + QStringLiteral("/prefscrn_screen.png")});
                }
            }
            press(w->saveBtn());
        });
        main->menuItem(QStringLiteral("EditPrefs"))->trigger();
        // The queued callback has run, so the window was opened and saved.
        QCOMPARE(prompts.pending(), 0);
        QComboBox *team = main->myPersDataCtr->UDefFld(0);
        // The new team is the last choice in the golfer editor's first field.
        QCOMPARE(team->itemText(team->count() - 1), QStringLiteral("Ravens"));
        // UDefLbl(1) shows the first name in the settings, UDFLabel[0], "Flight".
        QCOMPARE(main->myPersDataCtr->UDefLbl(1)->text(), QStringLiteral("Flight"));

        main->menuItem(QStringLiteral("FileBackupDataNow"))->trigger();
        QPointer<backUpDlog> dlg = backUpDlog::instance();
        QVERIFY(dlg->isVisible());
        if (!shots.isEmpty())
            dlg->grab().save(shots + QStringLiteral("/backupdlog_running.png"));
        QTRY_VERIFY_WITH_TIMEOUT(dlg->CloseBtn()->isVisible(), 10000);
        if (!shots.isEmpty()) {
            dlg->grab().save(shots + QStringLiteral("/backupdlog_results.png"));
            if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
                QTest::qWait(500);
                QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                             shots + QStringLiteral("/backupdlog_screen.png")});
            }
        }
        // The backup went to the folder set at the start of the test.
        QVERIFY(QFileInfo(folders_.path() + QStringLiteral("/Vext_Backups/DBFiles/Club_2026.sqlite")).isFile());
        dlg->close();
        QTRY_VERIFY(dlg.isNull());
        QCOMPARE(prompts.unexpected(), 0);
    }
};

TOLVANE_TEST_MAIN(TestPrefScrn)
#include "tst_prefscrn.moc"
