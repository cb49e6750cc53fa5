#pragma once
// groupCtr: one group box of the event window (160 x 143): the title "Group n", the list of its
// golfers (at most four: name, course handicap, the tee in the row's column-0 cell tag, the
// golfer id in the row tag), the score-card button and a remove icon beside the selected row.
//
// The event window makes thirty of them, numbered 1 to 30, and is reached only through
// GroupBoxHost (grouping/groupboxhost.h):
//
//     auto *box = new groupCtr(n, this, page);   // objectName "cc(n - 1)"
//     box->showMembers(rows);                     // the window shows its event's box n
//
// The event window keeps the event's groups itself and shows them with showMembers; a drop, a
// golfer taken out and a new order of the rows are reported to it (removeDraggedRow,
// setParticipants; boxChanged for a new order of the rows and for the fills and removals called on
// the box itself), and it shows the box again as its event now holds it.
// Golfers arrive by a drop from the participant list (MIME type GroupBoxHost::kGolferMimeType:
// name, NUL, id; anything else is refused), from the automatic grouping (setMyPlayers) or from
// a stored event (loadMyPlayers). The tee of a dropped golfer is his first preferred tee that is
// usable on the event's course (the host's course, myCourse::isTeeUsable: pars set and a slope above 0); without
// one the tee chooser asks. Every row's course handicap comes from the row's own tee
// (CourseHandicap::onTee: "--" on a tee that is not usable), whichever way the row was made, so
// it is the participant list's for a golfer on his first usable preferred tee. A box never holds more than four golfers: a fifth drop is refused, and golfers
// beyond the fourth of a group text go back to the participant list.
//
// Texts (items joined by ","):
//   player ID text    getMyPlayerIDs    "12^3,7^1"          id ^ tee
//   player info text  getMyPlayerInfo   "12^14^3,7^--^1"    id ^ course handicap ^ tee
//   golfer ID list    setMyPlayers      "12,7"

#include "golfers/golfer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class GroupBoxHost;
class QLabel;
class QMimeData;
class myCourse;
class printingLB;

class groupCtr : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxGolfers = 4;

    groupCtr(int index, GroupBoxHost *host, QWidget *parent = nullptr);

    const int index;   // the group number, 1 to 30

    QLabel *GrTitleLbl() const { return title_; }
    printingLB *groupLB() const { return list_; }
    QWidget *scBtn() const { return scBtn_; }
    QWidget *removeCnv(int n) const { return (n >= 0 && n < kMaxGolfers) ? remove_[size_t(n)] : nullptr; }

    // --- drops ------------------------------------------------------------------------------
    struct DroppedGolfer {
        QString name;
        QString golferID;   // decimal text
    };
    // The golfer a drag carries: only the program's own MIME type with a name and a positive id.
    static std::optional<DroppedGolfer> golferFromMime(const QMimeData *mime);
    // The data a drag of `name` / `golferID` carries (what the participant list puts on a drag).
    static QMimeData *mimeForGolfer(const QString &name, const QString &golferID);
    // Whether a drop of this data would be taken now (a golfer, room in the box, not final).
    bool acceptsDrop(const QMimeData *mime) const;
    // Places a dropped golfer: the row with course handicap and tee, then the host removes him
    // from the participant list. False (and nothing changes) when the box is full or final.
    bool groupLB_DropObject(const QString &name, const QString &golferID);

    // --- what the event window calls ---------------------------------------------------------
    // One row as the box shows it.
    struct Shown {
        QString name;
        QString golferID;   // decimal text
        QString crsHdcp;
        QString tee;        // "1".."5"
    };
    // Shows exactly these rows (the event window's draft of this box).
    void showMembers(const QList<Shown> &rows);
    // The box changed its rows itself (a new order, a fill, a removal): the host learns of it.
    void reportRows();
    void removeLastAdded();
    // Removes the row of golfer `golferID` (what "Undo Move" puts back); false when he is not here.
    bool removeGolfer(const QString &golferID);
    QString getMyPlayerIDs() const;
    void setMyPlayers(const QString &golferIDs);
    void reinitLB();
    GolferInfo getGolferInfo() const;
    QString getMyPlayerInfo() const;
    void loadMyPlayers(const QString &playerInfo);
    int countMyGolfers() const;
    // The golfer ids in row order; none for a box without golfers.
    std::optional<QStringList> getMyPlayerIDsAsArray() const;
    // A finalised event's box shows its golfers as they played: no remove icon, no new order,
    // no drop; its score card opens read-only.
    void setResultsState(bool resultsFinal);
    bool resultsFinal() const { return resultsFinal_; }
    // Re-checks every row on the event's course: a row whose tee the course cannot use moves to
    // the golfer's first usable preferred tee; then its course handicap is computed from its tee.
    void updateMyHdcps();
    // The event whose score card the box opened last; 0 before the first.
    qint64 myEvID() const { return myEvID_; }

    // --- rows -----------------------------------------------------------------------------------
    QString rowName(int row) const;
    QString rowCrsHdcp(int row) const;
    QString rowTee(int row) const;
    QString rowGolferID(int row) const;

    // --- handlers -------------------------------------------------------------------------------
    void groupLB_Change();
    void hndlRemovePlayer(int row);
    void scBtn_MouseUp();

    // The course handicap text of golfer `golferID` on tee number `tee` of the event's course.
    QString crsHdcpFor(const QString &golferID, const QString &tee) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void appendRow(const QString &name, const QString &golferID, const QString &tee, const QString &crsHdcp);
    // Appends a golfer placed now (dropped, or from the automatic grouping) with his tee.
    void placeNewGolfer(const QString &name, const QString &golferID);
    // The tee a golfer placed now plays: his first usable preferred tee, else the chooser's
    // answer; "" when he is not in the roster or the course has no usable tee.
    QString teeForNewRow(const QString &name, const QString &golferID) const;
    // Tee number `tee` ("1".."5") is usable on the event's course (myCourse::isTeeUsable).
    bool isTeeUsable(const QString &tee) const;
    // The event's course, from the host; none without a host or course.
    std::shared_ptr<const myCourse> eventCourse() const;
    // The golfer's first usable preferred tee on the event's course (DBCtrl::getPlayersTeePref).
    QString teePref(const QString &golferID) const;
    // Gives golfers that do not fit into the box back to the participant list.
    void giveBack(const QStringList &items);

    GroupBoxHost *host_;
    qint64 myEvID_ = 0;
    bool resultsFinal_ = false;

    QLabel *title_ = nullptr;
    printingLB *list_ = nullptr;
    QWidget *scBtn_ = nullptr;
    std::array<QWidget *, kMaxGolfers> remove_{};
};
