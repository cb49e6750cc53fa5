// The event as the event window works on it, without a window: gestures played as scripts
// against a small roster, and what the event would store afterwards.

#include "courses/mycourse.h"
#include "events/eventdraft.h"
#include "testlib/coreenv.h"

#include <memory>

namespace {

// Golfers 1 to 9, "G1" to "G9"; golfer n has index n and plays tee slot 0 (slope 113, so his
// handicap is n), except golfer 5: index 10.5, first tee slot 2 (no slope), second slot 1
// (slope 120: 11.15, shown 11).
QList<EventRoster::Golfer> roster(const QList<qint64> &ids = {1, 2, 3, 4, 5})
{
    // Keeps the order of `ids`, so the rows offered follow it; an id given twice is appended
    // twice.
    QList<EventRoster::Golfer> out;
    for (qint64 id : ids)
        out.append({id, QStringLiteral("G%1").arg(id)});
    return out;
}

// Names for golfers 1 to 9 only, built by `roster` so they match the names `play` gives; a golfer
// outside this hash, such as 42 in `load`, is unknown to `load` and left out.
QHash<qint64, QString> rosterNames()
{
    QHash<qint64, QString> names;
    for (const EventRoster::Golfer &g : roster({1, 2, 3, 4, 5, 6, 7, 8, 9}))
        names.insert(g.golferID, g.name);
    return names;
}

// Slope per tee slot 0 to 4, where slot i is tee i + 1; a slope of 0 makes tees 3 to 5 unusable,
// which is why golfer 5, preferring slot 2, falls back to slot 1: 10.5 x 120 / 113 = 11.15, shown
// 11.
const QList<qint64> kSlopes{113, 120, 0, 0, 0};

// A course whose tees `withPars` (slots 0 to 4) have their pars.
std::shared_ptr<myCourse> courseWithPars(const QList<bool> &withPars = {true, true, true, true, true})
{
    // Only the pars are filled in; slopes come separately through `setHandicapFacts`, so a tee is
    // usable only when both calls give it something.
    auto course = std::make_shared<myCourse>();
    for (int i = 0; i < 5; ++i)
        course->teePars[size_t(i)] = withPars.at(i) ? QStringLiteral("4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4") : QString();
    return course;
}

// Per the roster comment the three values are first tee slot, second tee slot and index.
QHash<qint64, EventRoster::HdcpInfo> facts()
{
    QHash<qint64, EventRoster::HdcpInfo> f;
    // Golfers 1 to 9 prefer slot 0 both times, with index equal to their id.
    for (qint64 id = 1; id <= 9; ++id)
        f.insert(id, {0, 0, double(id)});
    // `insert` replaces the entry made in the loop, so golfer 5 alone prefers slot 2, then slot 1.
    f.insert(5, {2, 1, 10.5});
    return f;
}

// Empty parts are skipped, so "" gives an empty list and `place:` or `auto:` parts with no ids
// give empty boxes; text that is not a number becomes 0.
QList<qint64> ids(const QString &list)
{
    QList<qint64> out;
    for (const QString &s : list.split(u',', Qt::SkipEmptyParts))
        out << s.toLongLong();
    return out;
}

// Plays one gesture script, words separated by blanks:
//   offer           the whole roster 1-5 offered, everybody ticked (a new event's list)
//   team:1,2,3      those golfers offered with their remembered ticks (a team chosen)
//   tick:R untick:R the participant row R (0 first); all / none: every row
//   hide            the unticked rows dropped    readd:ID   golfer ID added again
//   hdcp            the course (pars on every tee, slopes kSlopes) and the handicap facts
//                   handed in, and every handicap recomputed
//   manual / byhand-off   grouping by hand on or off
//   drop:ID>B@T     golfer ID dropped into box B on tee T      out:B.R   row R of box B taken out
//   undo            "Undo Move"         recount   the boxes to show recounted
//   auto:1,2|3,4    the automatic grouping's result, one group per "|", every golfer on tee 1
//   final           the event marked final
//   set:B=2,1       box B shows golfers 2 and 1 on tee 1    clear     every box emptied
//   place:1,2|3     stored groups shown again (as auto, the list kept)
void play(EventDraft &d, const QString &script)
{
    // An empty script, as in `differs` "nothing done", plays nothing; an unknown word fails the
    // test through `QFAIL`, which also returns from `play`.
    for (const QString &word : script.split(u' ', Qt::SkipEmptyParts)) {
        // The verb is the text before the first colon and the argument all after it: "drop:2>1@1"
        // gives "drop" and "2>1@1"; a word without a colon gets an empty argument.
        const QString verb = word.section(u':', 0, 0);
        const QString arg = word.section(u':', 1);
        // `false` offers a fresh list, so earlier ticks are forgotten, while `team` passes `true`
        // to keep them.
        if (verb == u"offer")
            d.offer(roster(), false);
        else if (verb == u"team")
            d.offer(roster(ids(arg)), true);
        else if (verb == u"tick" || verb == u"untick")
            d.tick(arg.toInt(), verb == u"tick");
        else if (verb == u"all" || verb == u"none")
            d.tickAll(verb == u"all");
        else if (verb == u"hide")
            d.hideUnticked();
        else if (verb == u"readd")
            d.reAdd(arg.toLongLong(), QStringLiteral("G") + arg);
        else if (verb == u"hdcp") {
            // The course goes in before the facts and the recompute, so the recompute finds pars
            // on every tee and kSlopes decides which tees count.
            d.setCourse(1, courseWithPars());
            d.setHandicapFacts(kSlopes, facts());
            d.recomputeHandicaps(true);
        } else if (verb == u"manual")
            d.setManualMode(true);
        else if (verb == u"byhand-off")
            d.setManualMode(false);
        else if (verb == u"drop") {
            // "5>1@3" gives golfer 5, box 1 and tee "3", the tee handed on as text.
            const qint64 id = arg.section(u'>', 0, 0).toLongLong();
            const int box = arg.section(u'>', 1).section(u'@', 0, 0).toInt();
            d.drop(id, box, arg.section(u'@', 1));
        } else if (verb == u"out")
            d.takeOut(arg.section(u'.', 0, 0).toInt(), arg.section(u'.', 1).toInt());
        else if (verb == u"undo")
            d.undo();
        else if (verb == u"recount")
            d.recount();
        else if (verb == u"set") {
            // Members get an empty handicap and tee "1"; ids given twice are kept twice here,
            // leaving it to `setBox` to keep each golfer once and at most four.
            EventDraft::Box b;
            for (qint64 id : ids(arg.section(u'=', 1)))
                b.append({id, QStringLiteral("G%1").arg(id), QString(), QStringLiteral("1")});
            // The box number is the text before "=", so "set:2=1,3" fills box 2.
            d.setBox(arg.section(u'=', 0, 0).toInt(), b);
        } else if (verb == u"clear")
            d.clearBoxes();
        else if (verb == u"auto" || verb == u"place") {
            // Each part between "|" becomes one box in order; `split` keeps empty parts, so "1||2"
            // leaves an empty box between.
            QList<EventDraft::Box> groups;
            for (const QString &g : arg.split(u'|')) {
                EventDraft::Box b;
                // The handicap is whatever `memberHandicap` gives for tee "1", empty before `hdcp`
                // ("1^^1"), 11 for golfer 5 after it.
                for (qint64 id : ids(g))
                    b.append({id, QStringLiteral("G%1").arg(id), d.memberHandicap(id, QStringLiteral("1")),
                              QStringLiteral("1")});
                groups << b;
            }
            // `applyAutoGroups` empties the participant list, while `placeGroups` keeps it and
            // only takes out the golfers it places.
            if (verb == u"auto")
                d.applyAutoGroups(groups);
            else
                d.placeGroups(groups);
        } else if (verb == u"final")
            d.setFinal(true);
        else
            QFAIL(qPrintable(QStringLiteral("unknown gesture ") + word));
    }
}

} // namespace

