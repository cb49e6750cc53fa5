// The page arithmetic of the printed score cards: where every text, line, tee box and stroke dot
// of a card goes, two cards to a page, and the short names, column labels and the pars check.

#include "printfixture.h"
#include "printing/scorecardlayout.h"
#include "testlib/testenv.h"

#include <QRegularExpression>

using namespace PrintFixture;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kGrey(0x9A, 0x9A, 0x9A);

// Letter with 36-point margins: the card's left edge 27, the top card at 84, the bottom one at 432.
constexpr int L = 27;
constexpr int T = 84;

// The strokes marked for the first golfer of the top card, hole by hole ("0", "1" or "2").
QString marksOfFirstGolfer(const PrintSheet &s)
{
    const int rowY = T + 52 + 32;
    QString out(18, u'0');
    for (const PrintText &t : s.texts) {
        if (t.text != QStringLiteral(".") || t.y != rowY - 2)
            continue;
        int rel = t.x - (L + 72 + 38);
        bool second = false;
        if (rel % 18 == 3) {
            second = true;
            rel -= 3;
        }
        if (rel % 18 != 0)
            return QStringLiteral("dot off its place at x %1").arg(t.x);
        int column = rel / 18;
        const int hole = column <= 8 ? column + 1 : column;   // column 9 is "out"
        if (column == 9 || hole < 1 || hole > 18)
            return QStringLiteral("dot outside the holes at x %1").arg(t.x);
        if (t.size != 13)
            return QStringLiteral("dot of size %1").arg(t.size);
        const QChar was = out.at(hole - 1);
        out[hole - 1] = second ? (was == u'1' ? u'2' : u'?') : (was == u'0' ? u'1' : u'?');
    }
    return out;
}

// The pars printed on the card whose top is `top`, left to right.
QStringList parsOf(const PrintSheet &s, int top)
{
    QStringList pars;
    for (int k = 0; k < 22; ++k)
        for (const PrintText &t : s.texts)
            if (t.y == top + 46 && t.x == L + 108 + 18 * k + 4)
                pars << t.text;
    return pars;
}

} // namespace

class TestScoreCardLayout : public QObject
{
    Q_OBJECT
private slots:
    void oneCardOfThreeGolfers()
    {
        auto c = course();
        const GolferInfo g = group({"Ann Lee:1:11", "Bo Whittingham:2:--", "Cy Young:3:7"}, 3);
        const QList<PrintSheet> sheets =
            ScoreCardLayout::PrintGamesSC(eventOf({g}), *c, CardGames{"Skins", "Putts", false}, letter());
        QCOMPARE(sheets.size(), 1);
        const PrintSheet &s = sheets.first();
        const QStringList all = texts(s);

        // Title, group, and the golfers' blocks 48 apart from T + 52.
        for (const QString &expected : QStringList{
                 "Dunes - May 2, 2026 - 10:15@27,84", "Group #1@27,100",
                 "A  Lee@31,160", "T:1  H:11@31,176", "Score@101,152", "Skins@101,168", "Putts@101,184",
                 "B  Whittin...@31,208", "T:2  H:--@31,224", "Score@101,200",
                 "C  Young@31,256", "T:3  H:7@31,272", "Putts@101,280",
                 "Hole:@99,115", "Par:@99,130"})
            QVERIFY2(all.contains(expected), qPrintable(expected));
        for (const PrintText &t : s.texts) {
            QCOMPARE(t.size, 11);
            QCOMPARE(t.color, kBlack);
            QVERIFY(!t.bold);
        }
        QVERIFY(find(s, ".").isEmpty());          // no "Net" row, no dots
        QVERIFY(find(s, "Team Score").isEmpty());

        // Column labels and the pars of the most common tee (3) under the hole columns only.
        for (int k = 0; k < 21; ++k) {
            const QString label = ScoreCardLayout::getTxtVal(k);
            QVERIFY2(all.contains(QStringLiteral("%1@%2,115").arg(label).arg(L + 108 + 18 * k + 2)), qPrintable(label));
        }
        QCOMPARE(parsOf(s, T), kPars3.split(u','));
        QCOMPARE(first(s, "5")->x, L + 108 + 4);        // hole 1
        QCOMPARE(s.texts.at(all.indexOf("Hole:@99,115")).x, L + 72);

        // Black: a line above each golfer and the closing line, full card width; the 22 column
        // lines from T + 18 to T + 244, the last on the card's right edge.
        QStringList black = lines(s, kBlack);
        QStringList across = black.filter(QRegularExpression("^27,"));
        QCOMPARE(across, QStringList({"27,136-513,136", "27,184-513,184", "27,232-513,232", "27,280-513,280"}));
        for (int k = 0; k < 22; ++k)
            QVERIFY(black.contains(QStringLiteral("%1,102-%1,328").arg(L + 108 + 18 * k)));
        QCOMPARE(black.size(), 4 + 22);
        // Grey: the three rows of every golfer, from the headings to the right edge.
        QStringList grey = lines(s, kGrey);
        QCOMPARE(grey.size(), 9);
        QCOMPARE(grey.mid(0, 3), QStringList({"99,152-513,152", "99,168-513,168", "99,184-513,184"}));
        QCOMPARE(grey.last(), QString("99,280-513,280"));

        // Tee boxes: tee 1 black and tee 2 without a colour are outlined, tee 3 is filled blue.
        QCOMPARE(s.boxes.size(), 3);
        const int tops[3] = {162, 210, 258};
        for (int j = 0; j < 3; ++j) {
            const PrintBox &b = s.boxes.at(j);
            QCOMPARE(QRect(b.x, b.y, b.width, b.height), QRect(L, tops[j], 24, 18));
        }
        QVERIFY(!s.boxes.at(0).filled && s.boxes.at(0).color == kBlack);
        QVERIFY(!s.boxes.at(1).filled && s.boxes.at(1).color == kBlack);
        QVERIFY(s.boxes.at(2).filled && s.boxes.at(2).color == QColor(0, 0, 255));
    }

