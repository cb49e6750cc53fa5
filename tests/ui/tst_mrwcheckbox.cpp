/*
 * Drives mrwCheckBox in a real shown window with QTest mouse and key events. It checks the box's
 * value flag, its Open and MouseUp signals, and its painted pixels. Boxes builds a window of n
 * labelled boxes, and shot grabs a widget so two states can be compared pixel by pixel. The tests
 * show that a box toggles on release, not on press. They also show that myGroup with groupTotal
 * makes a set of boxes exclusive, and cover Space, the cursor shape and the checkbox pictures.
 */
#include "app/resources.h"
#include "testlib/testenv.h"
#include "ui/mrwcheckbox.h"

#include <QPainter>
#include <QSignalSpy>

namespace {

// Every shot is converted to the same RGB32 format, so the == comparisons and pixelColor reads
// below work on like images.
QImage shot(QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A window with `n` boxes stacked at 30-point steps.
struct Boxes {
    QWidget window;
    QList<mrwCheckBox *> boxes;
    explicit Boxes(int n)
    {
        // The boxes stand at y 10 + 40 i, each 24 high; a height of 40 n + 40 leaves room below
        // the last one.
        window.resize(400, 40 * n + 40);
        for (int i = 0; i < n; ++i) {
            auto *b = new mrwCheckBox(&window);
            b->setObjectName(QStringLiteral("box%1").arg(i));
            b->setGeometry(40, 10 + 40 * i, 300, 24);
            b->myText = QStringLiteral("Box %1").arg(i);
            boxes << b;
        }
        window.show();
    }
};

// A press and release at 10,10, which is inside every box built here.
void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10)); }

} // namespace

class TestCheckBox : public QObject
{
    Q_OBJECT
private slots:
    void opensWithItsPictures()
    {
        QWidget window;
        auto *box = new mrwCheckBox(&window);
        box->setGeometry(40, 280, 300, 24);
        box->myText = QStringLiteral("Do not check for missing scores");
        // The spy is connected before show, so the Open raised on the first show is counted.
        QSignalSpy open(box, &mrwCheckBox::Open);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(open.count(), 1);
        box->hide();
        box->show();
        QCOMPARE(open.count(), 1);                       // raised once

        // Unchecked: boxNoCheck at 1,1; checked: boxWithCheck.
        QVERIFY(Resources::boxNoCheck() && Resources::boxWithCheck());
        const QImage unchecked = shot(box);
        // value is set directly rather than by a click; grab repaints, so the second shot shows
        // the checked picture.
        box->value = true;
        const QImage checked = shot(box);
        QVERIFY(unchecked != checked);
        // The picture lies at 1,1 in its own size: the box's empty background with the picture on it.
        auto *blank = new QWidget(&window);
        blank->setGeometry(40, 200, 300, 24);
        blank->show();
        const QPixmap *tick = Resources::boxWithCheck();
        QImage expected = shot(blank);
        {
            QPainter p(&expected);
            p.drawPixmap(1, 1, *tick);
        }
        const QRect pictRect(1, 1, tick->width(), tick->height());
        QCOMPARE(checked.copy(pictRect), expected.copy(pictRect));
        // The text starts at x 42: nothing is drawn between the picture and x 42.
        bool inkBefore42 = false;
        // The scan runs from just right of the picture up to x 41 over the full height; a
        // lightness below 100 counts as ink.
        for (int x = tick->width() + 2; x < 42; ++x)
            for (int y = 0; y < 24; ++y)
                inkBefore42 |= checked.pixelColor(x, y).lightness() < 100;
        QVERIFY(!inkBefore42);
        bool textInk = false;
        for (int x = 42; x < 60; ++x)
            for (int y = 8; y < 21; ++y)
                textInk |= checked.pixelColor(x, y).lightness() < 100;
        QVERIFY(textInk);
    }

    void togglesOnEveryClick()
    {
        Boxes b(1);
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        mrwCheckBox *box = b.boxes.first();
        QList<bool> valuesSeen;
        // The handler reads value, so value has already flipped when MouseUp is raised: three
        // clicks give true, false, true.
        connect(box, &mrwCheckBox::MouseUp, box, [&] { valuesSeen << box->value; });
        click(box);
        click(box);
        click(box);
        QCOMPARE(valuesSeen, QList<bool>({true, false, true}));
    }

