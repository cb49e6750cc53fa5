/*
 * Loads, holds, edits and checks the five tees of the course being edited, with no widgets
 * involved. load and restore turn stored records into Tee values and writeTo turns them back.
 * Meanwhile the editor's handlers change single tees through tee(), duplicate and clearTee. check
 * runs the save rules over all five tees and returns the first refusal as a Notice.
 */
#include "courses/coursetees.h"

#include "app/globals2.h"
#include "courses/mycourse.h"
#include "support/leadingnumber.h"

#include <QColor>
#include <cmath>
#include <exception>

using Globals2::gItemValue;

namespace {

// The text a stored rating or slope shows in its cell: nothing stays empty.
QString cellText(const QVariant &stored)
{
    return stored.isNull() ? QString() : stored.toString();
}

} // namespace

bool CourseTees::Tee::hasHoleData() const
{
    return !pars.getAllValsAsStr().isEmpty() || !ranks.getAllValsAsStr().isEmpty();
}

void CourseTees::clear()
{
    for (Tee &t : tees_)
        t = Tee();
}

bool CourseTees::restore(int slot, const CourseTeeRecord &stored)
{
    Tee &t = tee(slot);
    t = Tee();
    t.color = stored.color;
    // A null stored rating or slope becomes an empty cell text rather than the text of a null
    // value.
    t.rating = cellText(stored.rating);
    t.slope = cellText(stored.slope);
    // Both hole lists are attempted even when the first throws, so a bad pars list still leaves
    // the ranks read.
    bool ok = true;
    // A list too long keeps its first 18 values; the other list is read all the same.
    try {
        t.pars.setAllVals(stored.pars);
    } catch (const std::exception &) {
        ok = false;
    }
    try {
        t.ranks.setAllVals(stored.ranks);
    } catch (const std::exception &) {
        ok = false;
    }
    // The tick is derived from hole 1 only: a tee whose first par reads 4 starts ticked, while one
    // whose first par is empty or 0 starts unticked, whatever its other holes hold.
    t.ticked = gItemValue(t.pars.getMyVal(0)) > 0;
    return ok;
}

bool CourseTees::load(const CourseRecord &rec)
{
    bool ok = true;
    for (int i = 0; i < kTees; ++i)
        ok = restore(i, rec.tees[size_t(i)]) && ok;
    return ok;
}

void CourseTees::writeTo(CourseRecord &rec) const
{
    for (int i = 0; i < kTees; ++i) {
        const Tee &t = tee(i);
        CourseTeeRecord &out = rec.tees[size_t(i)];
        out.color = myCourse::colorSlotToText(t.color);
        // Rating and slope are stored as numbers parsed from the cell texts, not as the typed
        // text.
        out.rating = gItemValue(t.rating);
        out.slope = LeadingNumber::whole(t.slope);
        out.pars = t.pars.getAllValsAsStr();
        out.ranks = t.ranks.getAllValsAsStr();
    }
}

void CourseTees::duplicate(int source, int target)
{
    // Copying a tee onto itself is a no-op.
    if (source == target)
        return;
    tee(target).pars.setAllVals(tee(source).pars.getAllValsAsArray());
    tee(target).ranks.setAllVals(tee(source).ranks.getAllValsAsArray());
}

void CourseTees::clearTee(int slot)
{
    Tee &t = tee(slot);
    t.pars.clearVals();
    t.ranks.clearVals();
    t.ticked = false;
    t.rating.clear();
    t.slope.clear();
}

void CourseTees::whitenUnsetColors()
{
    for (Tee &t : tees_)
        if (myCourse::isEmptyColorSlot(t.color))
            t.color = QColor(Qt::white);
}

bool CourseTees::ranksAcceptable(const ValArray &ranks)
{
    // Indexed by rank 1..kHoles; slot 0 is never set, because a rank of 0 counts as missing.
    bool used[ValArray::kHoles + 1] = {};
    int missing = 0;
    for (int i = 0; i < ValArray::kHoles; ++i) {
        const double n = gItemValue(ranks.getMyVal(i));
        if (n == 0) {
            // A hole still without its rank; a second one cannot be told apart from the first.
            if (++missing > 1)
                return false;
            continue;
        }
        // For example, 2.5 fails the trunc test, 19 fails the range test, and a second 7 fails on
        // used[7].
        if (n < 1 || n > ValArray::kHoles || n != std::trunc(n) || used[int(n)])
            return false;
        used[int(n)] = true;
    }
    return true;
}

Notice CourseTees::noNameNotice()
{
    return Notice::stop(QStringLiteral("You must provide a name for this course"),
                        QStringLiteral("Data has not yet been saved."));
}

Notice CourseTees::noTeeNotice()
{
    return Notice::stop(QStringLiteral("You must provide correct data for at least 1 tee position"),
                        QStringLiteral("After entering data, tick the Available box for that position."));
}

Notice CourseTees::duplicateRanksNotice()
{
    return Notice::stop(QStringLiteral("There are duplicate entries in the handicap rank."),
                        QStringLiteral("Please check your entries."));
}

Notice CourseTees::check(const QString &courseName, const CourseTees &tees)
{
    if (courseName.isEmpty())
        return noNameNotice();
    bool oneTee = false;
    // The loop stops at the first tee that is ticked and has both a rating and a slope.
    for (int i = 0; i < kTees && !oneTee; ++i) {
        const Tee &t = tees.tee(i);
        oneTee = t.ticked && !t.rating.isEmpty() && !t.slope.isEmpty();
    }
    if (!oneTee)
        return noTeeNotice();
    // Every ticked tee that holds holes is checked, not only the one on screen: a course is
    // stored whole.
    for (int i = 0; i < kTees; ++i) {
        const Tee &t = tees.tee(i);
        // An unticked tee, or a ticked one with no pars or ranks at all, skips the rank test.
        if (t.ticked && t.hasHoleData() && !ranksAcceptable(t.ranks))
            return duplicateRanksNotice();
    }
    return Notice();
}
