/*
 * Implements one group box of the event window: a title, a score card button, a member list and
 * one hidden remove icon per possible row. Each row keeps the golfer's name in column 0 with his
 * tee number as that cell's tag, his course handicap text in column 1, and his golfer id as the
 * row tag. Golfers arrive by a drop from the participant list, placed after the drag ends, by
 * setMyPlayers from ids, or by loadMyPlayers from stored items. Golfers beyond capacity and
 * removed golfers go back to the host through setParticipants. resultsFinal_ blocks drops,
 * reordering and the remove icons.
 */
#include "grouping/groupctr.h"

#include "app/globals2gui.h"
#include "app/resources.h"
#include "courses/mycourse.h"
#include "grouping/coursehandicap.h"
#include "grouping/groupboxhost.h"
#include "grouping/selectteescrn.h"
#include "store/dbctrl.h"
#include "support/leadingnumber.h"
#include "ui/picturebutton.h"
#include "ui/pressable.h"
#include "ui/printinglb.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <functional>

namespace {

// The row height also spaces the remove icons, so each icon lines up with its row.
constexpr int kRowHeight = 20;
constexpr int kHeadingHeight = 18;
const QColor kBoxColor(0x19, 0xA6, 0x09);
const QColor kTitleColor(0xFE, 0xFD, 0xDF);

// A golfer arriving from the participant list is copied in: the event window removes his row
// itself once the box has placed him.
void takeAsCopy(QDropEvent *event)
{
    // Copy is taken when the source offers it; otherwise the source's proposed action is used.
    event->setDropAction((event->possibleActions() & Qt::CopyAction) ? Qt::CopyAction : event->proposedAction());
    event->accept();
}

// The member list: golfers are dropped on it from the participant list, and its rows can be
// reordered by dragging within it; nothing is dragged out of it.
class GroupMemberList : public printingLB
{
public:
    GroupMemberList(groupCtr *box, QWidget *parent) : printingLB(parent), box_(box)
    {
        // InternalMove lets rows be reordered by dragging within the list.
        setDragDropMode(QAbstractItemView::InternalMove);
        setDefaultDropAction(Qt::MoveAction);
        setDropIndicatorShown(false);
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        // A drag that started in this list is a reorder, handled by the base list.
        if (event->source() == this) {
            printingLB::dragEnterEvent(event);
            return;
        }
        if (box_->acceptsDrop(event->mimeData()))
            takeAsCopy(event);
        else
            event->ignore();
    }

    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (event->source() == this) {
            printingLB::dragMoveEvent(event);
            return;
        }
        if (box_->acceptsDrop(event->mimeData()))
            takeAsCopy(event);
        else
            event->ignore();
    }

    void dropEvent(QDropEvent *event) override
    {
        if (event->source() == this) {
            printingLB::dropEvent(event);
            // After a reorder the host hears of the new order through reportRows.
            box_->reportRows();
            return;
        }
        const std::optional<groupCtr::DroppedGolfer> golfer = groupCtr::golferFromMime(event->mimeData());
        // Checked again at drop time, because the box may have filled or become final since the
        // drag entered.
        if (!golfer || !box_->acceptsDrop(event->mimeData())) {
            event->ignore();
            return;
        }
        takeAsCopy(event);
        // The golfer is placed once the drag has ended: placing him may ask for his tee in a
        // modal chooser, which cannot take the mouse while the drag still holds it.
        QPointer<groupCtr> box(box_);
        const groupCtr::DroppedGolfer g = *golfer;
        QMetaObject::invokeMethod(
            box_, [box, g] {
                if (box)
                    box->groupLB_DropObject(g.name, g.golferID);
            },
            Qt::QueuedConnection);
    }

    // Reordering needs only the list's own row data; no text leaves the box.
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override
    {
        return QTreeWidget::mimeData(items);
    }

private:
    groupCtr *box_;
};

bool isGolferID(const QString &text)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    // The text must read back exactly: "42" passes, while "042", "+42", "0" and "-3" are refused.
    return ok && id > 0 && text == QString::number(id);
}

// The display name of golfer `id`: the event's dictionary first, then the roster.
QString displayName(qint64 id)
{
    if (id <= 0)
        return QString();
    // The event's dictionary is keyed by golfer id; only ids missing from it go to the roster.
    const auto it = Globals2::gPartiDict.constFind(id);
    if (it != Globals2::gPartiDict.constEnd())
        return it.value();
    return DBCtrl::getGolferNameFromIdx(QString::number(id));
}

} // namespace