    void teamScoreLineLengthensTheColumns()
    {
        auto c = course();
        const QList<PrintSheet> sheets = ScoreCardLayout::PrintGamesSC(
            eventOf({group({"Ann Lee:1:11"})}), *c, CardGames{"", "", true}, letter());
        const PrintSheet &s = sheets.first();
        QVERIFY(texts(s).contains("Team Score@33,344"));
        const QStringList black = lines(s, kBlack);
        QVERIFY(black.contains("135,102-135,346"));
        // One golfer: the lines above him and below him; the empty headings print nothing visible.
        QCOMPARE(black.filter(QRegularExpression("^27,")), QStringList({"27,136-513,136", "27,184-513,184"}));
    }

    void emptyGroupPrintsItsFrame()
    {
        auto c = course();
        const PrintSheet s = ScoreCardLayout::PrintGamesSC(eventOf({group({})}), *c, CardGames{"Net", "", false},
                                                           letter()).first();
        QCOMPARE(lines(s, kBlack).filter(QRegularExpression("^27,")), QStringList({"27,136-513,136"}));
        QCOMPARE(lines(s, kBlack).size(), 1 + 22);
        QVERIFY(lines(s, kGrey).isEmpty());
        QVERIFY(s.boxes.isEmpty());
        QVERIFY(texts(s).contains("Group #1@27,100"));
        QVERIFY(texts(s).contains("Par:@99,130"));
        QCOMPARE(parsOf(s, T), kPars1.split(u','));
    }

    // Stroke dots in the "Net" row: one per stroke received, by the ranks of the golfer's tee.
    void strokeDots_data()
    {
        QTest::addColumn<QString>("heading2");
        QTest::addColumn<QString>("heading3");
        QTest::addColumn<QString>("golfer");
        QTest::addColumn<QString>("marks");
        QTest::newRow("handicap 0") << "Net" << "" << "Ann Lee:1:0" << "000000000000000000";
        QTest::newRow("handicap 7") << "Net" << "" << "Ann Lee:1:7" << "111111100000000000";
        QTest::newRow("handicap 18") << "Net" << "" << "Ann Lee:1:18" << "111111111111111111";
        QTest::newRow("handicap 20") << "Net" << "" << "Ann Lee:1:20" << "221111111111111111";
        QTest::newRow("handicap 36") << "Net" << "" << "Ann Lee:1:36" << "222222222222222222";
        QTest::newRow("handicap 40") << "Net" << "" << "Ann Lee:1:40" << "222222222222222222";
        QTest::newRow("no handicap") << "Net" << "" << "Ann Lee:1:--" << "000000000000000000";
        QTest::newRow("plus handicap") << "Net" << "" << "Ann Lee:1:-2" << "000000000000000000";
        QTest::newRow("tee 2 ranks") << "Net" << "" << "Ann Lee:2:3" << "110000000100000000";
        QTest::newRow("lower case") << "net" << "" << "Ann Lee:1:2" << "110000000000000000";
        QTest::newRow("upper case") << "NET" << "" << "Ann Lee:1:2" << "110000000000000000";
        QTest::newRow("Net in the third row") << "Skins" << "Net" << "Ann Lee:1:18" << "000000000000000000";
        QTest::newRow("Net with a blank") << "Net " << "" << "Ann Lee:1:18" << "000000000000000000";
        QTest::newRow("tee without ranks") << "Net" << "" << "Ann Lee:5:18" << "000000000000000000";
    }
    void strokeDots()
    {
        QFETCH(QString, heading2);
        QFETCH(QString, heading3);
        QFETCH(QString, golfer);
        QFETCH(QString, marks);
        auto c = course();
        const QList<PrintSheet> sheets = ScoreCardLayout::PrintGamesSC(
            eventOf({group({golfer, "Bo Li:1:36"})}), *c, CardGames{heading2, heading3, false}, letter());
        QCOMPARE(marksOfFirstGolfer(sheets.first()), marks);
    }

