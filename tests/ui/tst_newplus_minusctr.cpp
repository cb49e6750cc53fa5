#include "app/resources.h"
#include "testlib/testenv.h"
#include "ui/newplus_minusctr.h"

#include <QPainter>
#include <QSignalSpy>

namespace {
QImage face(QWidget *canvas) { return canvas->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

} // namespace

class TestPlusMinus : public QObject
{
    Q_OBJECT
private slots:
    void layout()
    {
        newPlus_MinusCtr strip;
        QCOMPARE(strip.size(), QSize(44, 22));
        QCOMPARE(strip.findChild<QWidget *>("plusCnv")->geometry(), QRect(0, 0, 22, 22));
        QCOMPARE(strip.findChild<QWidget *>("minusCnv")->geometry(), QRect(22, 0, 22, 22));
        QCOMPARE(strip.focusPolicy(), Qt::NoFocus);
        QCOMPARE(strip.plusCnv()->focusPolicy(), Qt::TabFocus);   // Tab reaches each half, a click does not
        QCOMPARE(strip.minusCnv()->focusPolicy(), Qt::TabFocus);
    }

    // A press ends in the event of the half that was pressed, wherever it is released.
    void releaseAnywhere_data()
    {
        QTest::addColumn<QString>("half");
        QTest::addColumn<QPoint>("releaseAt");   // in the strip's coordinates
        QTest::addColumn<bool>("plus");
        QTest::newRow("plus, released on plus") << "plusCnv" << QPoint(10, 10) << true;
        QTest::newRow("plus, released over minus") << "plusCnv" << QPoint(33, 10) << true;
        QTest::newRow("plus, released outside") << "plusCnv" << QPoint(120, 80) << true;
        QTest::newRow("minus, released over plus") << "minusCnv" << QPoint(5, 5) << false;
        QTest::newRow("minus, released outside") << "minusCnv" << QPoint(-40, -30) << false;
    }
    void releaseAnywhere()
    {
        QFETCH(QString, half);
        QFETCH(QPoint, releaseAt);
        QFETCH(bool, plus);
        QWidget host;
        host.resize(300, 200);
        auto *strip = new newPlus_MinusCtr(&host);
        strip->move(100, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy plusSpy(strip, &newPlus_MinusCtr::plusPressed);
        QSignalSpy minusSpy(strip, &newPlus_MinusCtr::minusPressed);
        QWidget *canvas = strip->findChild<QWidget *>(half);

        const QImage normal = face(canvas);
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(11, 11));
        QVERIFY(strip->isDepressed());
        QCOMPARE(plusSpy.count() + minusSpy.count(), 0);      // nothing until the release
        const QImage pressed = face(canvas);
        QVERIFY(pressed != normal);                           // the pressed picture shows

        QTest::mouseRelease(canvas, Qt::LeftButton, {}, canvas->mapFrom(strip, releaseAt));
        QVERIFY(!strip->isDepressed());
        QCOMPARE(plusSpy.count(), plus ? 1 : 0);
        QCOMPARE(minusSpy.count(), plus ? 0 : 1);
        QCOMPARE(face(canvas), normal);
    }

    // The release of a press can go elsewhere (a window that comes up takes the mouse): the
    // next click still works, on either half, and the first half shows its normal face again.
    void lostReleaseBlocksNothing()
    {
        QWidget host;
        host.resize(200, 100);
        auto *strip = new newPlus_MinusCtr(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy plusSpy(strip, &newPlus_MinusCtr::plusPressed);
        QSignalSpy minusSpy(strip, &newPlus_MinusCtr::minusPressed);
        QWidget *plusCnv = strip->findChild<QWidget *>("plusCnv");
        QWidget *minusCnv = strip->findChild<QWidget *>("minusCnv");
        const QImage normal = face(plusCnv);
        QTest::mousePress(plusCnv, Qt::LeftButton, {}, QPoint(11, 11));   // its release is lost
        QTest::mouseClick(minusCnv, Qt::LeftButton, {}, QPoint(11, 11));
        QCOMPARE(minusSpy.count(), 1);
        QCOMPARE(plusSpy.count(), 0);
        QVERIFY(!strip->isDepressed());
        QCOMPARE(face(plusCnv), normal);
        QTest::mousePress(plusCnv, Qt::LeftButton, {}, QPoint(11, 11));
        QTest::mouseClick(plusCnv, Qt::LeftButton, {}, QPoint(11, 11));
        QCOMPARE(plusSpy.count(), 1);                   // one click, one step
    }

    void facesAreTheNamedPictures()
    {
        QVERIFY(Resources::PlusBtn() && Resources::MinusDeprBtn());
        newPlus_MinusCtr strip;
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QImage expected(22, 22, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter p(&expected);
            p.drawPixmap(0, 0, *Resources::PlusBtn());
        }
        const QImage got = strip.plusCnv()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Same picture in the middle of the half (the grab has the window's background behind it).
        QCOMPARE(got.pixelColor(11, 11), expected.pixelColor(11, 11));
    }

    // The strip itself takes no keys; its halves do (see the accessible controls' test).
    void keysDoNothing()
    {
        newPlus_MinusCtr strip;
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QSignalSpy plusSpy(&strip, &newPlus_MinusCtr::plusPressed);
        QTest::keyClick(&strip, Qt::Key_Space);
        QTest::keyClick(&strip, Qt::Key_Plus);
        QTest::keyClick(&strip, Qt::Key_Return);
        QCOMPARE(plusSpy.count(), 0);
        QVERIFY(!strip.hasFocus());
    }

    void otherButtonsDoNothing()
    {
        newPlus_MinusCtr strip;
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QSignalSpy plusSpy(&strip, &newPlus_MinusCtr::plusPressed);
        QTest::mouseClick(strip.plusCnv(), Qt::RightButton);
        QCOMPARE(plusSpy.count(), 0);
        QVERIFY(!strip.isDepressed());
    }
};

TOLVANE_TEST_MAIN(TestPlusMinus)
#include "tst_newplus_minusctr.moc"