groupCtr::groupCtr(int number, GroupBoxHost *host, QWidget *parent) : QWidget(parent), index(number), host_(host)
{
    // The object name counts from 0 while the title counts from 1: box 1 is "cc(0)".
    setObjectName(QStringLiteral("cc(%1)").arg(number - 1));
    setFixedSize(160, 143);

    title_ = new QLabel(QStringLiteral("Group ") + QString::number(number), this);
    title_->setObjectName(QStringLiteral("GrTitleLbl"));
    title_->setGeometry(8, 4, 86, 20);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    QPalette pal = title_->palette();
    pal.setColor(QPalette::WindowText, kTitleColor);
    title_->setPalette(pal);

    // The third function gives a text naming this box's score card, built from index each time it
    // is asked for.
    auto *sc = new PictureButton([] { return Resources::SCBkg(); }, [this] { scBtn_MouseUp(); },
                                 [this] { return QStringLiteral("Score card of group %1").arg(index); }, this);
    sc->setObjectName(QStringLiteral("scBtn"));
    sc->setGeometry(124, 4, 24, 20);
    sc->setToolTip(QStringLiteral("Open scorecard for this group"));
    sc->setCursor(Qt::PointingHandCursor);
    scBtn_ = sc;

    list_ = new GroupMemberList(this, this);
    list_->setObjectName(QStringLiteral("groupLB"));
    nameFieldByLabel(list_, title_);
    list_->setGeometry(4, 28, 138, 107);
    list_->setHeadings({QStringLiteral("Golfer"), QStringLiteral("H")});
    list_->setColumnWidths(QStringLiteral("80%,20%"));
    list_->header()->setFixedHeight(kHeadingHeight);
    list_->header()->setSectionResizeMode(QHeaderView::Fixed);
    list_->setFrameShape(QFrame::Box);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(list_, &printingLB::change, this, &groupCtr::groupLB_Change);

    // Icon n sits at y = 46 + 20n, beside row n (row 2 at y 86); all start hidden and
    // groupLB_Change shows the one for the selected row.
    for (int n = 0; n < kMaxGolfers; ++n) {
        auto *icon = new PictureButton(
            [] { return Resources::RemoveIcon(); }, [this, n] { hndlRemovePlayer(n); },
            [this, n] {
                // The name is read when the text is asked for, so it follows reorders and
                // removals.
                const QString name = n < list_->rowCount() ? list_->cell(n, 0) : QString();
                return name.isEmpty() ? QStringLiteral("Remove golfer") : QStringLiteral("Remove ") + name;
            },
            this);
        icon->setObjectName(QStringLiteral("removeCnv(%1)").arg(n));
        icon->setGeometry(142, 46 + kRowHeight * n, 18, 18);
        icon->setToolTip(QStringLiteral("Remove this golfer from the group"));
        icon->hide();
        remove_[size_t(n)] = icon;
    }
}

void groupCtr::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), kBoxColor);
}

// --- drops ----------------------------------------------------------------------------------------

std::optional<groupCtr::DroppedGolfer> groupCtr::golferFromMime(const QMimeData *mime)
{
    if (!mime || !mime->hasFormat(QLatin1String(GroupBoxHost::kGolferMimeType)))
        return std::nullopt;
    const QString data = QString::fromUtf8(mime->data(QLatin1String(GroupBoxHost::kGolferMimeType)));
    // The id is what follows the last NUL: "Ann Lee", NUL, "17" gives the name "Ann Lee" and the
    // id "17".
    const qsizetype nul = data.lastIndexOf(QChar(0));
    if (nul < 0)
        return std::nullopt;
    DroppedGolfer g{data.left(nul), data.mid(nul + 1)};
    if (!isGolferID(g.golferID))
        return std::nullopt;
    return g;
}

QMimeData *groupCtr::mimeForGolfer(const QString &name, const QString &golferID)
{
    auto *mime = new QMimeData;
    // The caller owns the returned object; QDrag::setMimeData takes it over.
    mime->setData(QLatin1String(GroupBoxHost::kGolferMimeType), (name + QChar(0) + golferID).toUtf8());
    return mime;
}