// Plays gesture scripts against a bare EventDraft and checks the stored texts: particList is
// "id^handicap" rows joined by commas, groups is "id^handicap^tee" members joined by commas with a
// tab between boxes.
class TestEventDraft : public QObject
{
    Q_OBJECT
private slots:
    // Gestures, and the participant list, the groups, the boxes in use, the total and the
    // remembered move they leave.
    void gestures_data()
    {
        // Every row starts from an empty draft; `shown` changes only when a gesture recounts,
        // drops or places, so rows without those keep 0.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("particList");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("total");
        // Box number of the move Undo Move would take back.
        QTest::addColumn<int>("moveBox");   // 0: nothing to undo

        // Five ticked golfers need two boxes of four: 5 / 4 rounded up gives 2.
        QTest::newRow("new event") << "offer recount" << "1^,2^,3^,4^,5^" << "" << 2 << 5 << 0;
        // Row 1 is golfer 2; unticked golfers are left out of particList and of the total, 4
        // golfers fit one box.
        QTest::newRow("untick counts less") << "offer untick:1 recount" << "1^,3^,4^,5^" << "" << 1 << 4 << 0;
        QTest::newRow("none ticked") << "offer none recount" << "" << "" << 0 << 0 << 0;
        QTest::newRow("none then all") << "offer none all recount" << "1^,2^,3^,4^,5^" << "" << 2 << 5 << 0;
        // Golfer 2's untick is remembered through the team; golfer 6, new to the list, is ticked,
        // so only 3 and 6 are stored and counted.
        QTest::newRow("team keeps remembered ticks")
            << "offer untick:1 team:2,3,6" << "3^,6^" << "" << 0 << 2 << 0;
        QTest::newRow("a new list forgets the ticks") << "offer untick:1 offer" << "1^,2^,3^,4^,5^" << "" << 0 << 5 << 0;
        // Golfers 1 to 4 play tee 1 at slope 113, so the handicap equals the index; golfer 5's
        // first tee has no slope, and his second gives 11.
        QTest::newRow("handicaps: first tee, else the second")
            << "offer hdcp" << "1^1,2^2,3^3,4^4,5^11" << "" << 0 << 5 << 0;
        // The dropped golfer leaves the list but still counts toward the total of 5; the handicap
        // stays empty without the course facts.
        QTest::newRow("drop") << "offer manual drop:2>1@1" << "1^,3^,4^,5^" << "2^^1" << 1 << 5 << 1;
        // On tee 1, slope 113, golfer 5's 10.5 is stored as 11.
        QTest::newRow("drop takes the tee's handicap")
            << "offer hdcp manual drop:5>1@1" << "1^1,2^2,3^3,4^4" << "5^11^1" << 1 << 5 << 1;
        // Tee 3 lies in slot 2, whose slope is 0, so the handicap is shown as "--" but the chosen
        // tee is kept.
        QTest::newRow("drop on a tee without slope")
            << "offer hdcp manual drop:5>1@3" << "1^1,2^2,3^3,4^4" << "5^--^3" << 1 << 5 << 1;
        // Dropped before any course, golfer 5 keeps tee 3; the later recompute moves him to tee 2,
        // slope 120, giving 11.
        QTest::newRow("a tee without slope moves to the first usable one")
            << "offer manual drop:5>1@3 hdcp" << "1^1,2^2,3^3,4^4" << "5^11^2" << 1 << 5 << 1;
        // A box holds four, so the fifth golfer stays listed; the remembered move remains the
        // fourth drop.
        QTest::newRow("fifth drop refused")
            << "offer manual drop:1>1@1 drop:2>1@1 drop:3>1@1 drop:4>1@1 drop:5>1@1"
            << "5^" << "1^^1,2^^1,3^^1,4^^1" << 1 << 5 << 1;
        // Row 1 (golfer 2) is unticked, so the drop is refused and nothing is remembered to undo.
        QTest::newRow("unticked golfer cannot be dropped")
            << "offer untick:1 manual drop:2>1@1" << "1^,3^,4^,5^" << "" << 0 << 4 << 0;
        // Box 31 is past the 30 boxes a draft has.
        QTest::newRow("box 31 refused") << "offer manual drop:2>31@1" << "1^,2^,3^,4^,5^" << "" << 0 << 5 << 0;
        QTest::newRow("golfer not listed refused") << "offer manual drop:9>1@1" << "1^,2^,3^,4^,5^" << "" << 0 << 5 << 0;
        // Box 2 stays empty between filled boxes 1 and 3, stored as an empty field ("\t\t"); three
        // boxes are shown because box 3 is filled.
        QTest::newRow("empty box between filled ones stays")
            << "offer manual drop:1>1@1 drop:2>3@2" << "3^,4^,5^" << "1^^1\t\t2^^2" << 3 << 5 << 3;
        // Undo appends golfer 2 to the list end, handicap 2, and clears the move.
        QTest::newRow("undo puts him back at the end")
            << "offer hdcp manual drop:2>1@1 undo" << "1^1,3^3,4^4,5^11,2^2" << "" << 1 << 5 << 0;
        // Only the last drop is remembered: the first undo returns golfer 3, the second finds
        // nothing, and golfer 2 stays boxed.
        QTest::newRow("undo twice does nothing more")
            << "offer manual drop:2>1@1 drop:3>1@1 undo undo" << "1^,4^,5^,3^" << "2^^1" << 1 << 5 << 0;
        // Taking out row 0 of box 1 returns golfer 2 to the list end and clears the move, so the
        // undo that follows leaves golfer 3 in his box.
        QTest::newRow("take out forgets the move")
            << "offer hdcp manual drop:2>1@1 drop:3>1@1 out:1.0 undo"
            << "1^1,4^4,5^11,2^2" << "3^3^1" << 1 << 5 << 0;
        // After "none" only the boxed golfer counts (total 1); the recount in manual mode keeps
        // one box shown.
        QTest::newRow("recount while by hand shows nothing new")
            << "offer manual drop:1>1@1 none recount" << "" << "1^^1" << 1 << 1 << 1;
        // A total of 1 alone needs one box, but box 3 is filled, so three stay shown.
        QTest::newRow("recount keeps a filled box shown")
            << "offer manual drop:1>3@1 byhand-off none recount" << "" << "\t\t1^^1" << 3 << 1 << 3;
        // Rows 0 and 4 are golfers 1 and 5; hiding removes them from the list entirely, so the
        // total falls to 3.
        QTest::newRow("hide drops the unticked")
            << "offer untick:0 untick:4 hide" << "2^,3^,4^" << "" << 0 << 3 << 0;
        // Golfer 2 is still listed, though unticked, so the re-add is refused and he is not ticked
        // again.
        QTest::newRow("re-add of a listed golfer refused") << "offer untick:1 readd:2" << "1^,3^,4^,5^" << "" << 0 << 4 << 0;
        QTest::newRow("re-add of a boxed golfer refused")
            << "offer manual drop:2>1@1 readd:2" << "1^,3^,4^,5^" << "2^^1" << 1 << 5 << 1;
        // With all ticked, hide removes nobody; golfer 7 is appended ticked, making six.
        QTest::newRow("re-add appends, ticked") << "offer hide readd:7" << "1^,2^,3^,4^,5^,7^" << "" << 0 << 6 << 0;
        QTest::newRow("automatic groups empty the list")
            << "offer hdcp auto:1,2,3|4,5" << "" << "1^1^1,2^2^1,3^3^1\t4^4^1,5^11^1" << 2 << 5 << 0;
        // A group of five keeps its first four; golfer 5 returns to the list with handicap 11.
        QTest::newRow("a fifth golfer in a group goes back to the list")
            << "offer hdcp auto:1,2,3,4,5" << "5^11" << "1^1^1,2^2^1,3^3^1,4^4^1" << 1 << 5 << 0;
        // The automatic result replaces the drop of golfer 1, keeping him once, and forgets the
        // move, so undo changes nothing.
        QTest::newRow("automatic groups forget the move")
            << "offer manual drop:1>1@1 auto:1,2,3|4,5 undo" << "" << "1^^1,2^^1,3^^1\t4^^1,5^^1" << 2 << 5 << 0;
        QTest::newRow("a box in another order")
            << "offer manual drop:1>1@1 drop:2>1@1 set:1=2,1" << "3^,4^,5^" << "2^^1,1^^1" << 1 << 5 << 1;
        // Golfer 1 is taken from box 1, leaving it empty (the leading tab), the second 3 is
        // dropped, and box 2 takes the first four distinct golfers, so golfer 2, last, stays
        // listed; the move of box 1 is kept.
        QTest::newRow("a box filled by itself takes its golfers from the list and the other boxes")
            << "offer manual drop:1>1@1 set:2=1,3,3,4,5,2" << "2^" << "\t1^^1,3^^1,4^^1,5^^1" << 2 << 5 << 1;
        // Undo looks for golfer 2 in box 1 as it is now, after `setBox` refilled it.
        QTest::newRow("undo finds the golfer in his box filled again")
            << "offer manual drop:2>1@1 set:1=2 undo" << "1^,3^,4^,5^,2^" << "" << 1 << 5 << 0;
        // Cleared golfers are not listed again, so only the four still listed count.
        QTest::newRow("emptied boxes leave the list")
            << "offer manual drop:1>1@1 clear" << "2^,3^,4^,5^" << "" << 1 << 4 << 0;
        // Golfer 1 was hidden from the list, yet placing him counts him again: four listed plus
        // one boxed makes 5.
        QTest::newRow("stored groups shown again keep the list")
            << "offer untick:0 hide place:1" << "2^,3^,4^,5^" << "1^^1" << 1 << 5 << 0;
        // Golfer 1 named in two groups stays in the first; golfers 1, 2 and 3 leave the list.
        QTest::newRow("stored groups shown again take their golfers from the list")
            << "offer place:1,2|3,1" << "4^,5^" << "1^^1,2^^1\t3^^1" << 2 << 5 << 0;
    }
    void gestures()
    {
        QFETCH(QString, script);
        QFETCH(QString, particList);
        QFETCH(QString, groups);
        QFETCH(int, shown);
        QFETCH(int, total);
        QFETCH(int, moveBox);
        EventDraft d;
        play(d, script);
        const EventRecord rec = d.record();
        QCOMPARE(rec.particList, particList);
        QCOMPARE(rec.groups, groups);
        QCOMPARE(d.shownBoxes(), shown);
        QCOMPARE(d.total(), qint64(total));
        // `move()` empty means nothing to undo, compared as box 0.
        QCOMPARE(d.move() ? d.move()->box : 0, moveBox);
        // Whatever the gestures did, every golfer is in one place only.
        QList<qint64> seen;
        for (const EventDraft::Participant &p : d.participants())
            seen << p.id;
        for (int b = 1; b <= EventDraft::kMaxBoxes; ++b) {
            QVERIFY(d.box(b).size() <= EventDraft::kBoxSize);
            for (const EventDraft::Member &m : d.box(b))
                seen << m.id;
        }
        QCOMPARE(QSet<qint64>(seen.cbegin(), seen.cend()).size(), seen.size());
    }