    void dotsFollowTheGolfersTeeAndParsTheGroups()
    {
        auto c = course();
        // Golfer on tee 2 in a group whose most common tee is 3.
        const PrintSheet s = ScoreCardLayout::PrintGamesSC(eventOf({group({"Ann Lee:2:3", "Bo Li:3:0", "Cy Po:3:0"}, 3)}),
                                                           *c, CardGames{"Net", "", false}, letter()).first();
        QCOMPARE(marksOfFirstGolfer(s), QString("110000000100000000"));
        QCOMPARE(first(s, "5")->x, L + 108 + 4);   // tee 3's first par
        QVERIFY(texts(s).contains("5@463,130"));   // and its last
    }

    void twoCardsToAPage_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("pages");
        for (int n : {1, 2, 3, 4, 5, 6, 30})
            QTest::newRow(qPrintable(QStringLiteral("%1 cards").arg(n))) << n << (n + 1) / 2;
    }
    void twoCardsToAPage()
    {
        QFETCH(int, cards);
        QFETCH(int, pages);
        auto c = course();
        const QList<PrintSheet> sheets =
            ScoreCardLayout::PrintGamesSC(eventOf(groups(cards)), *c, CardGames{}, letter());
        QCOMPARE(sheets.size(), pages);
        for (int n = 1; n <= cards; ++n) {
            const PrintSheet &s = sheets.at((n - 1) / 2);
            const PrintText *g = first(s, QStringLiteral("Group #%1").arg(n));
            QVERIFY(g);
            // Top card at printTop + 48 = 84, bottom card at 72 + 720 / 2 = 432.
            QCOMPARE(g->y, (n % 2 == 1 ? 84 : 432) + 16);
            QVERIFY(first(s, QStringLiteral("G  G%1a").arg(n)));
        }
        QVERIFY(!sheets.last().isEmpty());
        QVERIFY(ScoreCardLayout::PrintGamesSC(eventOf({}), *c, CardGames{}, letter()).isEmpty());
    }

    void placesFollowThePage()
    {
        PrintPageValues p = letter(18);   // 576 x 756, top offset 18
        QCOMPARE(ScoreCardLayout::cardLeft(p), 45);
        QCOMPARE(ScoreCardLayout::cardTop(0, p), 66);
        QCOMPARE(ScoreCardLayout::cardTop(1, p), 450);
        p.width = 485;   // narrower than a card: the odd point goes left, toward zero
        QCOMPARE(ScoreCardLayout::cardLeft(p), 0);
    }

    void shortNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");
        QTest::newRow("short") << "Ann Lee" << "A  Lee";
        QTest::newRow("seven letters") << "Al Johnson" << "A  Johnson";
        QTest::newRow("eight letters") << "Al Johnsons" << "A  Johnson...";
        QTest::newRow("long") << "Bo Whittingham" << "B  Whittin...";
        QTest::newRow("three words") << "Mary Ann Smith" << "M  Ann Smi...";
        QTest::newRow("no blank") << "Madonna" << "Madonna";
        QTest::newRow("no blank, long") << "PrinceRogersNelson" << "PrinceRo...";
        QTest::newRow("empty") << "" << "";
    }
    void shortNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, shortName);
        QCOMPARE(ScoreCardLayout::truncatePlayerName(name), shortName);
    }

    void columnLabels()
    {
        QStringList labels;
        for (int k = 0; k < 22; ++k)
            labels << ScoreCardLayout::getTxtVal(k);
        QCOMPARE(labels, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "out", "10", "11", "12", "13",
                                      "14", "15", "16", "17", "18", "in", "tot", ""}));
    }

    void parsCheck()
    {
        auto c = course();
        QCOMPARE(ScoreCardLayout::groupWithoutPars(groups(3), *c), 0);
        QList<GolferInfo> gs = groups(3);
        gs[1].mostCommTee = 4;   // 17 pars
        QCOMPARE(ScoreCardLayout::groupWithoutPars(gs, *c), 2);
        gs[1].mostCommTee = 3;
        gs[2].mostCommTee = 5;   // none
        QCOMPARE(ScoreCardLayout::groupWithoutPars(gs, *c), 3);
        gs[2].mostCommTee = 0;   // no tee at all
        QCOMPARE(ScoreCardLayout::groupWithoutPars(gs, *c), 3);
        QCOMPARE(ScoreCardLayout::groupWithoutPars({}, *c), 0);
        QCOMPARE(ScoreCardLayout::parsMessage(), QString("Course Pars are not correctly set."));
    }

    void gamesFromTheDialogsTexts()
    {
        const CardGames g = CardGames::fromHeadings({" Net", "Skins ", "Y"});
        QCOMPARE(g.secondRow, QString(" Net"));
        QCOMPARE(g.thirdRow, QString("Skins "));
        QVERIFY(g.teamLine);
        QVERIFY(!g.marksStrokes());   // texts are taken as typed
        QVERIFY(!CardGames::fromHeadings({"", "", "N"}).teamLine);
        QVERIFY(!CardGames::fromHeadings({}).teamLine);
    }
};

TOLVANE_TEST_MAIN(TestScoreCardLayout)
#include "tst_scorecardlayout.moc"
