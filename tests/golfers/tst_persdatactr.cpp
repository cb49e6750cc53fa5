/*
 * Drives the golfer record form PersDataCtr against a fresh league. It covers the form's layout
 * and tab order, adding golfers with beginAddGolfer and rewriting them with updateGolfer, filling
 * the form from a PersData row with PlaceData, and clearing it. The form sends dataChged for user
 * edits but not for fills made in code, and returnPressed when Return should save. User-defined
 * fields come from the shared gPrefs labels and caret-separated value lists, so init resets them.
 * TestSupport::Prompts records the message boxes and dialogs shown and answers them with queued
 * buttons or handlers.
 */
#include "app/globals2.h"
#include "golfers/iphonefield.h"
#include "golfers/persdatactr.h"
#include "golfers/sethdcpscrn.h"
#include "testlib/leaguefixture.h"
#include "store/prefs.h"
#include "testlib/testenv.h"

#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>

using namespace GolferFixture;

namespace {

// Gives golfer id's PersData row already positioned on its record, ready for PlaceData. It gives
// nullopt when the query fails or no row matches, and the callers dereference it assuming the row
// exists.
std::optional<QSqlQuery> rowOf(qint64 id)
{
    QSqlQuery q(DBCtrl::VextData());
    q.prepare(QStringLiteral("SELECT * FROM PersData WHERE GolferID = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q;
}

// Focus is set first so the keys pass through the form's own key handling, as a user's would.
void type(QWidget *w, const QString &text)
{
    w->setFocus();
    QTest::keyClicks(w, text);
}

} // namespace

class TestPersDataCtr : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The team list holds the single item "Default", the second label reads "Undefined" and
        // the third value list is empty. Later tests rely on this reset.
        Globals2::gPrefs->UDFLabel = {QStringLiteral("Undefined"), QStringLiteral("Undefined"), QString()};
        Globals2::gPrefs->UDFVals = {QStringLiteral("Default"), QString(), QString()};
        QVERIFY(freshLeague());
    }
    void cleanupTestCase() { DBCtrl::closeAll(); }

    void startingState()
    {
        PersDataCtr ed;
        QCOMPARE(ed.size(), QSize(660, 580));
        QVERIFY(ed.GenderBtn(0)->isChecked());
        QVERIFY(!ed.GenderBtn(1)->isChecked());
        ed.show();
        // The two gender buttons act as one exclusive group: clicking one unchecks the other.
        ed.GenderBtn(1)->click();
        QVERIFY(!ed.GenderBtn(0)->isChecked());
        ed.GenderBtn(0)->click();
        QVERIFY(!ed.GenderBtn(1)->isChecked());
        for (int i = 0; i < 2; ++i) {
            QComboBox *tee = ed.teeSelection(i);
            QStringList items;
            for (int k = 0; k < tee->count(); ++k)
                items << tee->itemText(k);
            QCOMPARE(items, QStringList({"1 - Forward (red)", "2 - Senior  (gold/silver)", "3 - Standard (white)",
                                         "4 - Pro  (black)", "5 - Championship (blue)"}));
            QCOMPARE(tee->currentIndex(), 0);
            // Every item shows whole: in the closed popup and in the list that opens.
            QStyleOptionComboBox opt;
            opt.initFrom(tee);
            const int room = tee->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, tee).width();
            for (const QString &item : items) {
                QVERIFY2(tee->fontMetrics().horizontalAdvance(item) <= room, qPrintable(item));
                QVERIFY2(tee->view()->fontMetrics().horizontalAdvance(item) < tee->view()->minimumWidth(), qPrintable(item));
            }
            QCOMPARE(tee->geometry().size(), QSize(160, 20));
        }
        // The assign button starts hidden and, once shown, sits to the right of the index field.
        QVERIFY(ed.assignHdcpBtn()->isHidden());
        ed.setAssignBtn(true);
        QVERIFY(ed.assignHdcpBtn()->isVisible());
        QVERIFY(ed.assignHdcpBtn()->x() > ed.hdcpFld()->geometry().right());
        // The ID and index fields take no focus, so tabbing passes over them.
        QCOMPARE(ed.IDFld()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(ed.hdcpFld()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(ed.label("Label21")->text(), QString("** Optional **\nDefine in Preferences"));
        QCOMPARE(ed.findChild<QLineEdit *>("dataFld(4)")->geometry(), QRect(402, 116, 47, 22));
        QCOMPARE(ed.findChild<QLineEdit *>("dataFld(5)")->geometry(), QRect(510, 116, 60, 22));
        QCOMPARE(ed.findChild<QLineEdit *>("dataFld(3)")->property("Index").toInt(), 3);
        QCOMPARE(ed.label("Label12")->palette().color(QPalette::WindowText), QColor(65, 117, 189));
        // Default settings: team popup holds "Default", the other labels read "Undefined".
        QCOMPARE(ed.UDefFld(0)->count(), 1);
        QCOMPARE(ed.UDefFld(0)->itemText(0), QString("Default"));
        QCOMPARE(ed.UDefLbl(0)->text(), QString("Team"));
        QCOMPARE(ed.UDefLbl(1)->text(), QString("Undefined"));
        // When TOLVANE_SHOTS names a folder, a filled-in form is saved there as an image;
        // otherwise this step is skipped.
        if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS")) {
            ed.dataFld(0)->setText("Ann");
            ed.phoneFld(0)->setText("(555) 123-4567");
            ed.hdcpFld()->setText("12.3");
            ed.grab().save(qEnvironmentVariable("TOLVANE_SHOTS") + "/persdatactr.png");
        }
    }

