/*
 * Tests the tee-colour picker dialog by queuing a handler with TestSupport::Prompts and then
 * calling getSelColor, which shows the dialog modally; the handler acts on the dialog while it is
 * up. The handler has to be pushed before getSelColor, because that call blocks until the showing
 * ends. Swatches are found by the object name "selColorCnv(i)". Swatch 9 opens a second prompt,
 * the system colour picker, so its answer is queued right after the dialog's handler. A showing
 * that ends without a choice must give an invalid QVariant.
 */
#include "app/globals2.h"
#include "courses/selectcolorscrn.h"
#include "testlib/testenv.h"

#include <QDialog>
#include <QPointer>

namespace {

// Returns null when no child has that name; clickSwatch turns that into a test failure.
QWidget *swatchOf(QDialog *d, int i)
{
    return d->findChild<QWidget *>(QStringLiteral("selColorCnv(%1)").arg(i));
}

// Drives one showing: clicks swatch `i` (or nothing when i < 0).
std::function<void(QDialog *)> clickSwatch(int i)
{
    // Captures `i` by value, because the lambda runs later, when the dialog is actually shown.
    return [i](QDialog *d) {
        if (i < 0)
            return;
        QWidget *w = swatchOf(d, i);
        QVERIFY(w);
        // The point (60, 16) is widget-local and falls inside the 140 by 32 swatch geometry
        // checked in swatchesStayOnResize.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(60, 16));
    };
}

} // namespace

class TestSelectColor : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a swatch index with the exact colour it returns; index 0 gives (0xFF, 0xFE,
    // 0xE3), not pure white.
    void swatchChoices_data()
    {
        QTest::addColumn<int>("swatch");
        QTest::addColumn<QColor>("color");
        QTest::newRow("White is the off-white preset") << 0 << QColor(0xFF, 0xFE, 0xE3);
        QTest::newRow("Gray/Silver") << 1 << QColor(0xCC, 0xCC, 0xCC);
        QTest::newRow("Red") << 4 << QColor(0xFB, 0x01, 0x06);
        QTest::newRow("Maroon") << 5 << QColor(0xDA, 0x00, 0x09);
        QTest::newRow("Black") << 8 << QColor(0, 0, 0);
    }
    void swatchChoices()
    {
        QFETCH(int, swatch);
        QFETCH(QColor, color);
        TestSupport::Prompts prompts;
        // A QPointer goes null once the dialog is deleted, which is how the check after the event
        // flush proves the window was destroyed.
        QPointer<QDialog> shown;
        prompts.pushDialog([&](QDialog *d) {
            shown = d;
            QCOMPARE(d->windowTitle(), QString("Select Tee Color"));
            QCOMPARE(d->size(), QSize(370, 272));
            clickSwatch(swatch)(d);
            QVERIFY(!d->isVisible()); // a choice closes the picker
        });
        const QVariant v = SelectColorScrn::instance()->getSelColor();
        QCOMPARE(v.typeId(), QMetaType::QColor);
        QCOMPARE(v.value<QColor>(), color);
        // Objects released with deleteLater are only destroyed when DeferredDelete events are
        // delivered; without this flush `shown` would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown); // closing destroyed the window
        QCOMPARE(prompts.unexpected(), 0);
    }

    void systemPicker()
    {
        TestSupport::Prompts prompts;
        // accepted: exactly the colour picked
        prompts.pushDialog(clickSwatch(9));
        // Answers the second prompt, the one swatch 9 opens; seen().at(0) is the dialog and at(1)
        // is that picker.
        prompts.pushColor(QColor(0x12, 0x34, 0x56));
        QCOMPARE(SelectColorScrn::instance()->getSelColor().value<QColor>(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(prompts.seen().at(1).kind, Modal::Kind::Color);
        QCOMPARE(prompts.seen().at(1).title, QString("Select a Color"));
        QCOMPARE(prompts.unexpected(), 0);
    }

    // A showing that ends without a choice gives no colour at all, whatever was chosen in the
    // showing before: the caller keeps the tee's colour. The picker closes all the same.
    void endsWithoutChoice_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("system colour picker cancelled") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("the window's close control") << "close";
        QTest::newRow("left open") << "open";
    }
    void endsWithoutChoice()
    {
        QFETCH(QString, how);
        TestSupport::Prompts prompts;
        // The first showing chooses swatch 7, so the checks below show that a choice is not
        // carried into the next showing.
        prompts.pushDialog(clickSwatch(7));
        QCOMPARE(SelectColorScrn::instance()->getSelColor().value<QColor>(), QColor(0x15, 0x05, 0xFF));

        QPointer<QDialog> shown;
        prompts.pushDialog([&](QDialog *d) {
            shown = d;
            // The "open" row does nothing here, yet the test still expects an invalid result and a
            // hidden dialog.
            if (how == QLatin1String("cancel"))
                clickSwatch(9)(d);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(d, Qt::Key_Escape);
            else if (how == QLatin1String("close"))
                d->close();
        });
        // The cancel answer is queued after the dialog handler, matching the order in which the
        // two prompts appear.
        if (how == QLatin1String("cancel"))
            prompts.pushCancel();
        const QVariant v = SelectColorScrn::instance()->getSelColor();
        QVERIFY(!v.isValid());
        QVERIFY(shown && !shown->isVisible());
        QCOMPARE(prompts.unexpected(), 0);
    }

    void keysDoNothingAndReleaseStaysOnPressedSwatch()
    {
        TestSupport::Prompts prompts;
        prompts.pushDialog([](QDialog *d) {
            QTest::keyClick(d, Qt::Key_Return);
            QTest::keyClick(d, Qt::Key_Enter);
            QTest::keyClick(d, Qt::Key_Tab);
            QVERIFY(d->isVisible());
            QWindow *win = d->windowHandle();
            QVERIFY(win);
            // Pressing on Red and releasing on swatch 7 must still give Red, so the choice follows
            // the pressed swatch.
            const QPoint red = swatchOf(d, 4)->geometry().center();
            const QPoint blue = swatchOf(d, 7)->geometry().center();
            QTest::mousePress(win, Qt::LeftButton, {}, red);
            QTest::mouseRelease(win, Qt::LeftButton, {}, blue);
        });
        QCOMPARE(SelectColorScrn::instance()->getSelColor().value<QColor>(), QColor(0xFB, 0x01, 0x06));
    }

    void swatchesStayOnResize()
    {
        SelectColorScrn *s = SelectColorScrn::instance();
        // Calling instance() twice returns the same object, so only one picker exists at a time.
        QCOMPARE(SelectColorScrn::instance(), s); // one open picker
        QCOMPARE(s->swatch(6)->geometry(), QRect(199, 76, 140, 32));
        QCOMPARE(s->swatch(3)->geometry(), QRect(30, 164, 140, 32));
        s->resize(600, 500);
        // After the resize to 600 by 500, swatch 9 is still at (199, 208), so the swatches keep a
        // fixed position instead of following the window size.
        QCOMPARE(s->swatch(9)->geometry(), QRect(199, 208, 140, 32));
        const QImage img = s->grab().toImage();
        // swatch 4 (Red) fills its left 32 pixels
        QCOMPARE(img.pixelColor(30 + 10, 208 + 10), QColor(0xFB, 0x01, 0x06));
        if (!qEnvironmentVariableIsEmpty("TOLVANE_SHOTS"))
            img.save(qEnvironmentVariable("TOLVANE_SHOTS") + "/selectcolor.png");
        // Deleting the picker means the next instance() call builds a new one.
        delete s;
    }
};

TOLVANE_TEST_MAIN(TestSelectColor)
#include "tst_selectcolor.moc"