    void dragAllowed_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("by hand, ticked") << "offer manual" << 0 << true;
        QTest::newRow("not by hand") << "offer" << 0 << false;
        QTest::newRow("unticked") << "offer manual untick:0" << 0 << false;
        QTest::newRow("final") << "offer manual final" << 0 << false;
        // Only rows 0 to 4 exist after `offer`.
        QTest::newRow("no such row") << "offer manual" << 5 << false;
        // Dropping the fifth golfer empties the list and ends grouping by hand, so golfer 7
        // re-added afterwards, at row 0, cannot be dragged.
        QTest::newRow("the last drop ends grouping by hand")
            << "offer manual drop:1>1@1 drop:2>1@1 drop:3>1@1 drop:4>1@1 drop:5>2@1 readd:7" << 0 << false;
    }
    void dragAllowed()
    {
        QFETCH(QString, script);
        QFETCH(int, row);
        QFETCH(bool, allowed);
        EventDraft d;
        play(d, script);
        QCOMPARE(d.canDrag(row), allowed);
    }

    void groupButtons_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("byHand");
        QTest::addColumn<bool>("automatic");
        // Grouping by hand needs a ticked listed golfer; automatic grouping is refused with four
        // and allowed with five.
        QTest::newRow("nobody ticked") << "offer none" << false << false;
        QTest::newRow("four ticked") << "offer untick:0" << true << false;
        QTest::newRow("five ticked") << "offer" << true << true;
        // Only the list counts: golfers already in boxes do not.
        QTest::newRow("four listed, one boxed") << "offer manual drop:1>1@1" << true << false;
    }
    void groupButtons()
    {
        QFETCH(QString, script);
        QFETCH(bool, byHand);
        QFETCH(bool, automatic);
        EventDraft d;
        play(d, script);
        QCOMPARE(d.canGroupByHand(), byHand);
        QCOMPARE(d.canGroupAutomatically(), automatic);
    }

    // Boxes shown for a total: a group of up to four each, never fewer than the last filled box.
    void boxesForTotal_data()
    {
        QTest::addColumn<int>("golfers");
        QTest::addColumn<int>("shown");
        // Shown boxes are the golfers divided by 4 rounded up, capped at 30: 9 gives 3, 121 gives
        // 31 capped to 30.
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("4") << 4 << 1;
        QTest::newRow("5") << 5 << 2;
        QTest::newRow("9") << 9 << 3;
        QTest::newRow("120") << 120 << 30;
        QTest::newRow("121") << 121 << 30;
    }
    void boxesForTotal()
    {
        QFETCH(int, golfers);
        QFETCH(int, shown);
        QList<qint64> all;
        for (int i = 1; i <= golfers; ++i)
            all << i;
        EventDraft d;
        // `roster` builds golfers up to any count, not only 1 to 9.
        d.offer(roster(all), false);
        QVERIFY(d.recount());
        QCOMPARE(d.shownBoxes(), shown);
    }

    // A stored event comes back as it was stored, byte for byte; what cannot be shown is left out.
    void load_data()
    {
        QTest::addColumn<QString>("particList");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("particBack");
        QTest::addColumn<QString>("groupsBack");
        QTest::addColumn<int>("shown");
        QTest::newRow("empty") << "" << "" << "" << "" << 0;
        // Handicap "--" and tees 1 and 2 come back unchanged; two boxes are filled, so two are
        // shown.
        QTest::newRow("list and groups") << "1^3,2^--" << "3^3^1,4^^2\t5^11^2" << "1^3,2^--"
                                         << "3^3^1,4^^2\t5^11^2" << 2;
        QTest::newRow("gap kept") << "" << "1^1^1\t\t2^2^1" << "" << "1^1^1\t\t2^2^1" << 3;
        QTest::newRow("leading gap kept") << "" << "\t2^2^1" << "" << "\t2^2^1" << 2;
        // Tabs after the last filled box hold only empty boxes, so they are not written back and
        // one box is shown.
        QTest::newRow("trailing tabs dropped") << "" << "1^1^1\t\t" << "" << "1^1^1" << 1;
        // Six listed plus one boxed makes seven golfers, two boxes.
        QTest::newRow("boxes for the total") << "1^,2^,3^,4^,5^,6^" << "7^7^1" << "1^,2^,3^,4^,5^,6^" << "7^7^1" << 2;
        // Golfer 42 is not in rosterNames, so he leaves both the list and box 1.
        QTest::newRow("golfer off the roster left out") << "1^1,42^3" << "42^4^1,2^2^1" << "1^1" << "2^2^1" << 1;
        // The fifth member returns to the list with his handicap, without the tee: "6^6"; two
        // boxes are shown for seven golfers.
        QTest::newRow("fifth golfer back to the list")
            << "1^1" << "2^2^1,3^3^1,4^4^1,5^5^1,6^6^2" << "1^1,6^6" << "2^2^1,3^3^1,4^4^1,5^5^1" << 2;
        QTest::newRow("a golfer twice in a box kept once") << "" << "2^2^1,2^2^1" << "" << "2^2^1" << 1;
        QTest::newRow("a golfer in the list and a box: in his box")
            << "1^1,2^2,3^3" << "2^2^1,4^4^1" << "1^1,3^3" << "2^2^1,4^4^1" << 1;
        QTest::newRow("a golfer in two boxes: in the first")
            << "" << "2^2^1\t3^3^1,2^2^2" << "" << "2^2^1\t3^3^1" << 2;
        QTest::newRow("a golfer twice in the list") << "1^1,2^2,1^1" << "" << "1^1,2^2" << "" << 1;
        QTest::newRow("a fifth golfer also listed: back to the list once")
            << "6^6" << "2^2^1,3^3^1,4^4^1,5^5^1,6^6^2" << "6^6" << "2^2^1,3^3^1,4^4^1,5^5^1" << 2;
    }
    void load()
    {
        QFETCH(QString, particList);
        QFETCH(QString, groups);
        QFETCH(QString, particBack);
        QFETCH(QString, groupsBack);
        QFETCH(int, shown);
        EventRecord rec;
        // Fields that the draft only carries over must come back equal in `record()`.
        rec.recID = 17;
        rec.eventName = QStringLiteral("Spring Open");
        rec.courseID = QStringLiteral("3");
        // EventTime "13:05" must come back as "1:05" with pm set, and holeTot 1 as nine holes.
        rec.eventDate = QStringLiteral("Saturday, April 4, 2026");
        rec.eventTime = QStringLiteral("13:05");
        rec.holeTot = 1;
        rec.particList = particList;
        rec.groups = groups;
        rec.notes = QStringLiteral("Notes: shotgun start");
        EventDraft d;
        QString error;
        QVERIFY2(d.load(rec, rosterNames(), &error), qPrintable(error));
        QCOMPARE(d.id(), qint64(17));
        QCOMPARE(d.courseID(), qint64(3));
        QCOMPARE(d.time(), QStringLiteral("1:05"));
        QVERIFY(d.pm());
        QVERIFY(d.is9Holes());
        QCOMPARE(d.shownBoxes(), shown);
        QVERIFY(!d.move());
        EventRecord expected = rec;
        expected.particList = particBack;
        expected.groups = groupsBack;
        QCOMPARE(d.record(), expected);
        // Each golfer shown is counted once: in the list or in his box.
        const std::optional<QList<EventTexts::GroupBox>> boxesBack = EventTexts::parseGroups(groupsBack);
        QVERIFY(boxesBack);
        qsizetype placed = 0;
        for (const EventTexts::GroupBox &box : *boxesBack)
            placed += box.size();
        QCOMPARE(d.total(), qint64(EventTexts::parseParticList(particBack).size() + placed));
        // A load marks the draft as stored, so nothing differs yet.
        QVERIFY(!d.differs());
    }

    // The printouts get the filled boxes in use in box order with their own numbers; each group's
    // card takes the course's most common tee of the group, tee 1 without a course.
    void printed()
    {
        EventRecord rec;
        rec.eventName = QStringLiteral("Spring Open");
        rec.eventDate = QStringLiteral("Saturday, April 4, 2026");
        rec.eventTime = QStringLiteral("8:30");
        // Box 2 is empty, box 3 holds golfer 4 on tee 3; the stored handicaps are printed as they
        // stand.
        rec.groups = QStringLiteral("1^5^2,2^7^2,3^9^1\t\t4^11^3");
        EventDraft d;
        QString error;
        QVERIFY2(d.load(rec, rosterNames(), &error), qPrintable(error));
        d.setCourse(1, courseWithPars());

        PrintedEvent ev = d.printed(QStringLiteral("Merrowind Links"));
        QCOMPARE(ev.eventName, QStringLiteral("Spring Open"));
        QCOMPARE(ev.courseName, QStringLiteral("Merrowind Links"));
        QCOMPARE(ev.date, QStringLiteral("Saturday, April 4, 2026"));
        QCOMPARE(ev.time, QStringLiteral("8:30"));
        // The empty box 2 is skipped, but the printed boxes keep their own numbers 1 and 3.
        QCOMPARE(ev.boxNumbers, (QList<int>{1, 3}));
        QCOMPARE(ev.groups.size(), 2);
        const QHash<qint64, QString> names = rosterNames();
        QCOMPARE(ev.groups.at(0).mNames, (QStringList{names.value(1), names.value(2), names.value(3)}));
        // Tees 2, 2 and 1 make tee 2 the most common; box 3's single golfer gives tee 3.
        QCOMPARE(ev.groups.at(0).mTees, (QList<int>{2, 2, 1}));
        QCOMPARE(ev.groups.at(0).mCrsHdcp, (QStringList{"5", "7", "9"}));
        QCOMPARE(ev.groups.at(0).mostCommTee, 2);
        QCOMPARE(ev.groups.at(1).mNames, QStringList{names.value(4)});
        QCOMPARE(ev.groups.at(1).mostCommTee, 3);

        // Without a course every card falls back to tee 1.
        d.setCourse(0, nullptr);
        ev = d.printed(QString());
        QCOMPARE(ev.groups.at(0).mostCommTee, 1);
        QCOMPARE(ev.groups.at(1).mostCommTee, 1);
        QVERIFY(ev.courseName.isEmpty());
    }

    void loadRefused_data()
    {
        QTest::addColumn<int>("holeTot");
        QTest::addColumn<QString>("groups");
        // Hole totals 0 and 1 load elsewhere; 2 is refused.
        QTest::newRow("holes unreadable") << 2 << "";
        // Thirty-one filled groups exceed the 30 boxes; the last tab is dropped.
        QTest::newRow("31 groups") << 0 << QStringLiteral("1^1^1\t").repeated(31);
    }
    void loadRefused()
    {
        QFETCH(int, holeTot);
        QFETCH(QString, groups);
        EventDraft d;
        // The draft holds a drop, so a refused load is shown to leave its state, record included,
        // untouched.
        play(d, QStringLiteral("offer manual drop:1>1@1"));
        const EventRecord before = d.record();
        EventRecord rec;
        rec.recID = 4;
        rec.holeTot = holeTot;
        rec.groups = groups;
        QString error;
        QVERIFY(!d.load(rec, rosterNames(), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(d.record(), before);
    }

    // Unsaved changes: what would be stored, not how the organiser got there.
    void differs_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("differs");
        // Each row starts from an offered, ticked roster marked stored.
        QTest::newRow("nothing done") << "" << false;
        // Only the stored texts are compared, so ticking back restores them.
        QTest::newRow("untick and tick again") << "untick:1 tick:1" << false;
        QTest::newRow("untick") << "untick:1" << true;
        // Undo appends golfer 2 at the list end; the same golfers with the same ticks do not count
        // as a change, only the order moved.
        QTest::newRow("drop and undo: order changed only") << "manual drop:2>1@1 undo" << false;
        QTest::newRow("drop") << "manual drop:2>1@1" << true;
        QTest::newRow("recount only") << "recount" << false;
        // The handicaps now written into particList change the stored text.
        QTest::newRow("handicaps computed") << "hdcp" << true;
        // Marking final changes nothing that `differs` compares.
        QTest::newRow("marked final") << "final" << false;
        QTest::newRow("a team chosen") << "team:1,2" << true;
        // A team listing all five gives the same list as the full roster.
        QTest::newRow("a team chosen, then all teams again") << "team:1,2 team:1,2,3,4,5" << false;
        QTest::newRow("a team that holds every participant") << "team:1,2,3,4,5" << false;
    }
    void differs()
    {
        QFETCH(QString, script);
        QFETCH(bool, differs);
        EventDraft d;
        play(d, QStringLiteral("offer"));
        d.markStored();
        play(d, script);
        QCOMPARE(d.differs(), differs);
        // Storing again makes the current record the new baseline.
        d.markStored();
        QVERIFY(!d.differs());
    }

    void recordFields()
    {
        EventDraft d;
        QVERIFY(!d.differs());
        // A new draft holds the notes text "Notes:" and counts as stored.
        QCOMPARE(d.record().notes, QStringLiteral("Notes:"));
        d.setName(QStringLiteral("Club Day"));
        d.setCourse(12, nullptr);
        d.setDate(QStringLiteral("Friday, May 1, 2026"));
        // `true` marks the afternoon, so "1:30" is stored as "13:30".
        d.setTime(QStringLiteral("1:30"), true);
        d.setNineHoles(true);
        d.setNotes(QStringLiteral("Notes: carts"));
        const EventRecord r = d.record();
        QCOMPARE(r.recID, qint64(0));
        QCOMPARE(r.eventName, QStringLiteral("Club Day"));
        QCOMPARE(r.courseID, QStringLiteral("12"));
        QCOMPARE(r.eventTime, QStringLiteral("13:30"));
        QCOMPARE(r.holeTot, 1);
        QVERIFY(d.differs());
        d.setCourse(0, nullptr);
        // Course 0 is stored as an empty course text, not "0".
        QCOMPARE(d.record().courseID, QString());
        // A new event forgets everything, the course and its handicap facts too.
        play(d, QStringLiteral("hdcp offer manual drop:1>1@1"));
        d.startNew();
        QCOMPARE(d.record(), EventDraft().record());
        QVERIFY(d.slopes().isEmpty());
        QVERIFY(!d.manualMode());
    }

    // A finalised event keeps the handicaps its rounds were scored with; an open one follows
    // today's index, and an unreadable stored text is recomputed either way.
    void storedHandicaps_data()
    {
        QTest::addColumn<bool>("final");
        QTest::addColumn<QString>("groupsBack");
        QTest::newRow("open") << false << "1^1^1,2^2^1,3^3^1";
        // Final keeps the stored 9 and "--"; only the unreadable "x" is recomputed, to 3. Open
        // recomputes all three on tee 1 at slope 113.
        QTest::newRow("final") << true << "1^9^1,2^--^1,3^3^1";
    }
    void storedHandicaps()
    {
        QFETCH(bool, final);
        QFETCH(QString, groupsBack);
        EventRecord rec;
        rec.recID = 8;
        rec.groups = QStringLiteral("1^9^1,2^--^1,3^x^1");
        rec.isFinal = final;
        EventDraft d;
        QVERIFY(d.load(rec, rosterNames()));
        d.setCourse(1, courseWithPars());
        d.setHandicapFacts(kSlopes, facts());
        d.recomputeHandicaps(true);
        QCOMPARE(d.record().groups, groupsBack);
    }

    // An event just loaded shows every golfer on the tee he was stored with; a change of course
    // moves a golfer whose tee cannot be played to his first usable preferred tee.
    void justLoadedKeepsTees_data()
    {
        QTest::addColumn<bool>("final");
        QTest::addColumn<bool>("courseChanged");
        QTest::addColumn<QString>("groupsBack");
        // Just loaded and open: golfer 1 is recomputed to 1, golfer 4 stays on tee 3 with "--".
        QTest::newRow("loaded") << false << false << "1^1^1,4^--^3";
        // A recompute moves golfer 4 to his first preferred tee, slot 0 (tee 1), giving 4.
        QTest::newRow("course changed") << false << true << "1^1^1,4^4^1";
        // Final keeps the stored text either way, even tee 3 without a slope.
        QTest::newRow("final, loaded") << true << false << "1^9^1,4^0^3";
        QTest::newRow("final, course changed") << true << true << "1^9^1,4^0^3";
    }
    void justLoadedKeepsTees()
    {
        QFETCH(bool, final);
        QFETCH(bool, courseChanged);
        QFETCH(QString, groupsBack);
        EventRecord rec;
        rec.recID = 8;
        rec.groups = QStringLiteral("1^9^1,4^0^3");   // tee 3 has no slope
        rec.isFinal = final;
        EventDraft d;
        QVERIFY(d.load(rec, rosterNames()));
        d.setCourse(1, courseWithPars());
        d.setHandicapFacts(kSlopes, facts());
        if (courseChanged)
            d.recomputeHandicaps(true);
        else
            d.refreshMemberHandicaps();
        QCOMPARE(d.record().groups, groupsBack);
    }

    // The tee a golfer placed now plays: his first preferred tee the course can be played from
    // (pars and a slope), else his second; "0" when neither ("ask"), "" for a golfer the facts
    // do not know.
    void preferredTee_data()
    {
        QTest::addColumn<QList<bool>>("withPars");   // tee slots 0 to 4
        QTest::addColumn<QList<qint64>>("slopes");
        QTest::addColumn<qint64>("golfer");
        QTest::addColumn<QString>("tee");
        const QList<qint64> all{113, 120, 125, 130, 135};
        // Golfer 5 prefers slot 2, then slot 1: slot 2 has pars and slope 125, so tee "3".
        QTest::newRow("first") << QList<bool>{true, true, true, false, false} << all << qint64(5) << "3";
        QTest::newRow("first has no pars") << QList<bool>{true, true, false, false, false} << all << qint64(5) << "2";
        // kSlopes gives slot 2 no slope, so his second preference, tee "2", is taken.
        QTest::newRow("first has no slope") << QList<bool>{true, true, true, true, true} << kSlopes << qint64(5) << "2";
        // Slots 1 and 2 lack pars, so neither preference works: "0".
        QTest::newRow("neither") << QList<bool>{true, false, false, false, false} << all << qint64(5) << "0";
        QTest::newRow("not known") << QList<bool>{true, true, true, true, true} << all << qint64(42) << "";
    }
    void preferredTee()
    {
        QFETCH(QList<bool>, withPars);
        QFETCH(QList<qint64>, slopes);
        QFETCH(qint64, golfer);
        QFETCH(QString, tee);
        const auto course = courseWithPars(withPars);
        EventDraft d;
        d.setCourse(1, course);
        d.setHandicapFacts(slopes, facts());
        QCOMPARE(d.preferredTee(golfer), tee);
        // Without a course no tee is usable.
        d.setCourse(0, course);
        QVERIFY(!d.course());
        QCOMPARE(d.preferredTee(golfer), golfer == 42 ? QString() : QStringLiteral("0"));
    }
};

TOLVANE_CORE_TEST_MAIN(TestEventDraft)
#include "tst_eventdraft.moc"