    void tabOrder()
    {
        PersDataCtr ed;
        ed.setAssignBtn(false);
        // These are the Tab stops after the first-name field. The inner loop passes over widgets
        // without TabFocus, such as the ID and index fields.
        QStringList expected{"dataFld(1)", "dataFld(2)", "dataFld(3)", "dataFld(4)", "dataFld(5)", "dataFld(6)",
                             "phoneFld(0)", "phoneFld(1)", "birthdateFld", "ageFld", "teeSelection(0)",
                             "teeSelection(1)", "UDefFld(0)", "UDefFld(1)", "UDefFld(2)"};
        QWidget *w = ed.dataFld(0);
        for (const QString &name : expected) {
            w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            QCOMPARE(w->objectName(), name);
        }
    }

    void addNewGolfer_data()
    {
        QTest::addColumn<int>("genderBtn");
        QTest::addColumn<QString>("assigned");
        QTest::addColumn<double>("stored");
        // Without an assigned index a new golfer is stored with a default by gender, 36.4 for M
        // and 40.4 for F. An assigned text is stored as its number.
        QTest::newRow("M without index") << 0 << "" << 36.4;
        QTest::newRow("F without index") << 1 << "" << 40.4;
        QTest::newRow("assigned index") << 1 << "12.3" << 12.3;
    }
    void addNewGolfer()
    {
        QFETCH(int, genderBtn);
        QFETCH(QString, assigned);
        QFETCH(double, stored);
        // Ids 1 and 7 exist, so the new golfer must get 8, one above the highest, not the gap at
        // 2.
        League()
            .golfer({.id = 1, .first = "Old", .last = "Timer"})
            .golfer({.id = 7, .first = "Late", .last = "Comer"});
        PersDataCtr ed;
        ed.dataFld(0)->setText("Ann");
        ed.dataFld(1)->setText("O'Brien");
        ed.dataFld(6)->setText("ann@example.org");
        ed.phoneFld(0)->setText("555-1234");
        ed.GenderBtn(genderBtn)->setChecked(true);
        ed.teeSelection(0)->setCurrentIndex(2);
        ed.teeSelection(1)->setCurrentIndex(4);
        ed.hdcpFld()->setText(assigned);
        TestSupport::Prompts prompts;
        QVERIFY(ed.beginAddGolfer());
        QVERIFY(prompts.seen().isEmpty());
        QCOMPARE(golferCount(), 3);
        QCOMPARE(golferValue(8, "LName").toString(), QString("O'Brien"));
        QCOMPARE(golferValue(8, "HdcpIndex").toDouble(), stored);
        QCOMPARE(golferValue(8, "Gender").toString(), genderBtn == 0 ? QString("M") : QString("F"));
        QCOMPARE(golferValue(8, "TeePref1").toInt(), 2);
        QCOMPARE(golferValue(8, "TeePref2").toInt(), 4);
        QCOMPARE(golferValue(8, "Phone1").toString(), QString("555-1234"));
        // UDef1 takes the team popup's current item, "Default" from init, and an untouched birth
        // date is stored as empty text.
        QCOMPARE(golferValue(8, "UDef1").toString(), QString("Default"));
        QCOMPARE(golferValue(8, "Birthdate").toString(), QString());
        // The form is left as it was: still a new golfer.
        QVERIFY(ed.IDFld()->text().isEmpty());
        QCOMPARE(ed.dataFld(0)->text(), QString("Ann"));
    }