bool groupCtr::acceptsDrop(const QMimeData *mime) const
{
    return !resultsFinal_ && countMyGolfers() < kMaxGolfers && golferFromMime(mime).has_value();
}

void groupCtr::setResultsState(bool resultsFinal)
{
    resultsFinal_ = resultsFinal;
    // With dragging off, rows cannot be reordered once results are final.
    list_->setDragEnabled(!resultsFinal);
    groupLB_Change();
}

bool groupCtr::groupLB_DropObject(const QString &name, const QString &golferID)
{
    // Checked again because this runs queued after the drop, when the box may have filled or
    // become final.
    if (resultsFinal_ || countMyGolfers() >= kMaxGolfers || !isGolferID(golferID))
        return false;
    placeNewGolfer(name, golferID);
    // The host removes the participant row only after placement succeeds; a refusal leaves the
    // list as it was.
    if (host_)
        host_->removeDraggedRow(index);
    return true;
}

// --- rows -------------------------------------------------------------------------------------------

void groupCtr::appendRow(const QString &name, const QString &golferID, const QString &tee, const QString &crsHdcp)
{
    // The tee is kept as the name cell's tag and the id as the row tag; neither is visible in the
    // list.
    const int row = list_->addRow(QStringList{name, crsHdcp});
    list_->setRowTag(row, golferID);
    list_->setCellTag(row, 0, tee);
    if (QTreeWidgetItem *item = list_->rowItem(row)) {
        item->setSizeHint(0, QSize(0, kRowHeight));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void groupCtr::placeNewGolfer(const QString &name, const QString &golferID)
{
    // The row stands in the box (without a handicap) while the tee chooser may ask for his tee.
    appendRow(name, golferID, QString(), QString());
    // The new row is the last one, so its index is taken before the tee chooser may open.
    const int row = list_->lastIndex();
    const QString tee = teeForNewRow(name, golferID);
    list_->setCellTag(row, 0, tee);
    list_->setCell(row, 1, crsHdcpFor(golferID, tee));
}

QString groupCtr::rowName(int row) const { return list_->cell(row, 0); }
QString groupCtr::rowCrsHdcp(int row) const { return list_->cell(row, 1); }
QString groupCtr::rowTee(int row) const { return list_->cellTag(row, 0).toString(); }
QString groupCtr::rowGolferID(int row) const { return list_->rowTag(row).toString(); }

QString groupCtr::crsHdcpFor(const QString &golferID, const QString &tee) const
{
    // Without a host there are no slopes, so the handicap text is "".
    const QList<qint64> slopes = host_ ? host_->crsTeeSlopes() : QList<qint64>();
    if (slopes.isEmpty())
        return QString();
    bool ok = false;
    const int number = tee.toInt(&ok);
    const std::shared_ptr<const myCourse> course = eventCourse();
    // Tee "3" is slot 2; a tee that is not a number gives -1, and no course gives all tees without
    // pars, both showing "--".
    return CourseHandicap::onTee(slopes, course ? course->teesWithPars() : CourseHandicap::TeesWithPars{},
                                 ok ? number - 1 : -1, DBCtrl::getHdcpIndex(golferID));
}

bool groupCtr::isTeeUsable(const QString &tee) const
{
    bool ok = false;
    const int number = tee.toInt(&ok);
    const std::shared_ptr<const myCourse> course = eventCourse();
    return ok && course && course->isTeeUsable(number - 1);
}

std::shared_ptr<const myCourse> groupCtr::eventCourse() const { return host_ ? host_->course() : nullptr; }

QString groupCtr::teePref(const QString &golferID) const
{
    return DBCtrl::getPlayersTeePref(golferID, eventCourse().get());
}

QString groupCtr::teeForNewRow(const QString &name, const QString &golferID) const
{
    const QString pref = teePref(golferID);
    // "0" is the one answer that opens the tee chooser; whatever the chooser returns becomes the
    // row's tee.
    if (pref != QStringLiteral("0"))
        return pref;   // "1".."5", or "" for a golfer who is not in the roster
    SelectTeeScrn chooser(eventCourse(), window());
    return chooser.setInfo(name);
}

void groupCtr::giveBack(const QStringList &items)
{
    // Items given back are appended as ticked participants and mark the event dirty.
    if (!items.isEmpty() && host_)
        host_->setParticipants(items.join(u','), false, true);
}

// --- texts ------------------------------------------------------------------------------------------

void groupCtr::setMyPlayers(const QString &golferIDs)
{
    // Items may carry text after the leading id; ids with no display name and repeated ids are
    // skipped, so "17,17,9" places 17 once and then 9.
    list_->deleteAllRows();
    QSet<qint64> placed;
    QStringList overflow;
    for (const QString &item : golferIDs.split(u',')) {
        const qint64 id = LeadingNumber::whole(item);
        const QString name = displayName(id);
        if (name.isEmpty() || placed.contains(id))
            continue;
        placed.insert(id);
        const QString golferID = QString::number(id);
        if (countMyGolfers() >= kMaxGolfers) {
            // Overflow golfers are given back as "id^handicap", the handicap on their preferred
            // tee, without opening the chooser.
            overflow << golferID + u'^' + crsHdcpFor(golferID, teePref(golferID));
            continue;
        }
        placeNewGolfer(name, golferID);
    }
    // The host hears of the box's rows before the overflow golfers go back to its list.
    reportRows();
    giveBack(overflow);
}

void groupCtr::loadMyPlayers(const QString &playerInfo)
{
    list_->deleteAllRows();
    QSet<qint64> placed;
    QStringList overflow;
    for (const QString &item : playerInfo.split(u',')) {
        // Each item is "id^handicap^tee"; a missing tee leaves the row's tee "".
        const QStringList fields = item.split(u'^');
        const qint64 id = LeadingNumber::whole(fields.first());
        const QString name = displayName(id);
        if (name.isEmpty() || placed.contains(id))
            continue;
        placed.insert(id);
        const QString golferID = QString::number(id);
        const QString tee = fields.size() >= 3 ? fields.at(2) : QString();
        // An open event shows the handicap today's index gives; a finalised one keeps the
        // handicap its rounds were played and scored with.
        const QString stored = fields.value(1).trimmed();
        // The pattern accepts "--" or a whole number of one to three digits with an optional
        // minus, such as "14" or "-2"; "", "1000" or "12.5" are recomputed.
        static const QRegularExpression hdcpText(QStringLiteral("^(--|-?\\d{1,3})$"));
        const QString hdcp = resultsFinal_ && hdcpText.match(stored).hasMatch() ? stored : crsHdcpFor(golferID, tee);
        if (countMyGolfers() >= kMaxGolfers)
            overflow << golferID + u'^' + hdcp;
        else
            appendRow(name, golferID, tee, hdcp);
    }
    reportRows();
    giveBack(overflow);
}

QString groupCtr::getMyPlayerIDs() const
{
    QStringList items;
    for (int r = 0; r < list_->rowCount(); ++r)
        items << rowGolferID(r) + u'^' + rowTee(r);
    return items.join(u',');
}

QString groupCtr::getMyPlayerInfo() const
{
    QStringList items;
    for (int r = 0; r < list_->rowCount(); ++r)
        items << rowGolferID(r) + u'^' + rowCrsHdcp(r) + u'^' + rowTee(r);
    return items.join(u',');
}

std::optional<QStringList> groupCtr::getMyPlayerIDsAsArray() const
{
    // An empty box gives none rather than an empty list.
    if (list_->rowCount() == 0)
        return std::nullopt;
    QStringList ids;
    for (int r = 0; r < list_->rowCount(); ++r)
        ids << rowGolferID(r);
    return ids;
}

GolferInfo groupCtr::getGolferInfo() const
{
    GolferInfo info;
    QList<qint64> tees;
    for (int r = 0; r < list_->rowCount(); ++r) {
        // A tee that is not a number counts as 0.
        const int tee = rowTee(r).toInt();
        info.append(rowName(r), tee, rowCrsHdcp(r));
        tees << tee;
    }
    const std::shared_ptr<const myCourse> course = eventCourse();
    // Without a course the most common tee is 1.
    info.mostCommTee = course ? course->getMostCommonTee(tees).toInt() : 1;
    return info;
}

int groupCtr::countMyGolfers() const { return list_->rowCount(); }

void groupCtr::updateMyHdcps()
{
    for (int r = 0; r < list_->rowCount(); ++r) {
        // A golfer on a tee the course cannot use moves to his first usable preferred tee; with
        // none he keeps his tee and shows "--", so no card opens on a tee without pars or slope.
        const QString golferID = rowGolferID(r);
        // For example, a row on tee "5" without pars and a preferred tee "2" that is usable moves
        // to "2" and gets its handicap there.
        if (!isTeeUsable(rowTee(r))) {
            const QString pref = teePref(golferID);
            if (isTeeUsable(pref))
                list_->setCellTag(r, 0, pref);
        }
        // Every row's handicap is recomputed from the golfer's current index.
        list_->setCell(r, 1, crsHdcpFor(golferID, rowTee(r)));
    }
}

void groupCtr::reinitLB()
{
    list_->deleteAllRows();
    reportRows();
}

void groupCtr::showMembers(const QList<Shown> &rows)
{
    list_->deleteAllRows();
    for (const Shown &r : rows)
        appendRow(r.name, r.golferID, r.tee, r.crsHdcp);
    // Only the remove icons are refreshed here; the host is not told.
    groupLB_Change();
}

void groupCtr::reportRows()
{
    if (host_)
        host_->boxChanged(index);
}

void groupCtr::removeLastAdded()
{
    if (list_->rowCount() == 0)
        return;
    // The bottom row goes; after a reorder it need not be the golfer placed last.
    list_->removeRow(list_->rowCount() - 1);
    reportRows();
}

bool groupCtr::removeGolfer(const QString &golferID)
{
    // Only the first row with that id is removed.
    for (int r = 0; r < list_->rowCount(); ++r)
        if (rowGolferID(r) == golferID) {
            list_->removeRow(r);
            reportRows();
            return true;
        }
    return false;
}

// --- handlers ---------------------------------------------------------------------------------------

void groupCtr::groupLB_Change()
{
    for (QWidget *icon : remove_)
        icon->hide();
    const int row = list_->listIndex();
    // Icons exist only for rows below kMaxGolfers, so a selection beyond them shows none.
    if (!resultsFinal_ && row >= 0 && row < kMaxGolfers)
        remove_[size_t(row)]->show();
}

void groupCtr::hndlRemovePlayer(int row)
{
    if (resultsFinal_ || row < 0 || row >= list_->rowCount())
        return;
    const int answer = Globals2::gShowMsgDlog(
        QStringLiteral("Remove"), QStringLiteral("Cancel"), false,
        QStringLiteral("Are you sure you wish to remove ") + rowName(row) + QStringLiteral(" from this group?"),
        QStringLiteral("This player will be placed back in the participant's list"),
            Modal::kCancelButton);
    // Only an answer of 0 removes the golfer.
    if (answer != 0)
        return;
    // The golfer goes back to the participant list as "id^handicap".
    const QString item = rowGolferID(row) + u'^' + rowCrsHdcp(row);
    list_->removeRow(row);
    if (host_)
        host_->setParticipants(item, false, true);
}

void groupCtr::scBtn_MouseUp()
{
    // checkDataComplete has already told the user what is missing when it answers false.
    if (!host_ || !host_->checkDataComplete())
        return;
    if (list_->rowCount() == 0) {
        Globals2::gShowMsg(false, QStringLiteral("Use this button to enter scores after adding players to this group."),
                           QString());
        return;
    }
    QList<int> crsHdcps;
    QStringList without;
    for (int r = 0; r < list_->rowCount(); ++r) {
        // A row showing "--" or "" gives no value.
        if (const std::optional<int> h = CourseHandicap::value(rowCrsHdcp(r)))
            crsHdcps << *h;
        else
            without << rowName(r);
    }
    if (!without.isEmpty()) {
        // Scoring such a golfer with a handicap of 0 would give him wrong net scores and a wrong
        // differential: the card waits until every golfer has a course handicap.
        const QString who = without.size() == 1
                                ? without.first()
                                : without.mid(0, without.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
                                      + without.last();
        Globals2::gShowMsg(true,
                           who + (without.size() == 1 ? QStringLiteral(" has") : QStringLiteral(" have"))
                               + QStringLiteral(" no course handicap on this course."),
                           QStringLiteral("Give the golfer's tee a slope in the course editor, or remove the golfer "
                                          "from this group, before opening the score card."));
        return;
    }
    host_->setDirty(true);
    myEvID_ = host_->getEvID();
    // The handicaps follow row order, matching the order of the items in getMyPlayerIDs.
    host_->openScoreCard(getMyPlayerIDs(), crsHdcps, index, resultsFinal_);
}
