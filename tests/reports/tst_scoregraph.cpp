// The gross-score graph: its points and drawing steps as data, and the painted canvas.

#include "reports/scoregraph.h"
#include "reports/scoregraphcnv.h"
#include "testlib/testenv.h"

using Op = ScoreGraph::DrawOp;

namespace {

QList<QLine> blueLines(const QList<Op> &ops)
{
    QList<QLine> out;
    for (const Op &op : ops)
        if (op.kind == Op::Line && op.color == QColor(0, 0, 0xFF))
            out << op.line;
    return out;
}

QList<QRect> dots(const QList<Op> &ops)
{
    QList<QRect> out;
    for (const Op &op : ops)
        if (op.kind == Op::Dot)
            out << op.rect;
    return out;
}

} // namespace

class TestScoreGraph : public QObject
{
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("lastX");
        QTest::newRow("one score: no division") << 1 << 800 << 800 << 4;
        QTest::newRow("two scores: at most 80") << 2 << 800 << 80 << 80;
        QTest::newRow("11 scores reach the edge") << 11 << 800 << 80 << 800;
        QTest::newRow("20 scores") << 20 << 800 << 42 << 798;
        QTest::newRow("21 scores") << 21 << 800 << 40 << 800;
        QTest::newRow("more scores than pixels") << 900 << 800 << 0 << 0;
        QTest::newRow("no width") << 3 << 0 << 0 << 0;
    }
    void steps()
    {
        QFETCH(int, count);
        QFETCH(int, width);
        QFETCH(int, step);
        QFETCH(int, lastX);
        QCOMPARE(ScoreGraph::step(count, width), step);
        const QList<QPoint> pts = ScoreGraph::points(QList<int>(count, 72), QSize(width, 120));
        QCOMPARE(pts.size(), count);
        QCOMPARE(pts.first(), QPoint(4, 100));
        if (count > 1)
            QCOMPARE(pts.last().x(), lastX);
    }

    void drawingSteps()
    {
        const QSize size(800, 120);
        // no scores: background, frame and the red line of 72 only
        const QList<Op> empty = ScoreGraph::drawingData({}, size);
        QCOMPARE(empty.size(), 3);
        QCOMPARE(empty.at(0).kind, Op::Fill);
        QCOMPARE(empty.at(0).color, QColor(221, 221, 221));
        QCOMPARE(empty.at(0).rect, QRect(0, 0, 800, 120));
        QCOMPARE(empty.at(1).kind, Op::Frame);
        QCOMPARE(empty.at(1).color, QColor(0, 0, 0));
        QCOMPARE(empty.at(2).kind, Op::Line);
        QCOMPARE(empty.at(2).color, QColor(255, 0, 0));
        QCOMPARE(empty.at(2).line, QLine(0, 100, 800, 100));

        // one score: a single dot centred at x = 4
        const QList<Op> one = ScoreGraph::drawingData({80}, size);
        QCOMPARE(dots(one), QList<QRect>{QRect(0, 80, 8, 8)});
        QVERIFY(blueLines(one).isEmpty());

        // 72 and 80: dots at (4, 100) and (80, 84), joined; the first dot sits on the red line
        const QList<Op> two = ScoreGraph::drawingData({72, 80}, size);
        QCOMPARE(dots(two), (QList<QRect>{QRect(0, 96, 8, 8), QRect(76, 80, 8, 8)}));
        QCOMPARE(blueLines(two), QList<QLine>{QLine(4, 100, 80, 84)});
        QCOMPARE(two.at(3).kind, Op::Dot);   // the first dot, then each line before its dot
        QCOMPARE(two.at(4).kind, Op::Line);

        // totals beyond the field are not clamped: a card without scores, a nine, a 130
        QCOMPARE(ScoreGraph::points({0, 45, 130}, size),
                 (QList<QPoint>{QPoint(4, 244), QPoint(80, 154), QPoint(160, -16)}));
        QCOMPARE(ScoreGraph::yOf(2000000000, 120), -1000000);
    }

    void paintedCanvas()
    {
        ScoreGraphCnv cnv;
        cnv.resize(800, 120);
        QCOMPARE(cnv.objectName(), QString("scoreGraphCnv"));
        QList<int> totals{72, 80};
        cnv.setSource([&totals] { return totals; });
        QCOMPARE(dots(cnv.drawingData()).size(), 2);
        QImage img = cnv.grab().toImage();
        QCOMPARE(img.pixelColor(4, 100), QColor(0, 0, 255));
        QCOMPARE(img.pixelColor(80, 84), QColor(0, 0, 255));
        bool onJoin = false;   // the join crosses x = 42 at y = 92
        for (int y = 91; y <= 93; ++y)
            onJoin = onJoin || img.pixelColor(42, y) == QColor(0, 0, 255);
        QVERIFY(onJoin);
        QCOMPARE(img.pixelColor(400, 100), QColor(255, 0, 0));  // the line of 72
        QCOMPARE(img.pixelColor(400, 50), QColor(221, 221, 221));
        QCOMPARE(img.pixelColor(0, 50), QColor(0, 0, 0));       // frame
        QCOMPARE(img.pixelColor(799, 50), QColor(0, 0, 0));

        // the source is read at every paint
        totals = {};
        img = cnv.grab().toImage();
        QCOMPARE(img.pixelColor(80, 84), QColor(221, 221, 221));
        QCOMPARE(img.pixelColor(4, 100), QColor(255, 0, 0));
    }
};

TOLVANE_TEST_MAIN(TestScoreGraph)
#include "tst_scoregraph.moc"