    void newIdentifiers()
    {
        PersDataCtr ed;
        ed.dataFld(0)->setText("Solo");
        QVERIFY(ed.beginAddGolfer());
        QCOMPARE(golferValue(1, "FName").toString(), QString("Solo"));
        QCOMPARE(golferValue(1, "LName").toString(), QString());   // a last name is not required

        // The highest golfer deleted while his rounds are still stored: his id is not given again.
        QVERIFY(addDifferential(1, "10.0"));
        QVERIFY(exec("DELETE FROM PersData WHERE GolferID = 1"));
        ed.dataFld(0)->setText("Next");
        QVERIFY(ed.beginAddGolfer());
        QCOMPARE(golferValue(2, "FName").toString(), QString("Next"));
    }

    void duplicateName()
    {
        League().golfer({.id = 1, .first = "Ann", .last = "O'Brien"});
        PersDataCtr ed;
        // The name check ignores case, so "ANN" matches the stored "Ann".
        ed.dataFld(0)->setText("ANN");
        ed.dataFld(1)->setText("O'Brien");
        TestSupport::Prompts prompts;
        // This answers the next question. Cancel stops the add and leaves the fields as typed.
        prompts.pushButton(0);   // "Cancel"
        QVERIFY(!ed.beginAddGolfer());
        QCOMPARE(golferCount(), 1);
        QCOMPARE(prompts.seen().size(), 1);
        const auto &q = prompts.seen().first();
        QCOMPARE(q.kind, Modal::Kind::Question);
        QCOMPARE(q.buttons, QStringList({"Cancel", "Continue to Save"}));
        QCOMPARE(q.message, QString("That name already exists in the database.\nIt is advised that you change "
                                    "this name before adding it."));
        QCOMPARE(q.explanation, QString("Click <Cancel> to go back and change the Name. "));
        QCOMPARE(ed.dataFld(0)->text(), QString("ANN"));

        // Continue to Save stores the duplicate under the next free id.
        prompts.pushButton(1);   // "Continue to Save"
        QVERIFY(ed.beginAddGolfer());
        QCOMPARE(golferCount(), 2);
        QCOMPARE(golferValue(2, "FName").toString(), QString("ANN"));
    }

