#pragma once
// The five tees of the course being edited, as the course editor works on them, and the rules a
// course must pass before it is stored. No widgets: the editor's tee list and hole grid show this
// state and write the user's edits into it.
//
//   CourseTees tees;
//   tees.load(record);                 // a stored course (false: a value list could not be read)
//   tees.tee(2).ticked = true;         // the editor's gestures change single tees
//   Notice why = CourseTees::check(name, tees);   // the save rules; isSet(): refused, and why
//   tees.writeTo(record);              // the tee columns as they are stored

#include "app/notice.h"
#include "courses/valarray.h"
#include "store/courserecord.h"

#include <QString>
#include <QVariant>
#include <array>

class CourseTees
{
public:
    static constexpr int kTees = 5;

    struct Tee {
        bool ticked = false;   // "Available?"
        QString rating;        // the Rating cell as typed (or as stored)
        QString slope;         // the Slope cell likewise
        // Empty (QVariant()), the colour text exactly as stored, or a QColor picked in the editor.
        QVariant color;
        ValArray pars;
        ValArray ranks;

        // Whether the tee holds any par or rank at all.
        bool hasHoleData() const;
    };

    CourseTees() = default;

    Tee &tee(int slot) { return tees_.at(size_t(slot)); }
    const Tee &tee(int slot) const { return tees_.at(size_t(slot)); }

    // Every tee unticked, without rating, slope or colour, its holes all "0".
    void clear();
    // The tees of a stored course: colours, ratings and slopes as stored, pars and ranks read from
    // their lists, a tee ticked when its first par is above 0. Every column is read even when one
    // fails; false when a hole list held more than 18 values (its first 18 are kept).
    bool load(const CourseRecord &rec);
    // Puts one stored tee back exactly as the record holds it (the others stay as they are).
    bool restore(int slot, const CourseTeeRecord &stored);
    // The tee columns to store: colour text, rating and slope as numbers, the hole lists' texts.
    void writeTo(CourseRecord &rec) const;

    // Copies the pars and ranks of `source` into `target`; colour, rating, slope and tick stay.
    void duplicate(int source, int target);
    // Empties the pars and ranks of `slot`, unticks it and drops its rating and slope; its colour stays.
    void clearTee(int slot);
    // Every unset colour becomes white (what a new course stores for a colour never picked).
    void whitenUnsetColors();

    // ---- the save rules -----------------------------------------------------------------------
    // In this order: the course has a name (blanks count); one tee is ticked with a rating and a
    // slope; every ticked tee that holds holes has acceptable ranks. The first that fails is
    // returned as the notice to show; an unset notice means the course may be stored.
    static Notice check(const QString &courseName, const CourseTees &tees);
    // The handicap ranks of one tee: whole numbers 1 to 18, none used twice; one hole may still be
    // without a rank (empty or 0), two may not.
    static bool ranksAcceptable(const ValArray &ranks);

    static Notice noNameNotice();
    static Notice noTeeNotice();
    static Notice duplicateRanksNotice();

private:
    std::array<Tee, kTees> tees_;
};
