/*
 * Checks newMRWBtn, a picture button: the caption font size chosen from the width, the caption
 * baseline, which face picture it draws for pressed and default states, and how presses are
 * reported. Drawing tests render the button over a solid colour and compare it pixel for pixel
 * with an image built by expectedFace, which restates the intended drawing rules. Mouse tests go
 * through the window handle so the press grabs the mouse as on a desktop. They show that the
 * release arrives as MouseUp, which the owner must answer with hndlMouseUp to redraw the button
 * unpressed.
 */
#include "app/resources.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

namespace {
// Counts paint events so a test can tell whether a call scheduled a repaint.
class CountingBtn : public newMRWBtn
{
public:
    using newMRWBtn::newMRWBtn;
    int paints = 0;
protected:
    void paintEvent(QPaintEvent *e) override
    {
        ++paints;
        newMRWBtn::paintEvent(e);
    }
};

// What the button must look like: face stretched, caption grey at (x, y), black at (x-1, y-1).
QImage expectedFace(const QPixmap &face, QSize size, const QString &caption, int textSize,
                    QColor background)
{
    // For 128 by 30 with ascent 13 the baseline is 30 - (30 - 13) / 2 - 2 = 30 - 8 - 2 = 20.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(background);
    QPainter p(&img);
    p.drawPixmap(QRect(QPoint(0, 0), size), face, face.rect());
    QFont f = QApplication::font();
    f.setPixelSize(textSize);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const int w = int(fm.horizontalAdvance(caption));
    const int a = int(fm.ascent());
    const int x = (size.width() - w) / 2;
    // Integer division truncates, and buttons taller than 25 lift the baseline by 2 instead of 1.
    const int y = size.height() - (size.height() - a) / 2 - (size.height() > 25 ? 2 : 1);
    // Grey first, then black one pixel up and left over it, so the grey shows as a shadow below
    // and to the right.
    p.setPen(QColor(0xAD, 0xAF, 0xAF));
    p.drawText(QPoint(x, y), caption);
    p.setPen(Qt::black);
    p.drawText(QPoint(x - 1, y - 1), caption);
    return img;
}

QImage grabOn(QWidget *w, QColor background)
{
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(background);
    // Only DrawChildren, without DrawWindowBackground, so any transparent part of the face shows
    // the fill colour, as in the expected image.
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}
} // namespace

