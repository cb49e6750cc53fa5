// The page arithmetic of the printed group list: the bold header, the groups with their golfers,
// the second column and the next page, and no page begun without a group to go on it.

#include "printfixture.h"
#include "printing/grouplistlayout.h"
#include "testlib/testenv.h"

using namespace PrintFixture;

namespace {

// Where "Group #n" stands: "page:x,y", or "" when it is not printed.
QString placeOf(const QList<PrintSheet> &sheets, int n)
{
    for (int p = 0; p < sheets.size(); ++p)
        if (const PrintText *t = first(sheets.at(p), QStringLiteral("Group #%1").arg(n)))
            return QStringLiteral("%1:%2,%3").arg(p + 1).arg(t->x).arg(t->y);
    return QString();
}

} // namespace

class TestGroupListLayout : public QObject
{
    Q_OBJECT
private slots:
    void headerAndGroups()
    {
        const QList<GolferInfo> gs = {group({"Ann Lee:1:11", "Cy Young:3:--"}), group({}),
                                      group({"Bo Li:2:-1"})};
        const QList<PrintSheet> sheets = GroupListLayout::PrintGroups(eventOf(gs), letter());
        QCOMPARE(sheets.size(), 1);
        // Letter with 36-point margins: left and top 36; the first group 72 below the top.
        QCOMPARE(texts(sheets.first()),
                 QStringList({"Spring Stroke@36,36", "Dunes@36,54", "May 2, 2026@36,72",
                              "Group #1@36,108", "Ann Lee  (11) @60,126", "Cy Young  (--) @60,144",
                              "Group #2@36,198",       // an empty group: its line and two empty ones
                              "Group #3@36,252", "Bo Li  (-1) @60,270"}));
        for (const PrintText &t : sheets.first().texts) {
            QCOMPARE(t.bold, t.y <= 72);
            QCOMPARE(t.size, 12);
            QVERIFY(!t.color.isValid());
        }
        QVERIFY(sheets.first().lines.isEmpty() && sheets.first().boxes.isEmpty());
    }

    // Groups of four take 126 points. On 540 x 720: five groups in the first column, five from
    // top + 54 in the second (x + 270); page 2 holds six in its first column (the sixth may end
    // up to a line below the printable height) and five in its second.
    void columnsAndPages_data()
    {
        QTest::addColumn<int>("groupCount");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("places");   // "n=page:x,y"
        QTest::newRow("one column") << 5 << 1 << QStringList({"1=1:36,108", "5=1:36,612"});
        QTest::newRow("second column") << 6 << 1 << QStringList({"6=1:306,90"});
        QTest::newRow("page full, nothing after it") << 10 << 1 << QStringList({"10=1:306,594"});
        QTest::newRow("next page") << 11 << 2 << QStringList({"11=2:36,36"});
        QTest::newRow("30 groups") << 30 << 3
                                   << QStringList({"16=2:36,666", "17=2:306,90", "21=2:306,594", "22=3:36,36",
                                                   "28=3:306,90", "30=3:306,342"});
    }
    void columnsAndPages()
    {
        QFETCH(int, groupCount);
        QFETCH(int, pages);
        QFETCH(QStringList, places);
        const QList<PrintSheet> sheets = GroupListLayout::PrintGroups(eventOf(groups(groupCount)), letter());
        QCOMPARE(sheets.size(), pages);
        for (const QString &p : places) {
            const QStringList f = p.split(u'=');
            QCOMPARE(placeOf(sheets, f.at(0).toInt()), f.at(1));
        }
        for (int n = 1; n <= groupCount; ++n)
            QVERIFY2(!placeOf(sheets, n).isEmpty(), qPrintable(QString::number(n)));
        QVERIFY(placeOf(sheets, groupCount + 1).isEmpty());
        // The header only once, at the top of the first page.
        int headers = 0;
        for (const PrintSheet &s : sheets)
            headers += int(find(s, "Spring Stroke").size());
        QCOMPARE(headers, 1);
        for (const PrintSheet &s : sheets)
            QVERIFY(!s.isEmpty());
    }

    void noGroupsPrintsTheHeader()
    {
        const QList<PrintSheet> sheets = GroupListLayout::PrintGroups(eventOf({}), letter(0));
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(texts(sheets.first()), QStringList({"Spring Stroke@0,0", "Dunes@0,18", "May 2, 2026@0,36"}));
    }
};

TOLVANE_TEST_MAIN(TestGroupListLayout)
#include "tst_grouplistlayout.moc"
