// "Points for Stableford Scoring": the six fields load the settings' points scale, take only
// digits, and every way out stores the scale and marks the settings dirty, so the scale is in the
// settings file after the program quits. With TOLVANE_SHOTS set to a folder, a picture of the
// dialog is saved there.

#include "app/globals2.h"
#include "entry/app.h"
#include "results/getsbfpointsscrn.h"
#include "store/prefs.h"
#include "testlib/gestures.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"

#include <QFile>
#include <QLabel>
#include <QPointer>

namespace {

// Tests read and set the program's settings object directly, so the dialog and the checks see the
// same scale and dirty flag.
Prefs &prefs() { return *Globals2::gPrefs; }

// Texts of the six point fields in order, from Albatross to Double Bogey.
QStringList fieldTexts(getSBFPointsScrn *d)
{
    QStringList out;
    for (int i = 0; i < 6; ++i)
        out << d->setFld(i)->text();
    return out;
}

// Runs the dialog modally, `drive` working it while it is open; the field texts it showed first.
QStringList runDialog(const std::function<void(getSBFPointsScrn *)> &drive)
{
    TestSupport::Prompts prompts;
    QStringList shown;
    // The handler is queued before Modal::exec, so it runs while the dialog is open; the texts are
    // captured before drive can change them.
    prompts.pushDialog([&](QDialog *d) {
        auto *dlg = qobject_cast<getSBFPointsScrn *>(d);
        QVERIFY(dlg);
        shown = fieldTexts(dlg);
        drive(dlg);
    });
    getSBFPointsScrn dialog;
    Modal::exec(&dialog);
    return shown;
}

} // namespace