    void pressChangesNothingUntilReleaseAnywhere()
    {
        Boxes b(1);
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        mrwCheckBox *box = b.boxes.first();
        QSignalSpy up(box, &mrwCheckBox::MouseUp);
        const QImage before = shot(box);
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!box->value);
        QCOMPARE(shot(box), before);
        // A release far outside the box still toggles it and raises MouseUp once, so the change is
        // tied to the release, wherever it lands.
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(-30, 200));   // far outside
        QVERIFY(box->value);
        QCOMPARE(up.count(), 1);
        QVERIFY(shot(box) != before);
    }

    // A, B, C each list the other two with groupTotal 2.
    void exclusiveGroup()
    {
        Boxes b(3);
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        mrwCheckBox *a = b.boxes[0], *bb = b.boxes[1], *c = b.boxes[2];
        a->myGroup = {bb, c};
        bb->myGroup = {a, c};
        c->myGroup = {a, bb};
        a->groupTotal = bb->groupTotal = c->groupTotal = 2;
        bb->value = true;
        QSignalSpy upA(a, &mrwCheckBox::MouseUp), upB(bb, &mrwCheckBox::MouseUp), upC(c, &mrwCheckBox::MouseUp);

        // Checking a clears bb and c without raising MouseUp on either of them.
        click(a);
        QVERIFY(a->value && !bb->value && !c->value);
        QCOMPARE(upA.count(), 1);
        QCOMPARE(upB.count() + upC.count(), 0);          // unchecked members raise nothing

        const QImage before = shot(a);
        click(a);                                        // a checked member ignores the click
        QVERIFY(a->value);
        QCOMPARE(upA.count(), 1);
        QCOMPARE(shot(a), before);

        click(c);
        QVERIFY(!a->value && !bb->value && c->value);
        QCOMPARE(upC.count(), 1);
        // Only the left 40 columns (the picture) are compared, since the labels differ.
        QCOMPARE(shot(a).copy(0, 0, 40, 24), shot(bb).copy(0, 0, 40, 24));   // both unchecked now
    }

    void groupListsOutsideTheTotal()
    {
        Boxes b(3);
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        mrwCheckBox *a = b.boxes[0];
        b.boxes[1]->value = true;
        a->myGroup = {b.boxes[1], b.boxes[2]};
        // With groupTotal 0 the box toggles freely: two clicks leave a unchecked, and box 1 keeps
        // its check.
        a->groupTotal = 0;                               // no group: myGroup is ignored
        click(a);
        click(a);
        QVERIFY(!a->value);
        QVERIFY(b.boxes[1]->value);
        a->groupTotal = 5;                               // more than listed: no read past the end
        click(a);
        QVERIFY(a->value && !b.boxes[1]->value && !b.boxes[2]->value);

        // a member removed from its window while still listed is skipped, not touched
        delete b.boxes[2];
        b.boxes.removeLast();
        // The nullptr slot counts within groupTotal 2 and is passed over; checking box 1 still
        // clears a.
        b.boxes[1]->myGroup = {a, nullptr};
        b.boxes[1]->groupTotal = 2;
        click(b.boxes[1]);
        QVERIFY(b.boxes[1]->value && !a->value);
        a->value = false;
        b.boxes[1]->value = false;
        click(a);
        QVERIFY(a->value && !b.boxes[1]->value);
    }

    // Space toggles the focused box like a click; Return is left to the window.
    void spaceTogglesReturnDoesNot()
    {
        Boxes b(1);
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        mrwCheckBox *box = b.boxes.first();
        // TabFocus lets the box take focus by Tab only; the key clicks below are sent straight to
        // it.
        QCOMPARE(box->focusPolicy(), Qt::TabFocus);
        QSignalSpy ups(box, &mrwCheckBox::MouseUp);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!box->value);
        // Space toggles the box and raises MouseUp once; the Return pressed before it changed
        // nothing and raised nothing.
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->value);
        QCOMPARE(ups.count(), 1);
    }

    void pointingCursorOverTheBox()
    {
        Boxes b(1);
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        mrwCheckBox *box = b.boxes.first();
        // The enter event is sent directly, so no real pointer is needed. Leave must put the arrow
        // back.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(box, &enter);
        QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(box, &leave);
        QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);
    }
};

TOLVANE_TEST_MAIN(TestCheckBox)
#include "tst_mrwcheckbox.moc"