class TestNewMRWBtn : public QObject
{
    Q_OBJECT
private slots:
    void textSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("size");
        // Up to 100 gives 12 pixels, 101 to 158 gives 14, 159 and wider gives 18; the rows sit on
        // both sides of each step.
        QTest::newRow("100") << 100 << 12;
        QTest::newRow("101") << 101 << 14;
        QTest::newRow("128") << 128 << 14;
        QTest::newRow("158") << 158 << 14;
        QTest::newRow("159") << 159 << 18;
    }
    void textSize()
    {
        QFETCH(int, width);
        QFETCH(int, size);
        QCOMPARE(newMRWBtn::getSize(width), size);
        newMRWBtn b;
        b.resize(width, 30);
        // The same size must come out of the font the button paints with, once it has been
        // resized.
        QCOMPARE(b.captionFont().pixelSize(), size);
    }

    void baseline_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("ascent");
        QTest::addColumn<int>("y");
        // These rows match the formula in expectedFace: 25 high gives 25 - 6 - 1 = 18, 26 high
        // gives 26 - 6 - 2 = 18, and 32 high with ascent 14 gives 32 - 9 - 2 = 21.
        QTest::newRow("25 high, k = 1") << 25 << 13 << 18;
        QTest::newRow("26 high, k = 2") << 26 << 13 << 18;
        QTest::newRow("30 high") << 30 << 13 << 20;
        QTest::newRow("odd difference truncates") << 32 << 14 << 21;
    }
    void baseline()
    {
        QFETCH(int, height);
        QFETCH(int, ascent);
        QFETCH(int, y);
        QCOMPARE(newMRWBtn::getHgt(height, ascent), y);
    }

    void facesAndCaption_data()
    {
        QTest::addColumn<bool>("depressed");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<QString>("face");
        QTest::newRow("ordinary") << false << false << "CancelBtn";
        QTest::newRow("default") << false << true << "DefaultBtn";
        QTest::newRow("pressed") << true << false << "DepressBtn";
        // Pressed wins over default, so only the DepressBtn face is expected.
        QTest::newRow("pressed default shows pressed") << true << true << "DepressBtn";
    }
    void facesAndCaption()
    {
        QFETCH(bool, depressed);
        QFETCH(bool, isDefault);
        QFETCH(QString, face);
        newMRWBtn b;
        b.resize(128, 30);
        b.setCaption("Save", isDefault);
        b.isDepressed = depressed;
        // A coloured background, so a face drawn with the wrong transparency shows up in the
        // comparison.
        const QColor bg(40, 90, 40);
        const QImage got = grabOn(&b, bg);
        const QImage want = expectedFace(*Resources::shared().picture(face), {128, 30}, "Save", 14, bg);
        // Both images are converted to one non-premultiplied format so QCOMPARE compares pixel
        // values, not storage.
        QCOMPARE(got.convertToFormat(QImage::Format_ARGB32), want.convertToFormat(QImage::Format_ARGB32));
    }

    void emptyCaptionDrawsOnlyTheFace()
    {
        newMRWBtn b;
        b.resize(120, 30);
        const QColor bg(0, 0, 0);
        // A new button has no caption and is not default, so it must draw just the CancelBtn face.
        QCOMPARE(grabOn(&b, bg).convertToFormat(QImage::Format_ARGB32),
                 expectedFace(*Resources::CancelBtn(), {120, 30}, QString(), 14, bg)
                     .convertToFormat(QImage::Format_ARGB32));
    }

    void setCaptionWaitsForTheNextPaint()
    {
        QWidget host;
        host.resize(200, 60);
        auto *b = new CountingBtn(&host);
        b->setGeometry(10, 10, 128, 30);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Waits for the first paints after showing, then lets pending ones pass before counting
        // from zero.
        QTRY_VERIFY(b->paints > 0);
        QTest::qWait(20);
        b->paints = 0;
        b->setCaption("Update", true);
        QTest::qWait(30);
        // setCaption changes the fields but schedules no repaint; the new caption appears only
        // when something else repaints.
        QCOMPARE(b->paints, 0);
        QCOMPARE(b->myCaption, QString("Update"));
        QVERIFY(b->isDefault);
    }

    void pressDragOffAndReleaseStillReachesTheOwner()
    {
        QWidget host;
        host.resize(300, 120);
        auto *b = new newMRWBtn(&host);
        b->setGeometry(20, 20, 120, 30);
        b->setCaption("Close", false);
        int ups = 0, clicked = 0;
        bool depressedAtUp = false;
        // Stands in for the owner: MouseUp reaches it while the button is still pressed, and its
        // hndlMouseUp call is what clears the pressed state.
        QObject::connect(b, &newMRWBtn::MouseUp, b, [&](int, int) {
            ++ups;
            depressedAtUp = b->isDepressed;
            b->hndlMouseUp();
        });
        QObject::connect(b, &newMRWBtn::meClicked, b, [&] { ++clicked; });
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        // Through the window, as the desktop delivers them: the press grabs the mouse.
        QWindow *win = host.windowHandle();
        QTest::mousePress(win, Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(b->isDepressed);
        // Window-level events keep the mouse grabbed by the button, so the release far outside
        // still goes to it.
        QTest::mouseMove(win, QPoint(250, 100));
        QVERIFY(b->isDepressed);   // leaving with the button held does not release it
        QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(250, 100));
        QCOMPARE(ups, 1);
        QVERIFY(depressedAtUp);
        QVERIFY(!b->isDepressed);
        QCOMPARE(clicked, 0);      // meClicked is never raised

        // an owner that forgets hndlMouseUp leaves the button drawn pressed
        QObject::disconnect(b, &newMRWBtn::MouseUp, nullptr, nullptr);
        // With no MouseUp receiver left, nothing clears isDepressed after a click.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(b->isDepressed);
    }

    // Tab reaches the button; a click leaves the focus where it was.
    void takesTheFocusByTabOnly()
    {
        newMRWBtn b;
        // Tab focus only, and no background fill, so the parent shows through transparent parts of
        // the face.
        QCOMPARE(b.focusPolicy(), Qt::TabFocus);
        QVERIFY(!b.autoFillBackground());
    }
};

TOLVANE_TEST_MAIN(TestNewMRWBtn)
#include "tst_newmrwbtn.moc"
