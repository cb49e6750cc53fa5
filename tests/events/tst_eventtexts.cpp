// The stored texts of an event and the small rules around them, as tables.

#include "events/eventdraft.h"
#include "events/eventtexts.h"
#include "testlib/coreenv.h"

#include <functional>

using namespace EventTexts;

using Items = QList<ParticipantItem>;
using Boxes = QList<GroupBox>;
// Q_DECLARE_METATYPE lets QTest columns and QFETCH carry these list and record types, which Qt
// needs for any type it does not already know.
Q_DECLARE_METATYPE(Items)
Q_DECLARE_METATYPE(Boxes)
Q_DECLARE_METATYPE(EventRecord)

class TestEventTexts : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a stored participant text, the items it should read as, and the text those
    // items write back. Reading tidies the text: "12" has no caret and gives id 12 with an empty
    // handicap, written "12^"; "x^4" gives id 0; "12.9^3" gives id 12, so the fraction is cut off,
    // not rounded; fields after the second are ignored, and empty items between commas are
    // skipped.
    void particList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Items>("items");
        QTest::addColumn<QString>("written");
        QTest::newRow("empty") << "" << Items{} << "";
        QTest::newRow("one") << "12^5" << Items{{12, "5"}} << "12^5";
        QTest::newRow("several") << "12^5,7^--,3^,4^-2" << Items{{12, "5"}, {7, "--"}, {3, ""}, {4, "-2"}}
                                 << "12^5,7^--,3^,4^-2";
        QTest::newRow("no caret") << "12" << Items{{12, ""}} << "12^";
        QTest::newRow("extra fields") << "12^5^1" << Items{{12, "5"}} << "12^5";
        QTest::newRow("not a number") << "x^4" << Items{{0, "4"}} << "0^4";
        QTest::newRow("decimal id") << "12.9^3" << Items{{12, "3"}} << "12^3";
        QTest::newRow("empty items") << "12^5,,3^1," << Items{{12, "5"}, {3, "1"}} << "12^5,3^1";
    }
    // Reading and writing are checked on their own, so a row can test a tidied text that does not
    // come back unchanged.
    void particList()
    {
        QFETCH(QString, text);
        QFETCH(Items, items);
        QFETCH(QString, written);
        QCOMPARE(parseParticList(text), items);
        QCOMPARE(particListText(items), written);
    }

    // A box's items are joined by commas and their fields by carets, and the boxes are joined by
    // tabs. An empty box between filled ones still gets its tab, so later boxes keep their
    // positions: a, {}, b gives "…3\t\t5^^", with one tab per boundary. Empty boxes after the last
    // filled one write nothing, so three empty boxes give "".
    void groups_data()
    {
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QString>("text");
        const GroupBox a{{12, "5", "1"}, {7, "--", "3"}};
        const GroupBox b{{5, "", ""}};
        QTest::newRow("none") << Boxes{} << "";
        QTest::newRow("all empty") << Boxes{{}, {}, {}} << "";
        QTest::newRow("one") << Boxes{a} << "12^5^1,7^--^3";
        QTest::newRow("gap kept") << Boxes{a, {}, b} << "12^5^1,7^--^3\t\t5^^";
        QTest::newRow("leading gap") << Boxes{{}, b} << "\t5^^";
        QTest::newRow("trailing empties dropped") << Boxes{a, {}, {}} << "12^5^1,7^--^3";
    }
    void groups()
    {
        QFETCH(Boxes, boxes);
        QFETCH(QString, text);
        QCOMPARE(groupsText(boxes), text);
        // Reading gives every box up to the last filled one back at its own position.
        const std::optional<Boxes> back = parseGroups(text);
        QVERIFY(back);
        // For these rows to pass, lastFilledBox must return a count and not an index. For a, {}, b
        // that count is 3, so the gap comes back as an empty box. For a, {}, {} it is 1, and for
        // all-empty boxes it is 0, which matches reading "" as no boxes.
        QCOMPARE(*back, boxes.mid(0, lastFilledBox(boxes)));
    }

    // A golfer named in more than one place of a stored event is kept once: in the first box
    // naming him, else at his first list item. Texts naming everyone once come back unchanged.
    void eachGolferOnce_data()
    {
        QTest::addColumn<QString>("particList");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("particBack");
        QTest::addColumn<QString>("groupsBack");
        // Here each golfer appears once, so both texts must come back exactly as they went in,
        // including the empty box between the two filled ones.
        QTest::newRow("good event") << "1^3,2^--,9^" << "3^3^1,4^^2\t\t5^11^2" << "1^3,2^--,9^"
                                    << "3^3^1,4^^2\t\t5^11^2";
        QTest::newRow("empty") << "" << "" << "" << "";
        // Golfer 4 is in the list and in a box, so the box wins and only "4^7" leaves the list.
        QTest::newRow("in the list and a box") << "1^3,4^7,2^5" << "3^3^1,4^7^2" << "1^3,2^5" << "3^3^1,4^7^2";
        QTest::newRow("in two boxes") << "" << "3^3^1\t5^5^1,3^3^2" << "" << "3^3^1\t5^5^1";
        QTest::newRow("twice in a box") << "" << "3^3^1,3^3^1,6^6^1" << "" << "3^3^1,6^6^1";
        QTest::newRow("twice in the list") << "1^3,2^5,1^4" << "" << "1^3,2^5" << "";
        QTest::newRow("a box left empty keeps its place") << "7^7" << "7^7^1\t8^8^1" << "" << "7^7^1\t8^8^1";
        // Golfer 3 is the only member of the second box and was already named in the first.
        // Removing him leaves that box empty, and it is written as an empty field, so golfer 4's
        // box stays third.
        QTest::newRow("the only golfer of a box named first in another")
            << "" << "3^3^1\t3^3^1\t4^4^1" << "" << "3^3^1\t\t4^4^1";
    }
    void eachGolferOnce()
    {
        QFETCH(QString, particList);
        QFETCH(QString, groups);
        QFETCH(QString, particBack);
        QFETCH(QString, groupsBack);
        Items items = parseParticList(particList);
        std::optional<Boxes> boxes = parseGroups(groups);
        // parseGroups returns no value when it refuses a text, such as one with more than 30
        // groups, so the optional is checked before it is dereferenced.
        QVERIFY(boxes);
        // keepEachGolferOnce edits both collections in place through the pointers, so both must be
        // read before the call and written out after it.
        keepEachGolferOnce(&items, &*boxes);
        QCOMPARE(particListText(items), particBack);
        QCOMPARE(groupsText(*boxes), groupsBack);
    }

    // At most 30 groups are accepted. The error text names the count actually found.
    void groupsLimits()
    {
        QString error;
        QStringList thirty(30, QStringLiteral("1^2^3"));
        // The -> goes straight into the optional, so these calls assume the text is accepted.
        QCOMPARE(parseGroups(thirty.join(u'\t'), &error)->size(), 30);
        // Older texts may end in empty fields: they are not groups.
        QCOMPARE(parseGroups(thirty.join(u'\t') + "\t\t", &error)->size(), 30);
        // error starts empty and is only written on refusal, so it is still empty after two
        // accepted texts.
        QVERIFY(error.isEmpty());
        thirty << QStringLiteral("4^2^3");
        // A 31st group makes the whole text fail, not only the extra group.
        QVERIFY(!parseGroups(thirty.join(u'\t'), &error));
        QCOMPARE(error, QString("The event holds 31 groups; an event has at most 30."));
        // Items without a tee or handicap, and junk, read as far as they go.
        QCOMPARE(parseGroupText("9,8^^2,x"), (GroupBox{{9, "", ""}, {8, "", "2"}, {0, "", ""}}));
    }

    // storedTime adds 12 to the hour when pm is chosen, without checking the range: "12:30" pm
    // becomes "24:30", while "14:30" typed with am is kept as typed. shownTime subtracts 12 from
    // hours above 12 and marks them pm: 13:05 shows 1:05 pm, and 24:30 shows 12:30 pm. A stored
    // 12:30 stays 12:30 and is not marked pm. Seconds are dropped, a leading zero is not shown,
    // and a time without a colon gets one when shown.
    void times_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pm");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("shownPm");
        QTest::newRow("am") << "10:15" << false << "10:15" << "10:15" << false;
        QTest::newRow("pm") << "1:05" << true << "13:05" << "1:05" << true;
        QTest::newRow("noon pm") << "12:30" << true << "24:30" << "12:30" << true;
        QTest::newRow("noon am") << "12:30" << false << "12:30" << "12:30" << false;
        QTest::newRow("leading zero") << "09:30" << false << "09:30" << "9:30" << false;
        QTest::newRow("pm hour typed with am") << "14:30" << false << "14:30" << "2:30" << true;
        QTest::newRow("empty") << "" << false << "" << "" << false;
        // An empty time with pm is read as hour 0 plus 12 with empty minutes, which gives "12:".
        // Because 12 is not above 12, it shows as "12:" without pm.
        QTest::newRow("empty pm") << "" << true << "12:" << "12:" << false;
        QTest::newRow("no colon") << "10" << false << "10" << "10:" << false;
        QTest::newRow("seconds dropped") << "1:05:30" << true << "13:05" << "1:05" << true;
        // The hour is held at the largest whole number, never wrapped round to a negative one.
        QTest::newRow("20-digit hour pm") << "99999999999999999999:00" << true << "9223372036854775807:00"
                                          << "9223372036854775795:00" << true;
    }

    // Hours 0 to 24 are accepted, so "24:00" passes and "25:00" does not. Text with no number at
    // all, empty or "tbd", also passes. Negative hours and 20-digit hours, with or without a colon
    // or a minus sign, are refused rather than read after overflowing.
    void timesOfDay_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::newRow("morning") << "10:15" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("no number") << "tbd" << true;
        QTest::newRow("midnight") << "24:00" << true;
        QTest::newRow("25") << "25:00" << false;
        QTest::newRow("negative") << "-1:00" << false;
        QTest::newRow("20 digits") << "99999999999999999999:00" << false;
        QTest::newRow("20 digits, no colon") << "99999999999999999999" << false;
        QTest::newRow("20 negative digits") << "-99999999999999999999:00" << false;
    }
    void timesOfDay()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QCOMPARE(isTimeOfDay(typed), ok);
    }
    void times()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pm);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, shownPm);
        QCOMPARE(storedTime(typed, pm), stored);
        const ShownTime t = shownTime(stored);
        QCOMPARE(t.text, shown);
        QCOMPARE(t.pm, shownPm);
    }

    // groupsNeeded is the total divided by 4 and rounded up: 4 gives 1, 5 gives 2, 9 gives 3 and
    // 121 gives 31. boxesToShow caps that at 30 but never shows fewer boxes than the last filled
    // one. For a total of 3 with a filled box at 5 it shows 5. For a total of 20 with the last
    // filled box at 2 it shows 5.
    void boxes_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("lastFilled");
        QTest::addColumn<int>("needed");
        QTest::addColumn<int>("shown");
        QTest::newRow("none") << qint64(0) << 0 << 0 << 0;
        QTest::newRow("one") << qint64(1) << 0 << 1 << 1;
        QTest::newRow("four") << qint64(4) << 0 << 1 << 1;
        QTest::newRow("five") << qint64(5) << 0 << 2 << 2;
        QTest::newRow("nine") << qint64(9) << 0 << 3 << 3;
        QTest::newRow("120") << qint64(120) << 0 << 30 << 30;
        QTest::newRow("over 120") << qint64(121) << 0 << 31 << 30;
        QTest::newRow("filled box beyond the count") << qint64(3) << 5 << 1 << 5;
        QTest::newRow("count beyond the filled box") << qint64(20) << 2 << 5 << 5;
    }
    void boxes()
    {
        QFETCH(qint64, total);
        QFETCH(int, lastFilled);
        QFETCH(int, needed);
        QFETCH(int, shown);
        QCOMPARE(groupsNeeded(total), needed);
        QCOMPARE(boxesToShow(total, lastFilled), shown);
    }

    // The event on screen against the one loaded or stored: what would be stored otherwise.
    void baseline_data()
    {
        QTest::addColumn<EventRecord>("shown");
        QTest::addColumn<bool>("differs");
        // Each row copies the baseline event and changes one field, so a row differs from it in
        // exactly the way its name says.
        const auto with = [](const std::function<void(EventRecord &)> &change) {
            EventRecord r = storedEvent();
            change(r);
            return r;
        };
        QTest::newRow("as stored") << storedEvent() << false;
        // The same participants in another order count as no change, while groups in another order
        // do count, as the later row shows.
        QTest::newRow("participants in another order")
            << with([](EventRecord &r) { r.particList = "7^10,3^--,12^5"; }) << false;
        // The record id and the final mark are left out of the comparison.
        QTest::newRow("the id (a new event just stored)") << with([](EventRecord &r) { r.recID = 9; }) << false;
        QTest::newRow("the final mark") << with([](EventRecord &r) { r.isFinal = true; }) << false;
        QTest::newRow("a participant fewer") << with([](EventRecord &r) { r.particList = "12^5,3^--"; }) << true;
        QTest::newRow("another handicap") << with([](EventRecord &r) { r.particList = "12^6,3^--,7^10"; }) << true;
        // A trailing space counts as a change, so names are compared without trimming.
        QTest::newRow("name") << with([](EventRecord &r) { r.eventName = "Cup "; }) << true;
        QTest::newRow("course") << with([](EventRecord &r) { r.courseID = "2"; }) << true;
        QTest::newRow("date") << with([](EventRecord &r) { r.eventDate = "May 3, 2026"; }) << true;
        QTest::newRow("time") << with([](EventRecord &r) { r.eventTime = "13:05"; }) << true;
        QTest::newRow("holes") << with([](EventRecord &r) { r.holeTot = 1; }) << true;
        QTest::newRow("groups in another order") << with([](EventRecord &r) { r.groups = "4^9^1\t1^11^3"; }) << true;
        QTest::newRow("notes") << with([](EventRecord &r) { r.notes = "Notes: wet"; }) << true;
    }
    void baseline()
    {
        QFETCH(EventRecord, shown);
        QFETCH(bool, differs);
        // The baseline comes first and the event on screen second.
        QCOMPARE(EventDraft::differs(storedEvent(), shown), differs);
    }

private:
    // The baseline is built fresh on each call, so no row's change reaches another row or the
    // comparison. Fields not set here keep EventRecord's defaults.
    static EventRecord storedEvent()
    {
        EventRecord r;
        r.recID = 4;
        r.eventName = QStringLiteral("Cup");
        r.courseID = QStringLiteral("1");
        r.eventDate = QStringLiteral("May 2, 2026");
        r.eventTime = QStringLiteral("9:05");
        r.particList = QStringLiteral("12^5,3^--,7^10");
        r.groups = QStringLiteral("1^11^3\t4^9^1");
        r.notes = QStringLiteral("Notes:");
        return r;
    }
};

TOLVANE_CORE_TEST_MAIN(TestEventTexts)
#include "tst_eventtexts.moc"