class TestSbfPoints : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts from the default scale with nothing marked dirty, so the dirty check after
    // a run shows only what the dialog did.
    void init()
    {
        prefs().prStablefordScale = QStringLiteral("8,5,3,2,1,0");
        prefs().prefsDirty = false;
    }

    void layout()
    {
        getSBFPointsScrn d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Points for Stableford Scoring"));
        QCOMPARE(d.size(), QSize(400, 188));
        // Without a close button, the only ways out are those the tests below use.
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(d.InstrLbl()->text(), QStringLiteral("Set the number of Points available when using\n"
                                                      "the Stableford Scoring System"));
        QCOMPARE(d.catLbl(0)->text(), QStringLiteral("Par -3\nAlbatross"));
        QCOMPARE(d.catLbl(5)->text(), QStringLiteral("Par +2 or >\nDbl. Bogey"));
        QCOMPARE(d.catLbl(3)->font().pixelSize(), 12);
        QCOMPARE(d.catLbl(2)->palette().color(QPalette::WindowText), QColor(0x41, 0x75, 0xBD));
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(d.setFld(i)->objectName(), QStringLiteral("SetFld(%1)").arg(i));
            // Fields are 60 wide from x=20, so the sixth spans 320 to 380, the same right edge as
            // the Set button (252+128).
            QCOMPARE(d.setFld(i)->geometry(), QRect(20 + 60 * i, 86, 60, 22));
            QCOMPARE(d.catLbl(i)->geometry(), QRect(20 + 60 * i, 54, 60, 32));
        }
        QCOMPARE(d.setBtn()->geometry(), QRect(252, 138, 128, 30));
        QCOMPARE(d.setBtn()->myCaption, QStringLiteral("Set"));
        // As the default button, Set is what Return or Enter in the dialog triggers.
        QVERIFY(d.setBtn()->isDefault);
        if (const QString shots = qEnvironmentVariable("TOLVANE_SHOTS"); !shots.isEmpty()) {
            d.show();
            QTest::qWait(200);
            d.grab().save(shots + QStringLiteral("/stableford_points.png"));
        }
    }

    void storedScaleIsLoadedAndStoredBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("after");
        QTest::newRow("default") << "8,5,3,2,1,0" << QStringList{"8", "5", "3", "2", "1", "0"} << "8,5,3,2,1,0";
        // Too few values leave the last field empty, and the empty field is still written back,
        // giving a trailing comma.
        QTest::newRow("five values") << "8,5,3,2,1" << QStringList{"8", "5", "3", "2", "1", ""} << "8,5,3,2,1,";
        // Six empty fields joined by commas give five commas.
        QTest::newRow("empty") << "" << QStringList{"", "", "", "", "", ""} << ",,,,,";
        // A seventh value is not shown and is dropped when the scale is stored.
        QTest::newRow("seven values: the first six") << "9,6,4,2,1,0,7" << QStringList{"9", "6", "4", "2", "1", "0"}
                                                     << "9,6,4,2,1,0";
    }
    void storedScaleIsLoadedAndStoredBack()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, fields);
        QFETCH(QString, after);
        prefs().prStablefordScale = stored;
        const QStringList shown = runDialog([](getSBFPointsScrn *d) { TestSupport::press(d->setBtn()); });
        QCOMPARE(shown, fields);
        QCOMPARE(prefs().prStablefordScale, after);
        // In the default row the stored text is unchanged, so prefsDirty must stay false.
        QCOMPARE(prefs().prefsDirty, after != stored);   // a scale stored as it was marks nothing
    }

    void onlyDigitsGoIn()
    {
        runDialog([](getSBFPointsScrn *d) {
            QLineEdit *f = d->setFld(0);
            f->setFocus();
            f->setCursorPosition(1);
            // The cursor sits after "8"; none of these keys, nor the Ctrl+V paste after them, may
            // change the text, and Escape must not close the dialog.
            for (Qt::Key k : {Qt::Key_A, Qt::Key_Minus, Qt::Key_Comma, Qt::Key_Period, Qt::Key_Space,
                              Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Escape})
                QTest::keyClick(f, k);
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(f->text(), QStringLiteral("8"));
            QVERIFY(d->isVisible());   // Escape does not leave
            QTest::keyClick(f, Qt::Key_4);
            // The second digit makes "84"; the 7 is refused because the field holds two digits.
            QTest::keyClick(f, Qt::Key_7);   // two digits at most
            QCOMPARE(f->text(), QStringLiteral("84"));
            // Tab moves on to the next field, whose value is replaced by typing over it.
            QTest::keyClick(f, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), d->setFld(1));
            d->setFld(1)->selectAll();
            QTest::keyClicks(d->setFld(1), QStringLiteral("12"));
            QTest::keyClick(d->setFld(1), Qt::Key_Return);   // Return in a field stores all six
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(prefs().prStablefordScale, QStringLiteral("84,12,3,2,1,0"));
    }

    void pastedTextIsHeldToDigits()
    {
        runDialog([](getSBFPointsScrn *d) {
            d->setFld(2)->selectAll();
            // insert() bypasses key handling, as a menu paste does, so the field itself must keep
            // the comma out.
            d->setFld(2)->insert(QStringLiteral("4,5"));   // as a paste from the field's menu
            QTest::keyClick(d, Qt::Key_Enter);
        });
        // A comma that got into the field would split the stored scale into seven parts.
        QCOMPARE(prefs().prStablefordScale.split(u',').size(), 6);
    }

    void setReleasedOutsideStillStores()
    {
        runDialog([](getSBFPointsScrn *d) {
            d->setFld(5)->setText(QStringLiteral("1"));
            QTest::mousePress(d->setBtn(), Qt::LeftButton, {}, QPoint(5, 5));
            // The press lands on Set but the release is far outside it, yet the dialog must still
            // store and close.
            QTest::mouseRelease(d->setBtn(), Qt::LeftButton, {}, QPoint(300, 300));
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(prefs().prStablefordScale, QStringLiteral("8,5,3,2,1,1"));
    }

    void theScaleIsInTheSettingsFileAfterQuit()
    {
        runDialog([](getSBFPointsScrn *d) {
            d->setFld(0)->setText(QStringLiteral("10"));
            TestSupport::press(d->setBtn());
        });
        // Quitting writes the settings and clears the dirty flag.
        App::instance()->Event_Close();   // the program's quit
        QVERIFY(!prefs().prefsDirty);
        QFile file(Prefs::prefsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The copy's scale is cleared first, so the value compared can only have come from the
        // file.
        Prefs read = prefs();
        read.prStablefordScale.clear();
        QVERIFY(read.fromBytes(file.readAll()));
        QCOMPARE(read.prStablefordScale, QStringLiteral("10,5,3,2,1,0"));
    }
};

TOLVANE_TEST_MAIN(TestSbfPoints)
#include "tst_sbfpoints.moc"