    void refusedSaves_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        // An empty first name, and a caret, comma or Tab in either name, are refused with exactly
        // one message, whether adding or updating.
        const QString noName = "Please add the golfer's name";
        const QString badName = "A golfer's name may not contain \"^\", \",\" or a Tab.\nPlease change the name "
                                "before saving.";
        QTest::newRow("no first name") << "" << "Lee" << noName;
        QTest::newRow("caret") << "Ann^2" << "Lee" << badName;
        QTest::newRow("comma") << "Ann" << "Lee, Jr" << badName;
        QTest::newRow("tab") << "Ann" << "Lee\tX" << badName;
    }
    void refusedSaves()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, message);
        League().golfer({.id = 1, .first = "Bo", .last = "Ng", .index = 10.0});
        TestSupport::Prompts prompts;
        {
            PersDataCtr ed;
            ed.dataFld(0)->setText(first);
            ed.dataFld(1)->setText(last);
            QVERIFY(!ed.beginAddGolfer());
            QCOMPARE(golferCount(), 1);
            QCOMPARE(prompts.messages(), QStringList{message});
            QCOMPARE(ed.dataFld(1)->text(), last);
        }
        prompts.clear();
        {
            PersDataCtr ed;
            // PlaceData makes the form hold golfer 1, so updateGolfer targets that record. The
            // refused update leaves his stored names unchanged.
            ed.PlaceData(*rowOf(1));
            ed.dataFld(0)->setText(first);
            ed.dataFld(1)->setText(last);
            QVERIFY(!ed.updateGolfer());
            QCOMPARE(prompts.messages(), QStringList{message});
            QCOMPARE(golferValue(1, "FName").toString(), QString("Bo"));
            QCOMPARE(golferValue(1, "LName").toString(), QString("Ng"));
        }
    }

    void storedGolferIsNotAddedAgain()
    {
        League().golfer({.id = 1, .first = "Bo", .last = "Ng"});
        PersDataCtr ed;
        ed.PlaceData(*rowOf(1));
        TestSupport::Prompts prompts;
        // With an id in the form, beginAddGolfer refuses without any prompt and adds no row.
        QVERIFY(!ed.beginAddGolfer());
        QCOMPARE(golferCount(), 1);
        QVERIFY(prompts.seen().isEmpty());
    }

    void placeData_data()
    {
        QTest::addColumn<QVariant>("index");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("shownIndex");
        QTest::addColumn<int>("genderBtn");
        QTest::newRow("whole number, F") << QVariant(36.0) << "F" << "36.0" << 1;
        QTest::newRow("negative, M") << QVariant(-1.2) << "M" << "-1.2" << 0;
        // A NULL or empty stored index shows as "0.0", and any gender other than "F" checks the M
        // button.
        QTest::newRow("empty text, empty gender") << QVariant(QString()) << "" << "0.0" << 0;
        QTest::newRow("NULL, other gender") << QVariant() << "X" << "0.0" << 0;
    }
    void placeData()
    {
        QFETCH(QVariant, index);
        QFETCH(QString, gender);
        QFETCH(QString, shownIndex);
        QFETCH(int, genderBtn);
        League().golfer({.id = 4, .first = "Cy", .last = "Day", .index = index, .gender = gender});
        QVERIFY(exec("UPDATE PersData SET Phone2 = '(555) 123-4567', TeePref1 = 3, TeePref2 = 1, "
                     "Birthdate = '02/03/1970', Age = '55' WHERE GolferID = 4"));
        PersDataCtr ed;
        QSignalSpy changed(&ed, &PersDataCtr::dataChged);
        // Filling the form from a row sends no dataChged and leaves the form open to changes.
        ed.PlaceData(*rowOf(4));
        QVERIFY(changed.isEmpty());
        QVERIFY(!ed.prohibitChg());
        QCOMPARE(ed.IDFld()->text(), QString("4"));
        QCOMPARE(ed.hdcpFld()->text(), shownIndex);
        QVERIFY(ed.GenderBtn(genderBtn)->isChecked());
        QCOMPARE(ed.phoneFld(1)->text(), QString("(555) 123-4567"));
        QCOMPARE(ed.teeSelection(0)->currentIndex(), 3);
        QCOMPARE(ed.teeSelection(1)->currentIndex(), 1);
        QCOMPARE(ed.birthdateFld()->text(), QString("02/03/1970"));
        // The stored age is shown as it is, even where the birth date would give another age.
        QCOMPARE(ed.ageFld()->text(), QString("55"));   // not computed again

        // Saving writes "M" or "F" only.
        QVERIFY(ed.updateGolfer());
        QCOMPARE(golferValue(4, "Gender").toString(), genderBtn == 1 ? QString("F") : QString("M"));
        QCOMPARE(golferValue(4, "HdcpIndex").toDouble(), shownIndex.toDouble());
    }

    void placeNullChangesNothing()
    {
        PersDataCtr ed;
        ed.dataFld(0)->setText("kept");
        // Both a null pointer and an inactive query are ignored, so the typed text stays.
        ed.PlaceData(nullptr);
        ed.PlaceData(QSqlQuery());
        QCOMPARE(ed.dataFld(0)->text(), QString("kept"));
    }

    void updateRewritesTheRow()
    {
        // The team list now starts with "Eagles", and golfer 1's stored "Ravens" is not in it.
        Globals2::gPrefs->UDFVals[0] = "Eagles^Hawks";
        League()
            .golfer({.id = 1, .first = "Bo", .last = "Ng", .index = 20.0})
            .golfer({.id = 2, .first = "Di", .last = "Ek", .index = 15.0});
        QVERIFY(exec("UPDATE PersData SET UDef1 = 'Ravens' WHERE GolferID = 1"));
        PersDataCtr ed;
        ed.PlaceData(*rowOf(1));
        QCOMPARE(ed.UDefFld(0)->currentText(), QString("Eagles"));   // missing value: first item
        ed.dataFld(1)->setText("Ngata");
        ed.dataFld(3)->setText("Springfield");
        ed.phoneFld(0)->setText("1 (555) 123-4567");
        ed.birthdateFld()->setText("07/04/1980");
        ed.GenderBtn(1)->setChecked(true);
        // On update an emptied index field is stored as 0.0, not as the gender default used when
        // adding.
        ed.hdcpFld()->setText("");
        QVERIFY(ed.updateGolfer());
        QCOMPARE(golferValue(1, "LName").toString(), QString("Ngata"));
        QCOMPARE(golferValue(1, "City").toString(), QString("Springfield"));
        QCOMPARE(golferValue(1, "Phone1").toString(), QString("1 (555) 123-4567"));
        QCOMPARE(golferValue(1, "Birthdate").toString(), QString("07/04/1980"));
        QCOMPARE(golferValue(1, "Gender").toString(), QString("F"));
        // Saving writes the popup's shown item, so the value missing from the list is replaced by
        // "Eagles".
        QCOMPARE(golferValue(1, "UDef1").toString(), QString("Eagles"));
        QCOMPARE(golferValue(1, "HdcpIndex").toDouble(), 0.0);   // no default on update
        QCOMPARE(golferValue(2, "LName").toString(), QString("Ek"));
        QCOMPARE(golferCount(), 2);

        // The row is gone: "Unable to update record".
        QVERIFY(exec("DELETE FROM PersData WHERE GolferID = 1"));
        TestSupport::Prompts prompts;
        // Updating a row that no longer exists fails with this one message, and so does updating
        // with no league open.
        QVERIFY(!ed.updateGolfer());
        QCOMPARE(prompts.messages(), QStringList{"Unable to update record"});
        // And no league open at all.
        DBCtrl::closeAll();
        prompts.clear();
        QVERIFY(!ed.updateGolfer());
        QCOMPARE(prompts.messages(), QStringList{"Unable to update record"});
    }

    void addWithoutLeagueStoresNothing()
    {
        DBCtrl::closeAll();
        PersDataCtr ed;
        ed.dataFld(0)->setText("Ann");
        TestSupport::Prompts prompts;
        // Without an open league the add fails. Prompts takes whatever message it shows, so no box
        // waits for a click.
        QVERIFY(!ed.beginAddGolfer());
    }

    void teamIndex_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("index");
        // teamIndexIn splits on "^" and returns the first item equal to the value, ignoring case.
        // It returns 0 when nothing matches or the list is empty. An empty item can match an empty
        // value, as at index 1.
        QTest::newRow("first of duplicates") << "Red^Green^Red" << "Red" << 0;
        QTest::newRow("ignores case") << "Red^Green^Red" << "green" << 1;
        QTest::newRow("missing") << "Red^Green^Red" << "Blue" << 0;
        QTest::newRow("empty item") << "A^^B" << "" << 1;
        QTest::newRow("empty list") << "" << "A" << 0;
    }
    void teamIndex()
    {
        QFETCH(QString, items);
        QFETCH(QString, value);
        QFETCH(int, index);
        QCOMPARE(PersDataCtr::teamIndexIn(items, value), index);
    }

    void clearAll()
    {
        League().golfer({.id = 1, .first = "Eve", .last = "Fox", .index = 8.0, .gender = "F"});
        QVERIFY(exec("UPDATE PersData SET TeePref1 = 2, TeePref2 = 4 WHERE GolferID = 1"));
        Globals2::gPrefs->UDFVals[1] = "x^y";
        PersDataCtr ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.activateWindow();
        ed.PlaceData(*rowOf(1));
        ed.UDefFld(1)->setCurrentIndex(1);
        ed.ageFld()->setFocus();
        QSignalSpy changed(&ed, &PersDataCtr::dataChged);
        // ClearAll empties the text fields, resets the user-defined popups to their first item and
        // puts focus on the first name, all without sending dataChged.
        ed.ClearAll();
        QVERIFY(changed.isEmpty());
        // Gender and both tee choices keep golfer 1's values (F, 2 and 4); only text fields and
        // user-defined popups are reset.
        QVERIFY(ed.GenderBtn(1)->isChecked());
        QCOMPARE(ed.teeSelection(0)->currentIndex(), 2);
        QCOMPARE(ed.teeSelection(1)->currentIndex(), 4);
        QCOMPARE(ed.UDefFld(1)->currentIndex(), 0);
        for (int i = 0; i < 7; ++i)
            QVERIFY(ed.dataFld(i)->text().isEmpty());
        QVERIFY(ed.IDFld()->text().isEmpty());
        QVERIFY(ed.hdcpFld()->text().isEmpty());
        QVERIFY(ed.ageFld()->text().isEmpty());
        QVERIFY(ed.dataFld(0)->hasFocus());
    }

    void hasData()
    {
        PersDataCtr ed;
        ed.dataFld(1)->setText("Lee");
        // HasData needs both first and last name; either one alone gives false.
        QVERIFY(!ed.HasData());
        ed.dataFld(0)->setText("Ann");
        QVERIFY(ed.HasData());
        ed.dataFld(1)->clear();
        QVERIFY(!ed.HasData());
    }

    void editsAreReported()
    {
        League().golfer({.id = 1, .first = "Bo", .last = "Ng"});
        PersDataCtr ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        QSignalSpy changed(&ed, &PersDataCtr::dataChged);
        QSignalSpy ret(&ed, &PersDataCtr::returnPressed);

        // New golfer: false; Return saves after the change report.
        type(ed.dataFld(0), "A");
        // With no ID in the form, a typed edit is reported as dataChged(false).
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toBool(), false);
        // Return is reported as one more edit, then sends returnPressed once, and adds no
        // character to the text.
        QTest::keyClick(ed.dataFld(0), Qt::Key_Return);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(ret.count(), 1);
        QCOMPARE(ed.dataFld(0)->text(), QString("A"));

        // Shortcuts are not Return: Ctrl+C (character 3) copies and saves nothing; Shift alone is no edit.
        QTest::keyClick(ed.dataFld(0), Qt::Key_C, Qt::ControlModifier);
        // The count is still the 1 from the earlier Return, so the copy shortcut saved nothing.
        QCOMPARE(ret.count(), 1);
        const int before = changed.count();
        QTest::keyPress(ed.dataFld(0), Qt::Key_Shift);
        QCOMPARE(changed.count(), before);

        // A team chosen first for a new golfer: false.
        changed.clear();
        // A change of the team popup's index counts as an edit, reported as false for a new
        // golfer.
        ed.UDefFld(0)->setCurrentIndex(-1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toBool(), false);

        // Stored golfer: every kind of edit reports true.
        ed.PlaceData(*rowOf(1));
        changed.clear();
        // Tab counts as an edit even though no text changes.
        QTest::keyClick(ed.dataFld(3), Qt::Key_Tab);         // no text changed, still an edit
        type(ed.birthdateFld(), "1");
        type(ed.ageFld(), "4");
        ed.teeSelection(1)->setCurrentIndex(3);
        type(ed.phoneFld(0), "5");
        ed.GenderBtn(1)->click();
        // Six actions give six reports: Tab, birth date, age, tee popup, phone and gender.
        QCOMPARE(changed.count(), 6);
        for (const auto &args : changed)
            QCOMPARE(args.at(0).toBool(), true);

        // Return in the birth-date and age fields does not save; in a user-defined popup it does.
        ret.clear();
        // Return and Enter in the birth-date and age fields send no returnPressed.
        QTest::keyClick(ed.birthdateFld(), Qt::Key_Return);
        QTest::keyClick(ed.ageFld(), Qt::Key_Enter);
        QCOMPARE(ret.count(), 0);
        QTest::keyClick(ed.UDefFld(0), Qt::Key_Return);
        QCOMPARE(ret.count(), 1);
        // Return reaching the container itself saves.
        QVERIFY(ed.Event_KeyDown(QString(QChar(13))));
        QVERIFY(!ed.Event_KeyDown(QString(QChar(27))));
        QCOMPARE(ret.count(), 2);

        // The fills of code report nothing.
        changed.clear();
        // ClearAll, PlaceData and updateUDEFs refill the form without emitting dataChged.
        ed.ClearAll();
        ed.PlaceData(*rowOf(1));
        ed.updateUDEFs();
        QVERIFY(changed.isEmpty());
    }

    void textChangedWithoutKeysIsAnEdit()
    {
        // Pasted with the mouse (no key reaches the field): reported like a typed change, once.
        League().golfer({.id = 1, .first = "Bo", .last = "Ng"});
        PersDataCtr ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.PlaceData(*rowOf(1));
        QSignalSpy changed(&ed, &PersDataCtr::dataChged);
        QGuiApplication::clipboard()->setText(QStringLiteral("bo@example.org"));
        // paste() and insert() change text without a key event, yet each gives exactly one
        // dataChged(true).
        ed.dataFld(6)->paste();
        QCOMPARE(ed.dataFld(6)->text(), QString("bo@example.org"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toBool(), true);
        ed.ageFld()->insert(QStringLiteral("40"));
        QCOMPARE(changed.count(), 2);
        // A typed key is reported once, by its key press.
        changed.clear();
        // A typed character gives one report, not one for the key and another for the text change.
        type(ed.dataFld(2), "M");
        QCOMPARE(changed.count(), 1);
    }

    void handlersKnowTheElement()
    {
        PersDataCtr ed;
        // Each repeated field carries an "Index" property naming its slot, and its object name
        // follows its accessor, such as "UDefFld(2)".
        QCOMPARE(ed.teeSelection(1)->property("Index").toInt(), 1);
        QCOMPARE(ed.UDefFld(2)->property("Index").toInt(), 2);
        QCOMPARE(ed.findChild<QComboBox *>("UDefFld(2)"), ed.UDefFld(2));
        QCOMPARE(ed.findChild<iPhoneField *>("phoneFld(1)"), ed.phoneFld(1));
        QCOMPARE(ed.phoneFld(1)->x(), 349);
    }

    void updateUDEFsFromSettings()
    {
        League().golfer({.id = 1, .first = "Bo", .last = "Ng"});
        PersDataCtr ed;
        ed.PlaceData(*rowOf(1));
        // With the new settings, updateUDEFs reloads the labels and splits each value list on "^".
        // It leaves the placed golfer in place and sends no dataChged.
        Globals2::gPrefs->UDFLabel = {QStringLiteral("Flight"), QStringLiteral("Cart"), QString()};
        Globals2::gPrefs->UDFVals = {QStringLiteral("Eagles^Hawks"), QStringLiteral("A^B^C"), QString()};
        QSignalSpy changed(&ed, &PersDataCtr::dataChged);
        ed.updateUDEFs();
        QVERIFY(changed.isEmpty());
        QCOMPARE(ed.UDefLbl(0)->text(), QString("Team"));
        QCOMPARE(ed.UDefLbl(1)->text(), QString("Flight"));
        QCOMPARE(ed.UDefLbl(2)->text(), QString("Cart"));
        QCOMPARE(ed.UDefFld(0)->count(), 2);
        QCOMPARE(ed.UDefFld(1)->itemText(2), QString("C"));
        // An empty value list leaves its popup with no items at all.
        QCOMPARE(ed.UDefFld(2)->count(), 0);
        QCOMPARE(ed.dataFld(0)->text(), QString("Bo"));   // the golfer stays
    }

    void birthDate()
    {
        PersDataCtr ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ed));
        TestSupport::Prompts prompts;
        // Messages go to Prompts, and the age 33 must survive an incomplete date.
        ed.ageFld()->setText("33");
        // Incomplete: message, focus back, age kept.
        ed.birthdateFld()->setFocus();
        // Leaving the field with fewer than eight digits shows one message and puts focus back on
        // the birth-date field.
        ed.birthdateFld()->setText("12/05/19");
        ed.dataFld(0)->setFocus();
        QCOMPARE(prompts.messages(), QStringList{"Please enter 8 digits.\nmm/dd/yyyy"});
        QVERIFY(ed.birthdateFld()->hasFocus());
        QCOMPARE(ed.ageFld()->text(), QString("33"));
        // Empty: the age is emptied.
        ed.birthdateFld()->setText("");
        // An emptied birth date empties the age once focus leaves.
        ed.dataFld(0)->setFocus();
        QVERIFY(ed.ageFld()->text().isEmpty());
        // Complete: the age is computed.
        // The empty field shows its cue text; typed digits fall into the mask.
        QVERIFY(ed.birthdateFld()->text().isEmpty());
        ed.birthdateFld()->setFocus();
        const QDate born = QDate::currentDate().addYears(-40);
        // Digits typed into the empty field fill the "mm/dd/yyyy" mask. A date 40 years back gives
        // age "40" once focus leaves.
        QTest::keyClicks(ed.birthdateFld(), born.toString("MMddyyyy"));
        QCOMPARE(ed.birthdateFld()->text(), born.toString("MM/dd/yyyy"));
        ed.dataFld(0)->setFocus();
        QCOMPARE(ed.ageFld()->text(), QString("40"));
        QCOMPARE(ed.birthdateFld()->text(), born.toString("MM/dd/yyyy"));
        // Eight digits that are no date: empty age.
        ed.birthdateFld()->setFocus();
        // Eight digits that form no real date give an empty age, with no second message.
        ed.birthdateFld()->setText("13/45/2000");
        ed.dataFld(0)->setFocus();
        QVERIFY(ed.ageFld()->text().isEmpty());
        QCOMPARE(prompts.messages().size(), 1);
        // Another window taking the focus in the middle of typing is no leaving of the field.
        ed.birthdateFld()->setFocus();
        ed.birthdateFld()->setText("12/05");
        // A focus loss caused by window activation does not count as leaving the field, so the
        // incomplete date brings no message.
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(ed.birthdateFld(), &away);
        QCOMPARE(prompts.messages().size(), 1);
    }

    void age_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("age");
        // calcAge counts the whole years passed on the given day: a birth date 18 months ahead
        // gives -1, and one less than a year ahead gives 0.
        QTest::newRow("day before the first birthday") << "01/01/2000" << QDate(2000, 12, 31) << "0";
        QTest::newRow("first birthday") << "01/01/2000" << QDate(2001, 1, 1) << "1";
        QTest::newRow("day before the 50th birthday") << "06/15/1975" << QDate(2025, 6, 14) << "49";
        QTest::newRow("50th birthday") << "06/15/1975" << QDate(2025, 6, 15) << "50";
        // For a 29 Feb birthday, the birthday has not come on 28 Feb of a non-leap year (20) and
        // counts from 1 Mar (21).
        QTest::newRow("leap-day birthday, Feb 28") << "02/29/2000" << QDate(2021, 2, 28) << "20";
        QTest::newRow("leap-day birthday, Mar 1") << "02/29/2000" << QDate(2021, 3, 1) << "21";
        QTest::newRow("a year and a half ahead") << "12/01/2027" << QDate(2026, 6, 1) << "-1";
        QTest::newRow("less than a year ahead") << "12/01/2026" << QDate(2026, 6, 1) << "0";
        // An empty or impossible date gives an empty age rather than a number.
        QTest::newRow("empty") << "" << QDate(2026, 6, 1) << "";
        QTest::newRow("no date") << "99/99/9999" << QDate(2026, 6, 1) << "";
    }
    void age()
    {
        QFETCH(QString, birth);
        QFETCH(QDate, today);
        QFETCH(QString, age);
        QCOMPARE(PersDataCtr::calcAge(birth, today), age);
    }

    void assignIndex()
    {
        League().golfer({.id = 1, .first = "Bo", .last = "Ng", .index = 20.0});
        PersDataCtr ed;
        ed.PlaceData(*rowOf(1));
        ed.setAssignBtn(true);
        QSignalSpy changed(&ed, &PersDataCtr::dataChged);
        TestSupport::Prompts prompts;
        // The queued handler works the SetHdcpScrn dialog the button opens. Typing 12.3 and Return
        // accepts it, which copies the text into the index field with one dataChged(true).
        prompts.pushDialog([](QDialog *d) {
            auto *w = qobject_cast<SetHdcpScrn *>(d);
            QVERIFY(w);
            QTest::keyClicks(w->hdcpFld(), "12.3");
            QTest::keyClick(w->hdcpFld(), Qt::Key_Return);
        });
        ed.assignHdcpBtn()->click();
        QCOMPARE(ed.hdcpFld()->text(), QString("12.3"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toBool(), true);

        prompts.pushDialog([](QDialog *d) {
            auto *w = qobject_cast<SetHdcpScrn *>(d);
            QTest::keyClicks(w->hdcpFld(), "9.9");
            // Cancel closes the dialog without touching the index field or sending a report.
            w->myOK_CancelCtr_CancelClicked();
        });
        ed.assignHdcpBtn()->click();
        QCOMPARE(ed.hdcpFld()->text(), QString("12.3"));
        QCOMPARE(changed.count(), 1);

        // The assigned value is stored by the next update.
        QVERIFY(ed.updateGolfer());
        QCOMPARE(golferValue(1, "HdcpIndex").toDouble(), 12.3);
    }
};

TOLVANE_TEST_MAIN(TestPersDataCtr)
#include "tst_persdatactr.moc"
