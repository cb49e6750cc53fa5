// The activity column: seven picture buttons under a title, each reporting its own index when
// the press ends, wherever the mouse is released.

#include "mainwindow/activityctr.h"
#include "testlib/testenv.h"

#include <QPainter>
#include <QSignalSpy>

class TestActivityCtr : public QObject
{
    Q_OBJECT

private slots:
    void buttonsRaiseTheirIndex()
    {
        ActivityCtr column;
        QCOMPARE(column.size(), QSize(160, 440));
        QCOMPARE(column.titleCnv()->geometry(), QRect(0, 0, 160, 40));
        QSignalSpy spy(&column, &ActivityCtr::btnPressed);
        for (int i = 0; i < 7; ++i) {
            auto *btn = column.activityBtnAt(i);
            QCOMPARE(btn->objectName(), QStringLiteral("activityBtn(%1)").arg(i));
            QCOMPARE(btn->geometry(), QRect(12, 65 + 50 * i, 132, 30));
            QCOMPARE(btn->myCaption, ActivityCtr::captions().at(i));
            QVERIFY(!btn->isDefault);
            QCOMPARE(btn->focusPolicy(), Qt::TabFocus);
            // Released outside the button (and outside the column) still counts, once.
            QTest::mousePress(btn, Qt::LeftButton, {}, QPoint(3, 3));
            QVERIFY(btn->isDepressed);
            QCOMPARE(spy.size(), i);
            QTest::mouseRelease(btn, Qt::LeftButton, {}, QPoint(400, 400));
            QVERIFY(!btn->isDepressed);
            QCOMPARE(spy.size(), i + 1);
            QCOMPARE(spy.at(i).at(0).toInt(), i);
        }
        QCOMPARE(ActivityCtr::captions().at(5), QStringLiteral("Roster"));
        // A press on the title or between the buttons raises nothing.
        QTest::mouseClick(column.titleCnv(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(&column, Qt::LeftButton, {}, QPoint(80, 105));
        QCOMPARE(spy.size(), 7);
    }

    void hostPaintsTheWholeColumn()
    {
        ActivityCtr column;
        QList<QRect> areas;
        connect(&column, &ActivityCtr::Paint, &column, [&](QPainter *g, const QRect &area) {
            QVERIFY(g && g->isActive());
            areas << area;
            g->fillRect(column.rect(), Qt::red);
        });
        const QImage shot = column.grab().toImage();
        QVERIFY(!areas.isEmpty());
        QCOMPARE(shot.pixelColor(shot.width() - 2, shot.height() - 2), QColor(Qt::red));
    }
};

TOLVANE_TEST_MAIN(TestActivityCtr)
#include "tst_activityctr.moc"
