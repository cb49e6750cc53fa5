#include "mainwindow/hubpage.h"

#include "app/globals2gui.h"
#include "courses/courseinfoctr.h"
#include "courses/mycourse.h"
#include "golfers/persdatactr.h"
#include "store/coursestore.h"
#include "store/dbctrl.h"
#include "store/dbctrlgui.h"
#include "store/golferstore.h"
#include "ui/newplus_minusctr.h"
#include "ui/printinglb.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// A store's removal as the page reports it: true once committed, else `error` says why.
bool removed(const Sql::WriteOutcome &out, QSqlError *error)
{
    if (!out && error)
        *error = out.error();
    return out.ok();
}

// A list row's or an editor's id as a stored id; 0 for "" or text that is no id.
qint64 storedId(const QString &id)
{
    bool ok = false;
    const qint64 n = id.trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

// An editor's stored id as the hub's pages compare it with list tags; "" for a new record.
QString idText(std::optional<qint64> id) { return id ? QString::number(*id) : QString(); }

// Fills a list with rows of cell texts, each tagged with its record's id.
template <class Entries, class Cells>
void fillRows(printingLB *list, const Entries &entries, Cells cells)
{
    list->deleteAllRows();
    list->setUpdatesEnabled(false);
    for (const auto &e : entries) {
        const int row = list->addRow(cells(e));
        list->setRowTag(row, QString::number(e.id));
    }
    list->setUpdatesEnabled(true);
}

// The course editor shows a stored course: the form is cleared, the course in use is made from
// the same record, then the form is filled.
bool showCourse(CourseInfoCtr *editor, const QString &id)
{
    const qint64 n = storedId(id);
    bool complete = true;
    const std::optional<CourseRecord> course = n ? CourseStore::library().course(n, nullptr, &complete) : std::nullopt;
    if (!course)
        return false;
    editor->clearCrsInfo();
    Globals2::gCurCourse = std::make_shared<myCourse>(*course);
    editor->setRecord(*course, complete);
    return true;
}

} // namespace

// ================================================================================================
// Shared steps
// ================================================================================================

void HubPage::selectionShown(bool selected) { plusMinus()->setVisible(selected); }

bool HubPage::mayRemove(const QString &) { return true; }

// ================================================================================================
// Golfers
// ================================================================================================

GolferPage::GolferPage(printingLB *list, newPlus_MinusCtr *plusMinus, PersDataCtr *editor, QComboBox *teamPop,
                       QLineEdit *total, QWidget *hub)
    : list_(list), plusMinus_(plusMinus), editor_(editor), teamPop_(teamPop), total_(total), hub_(hub)
{
}

QWidget *GolferPage::editor() const { return editor_; }

QString GolferPage::editorID() const { return idText(editor_->shownID()); }

void GolferPage::showTotal() { total_->setText(QString::number(list_->rowCount())); }

void GolferPage::fillList()
{
    if (!GolferStore::isLeagueChosen())
        return;
    // The first item of the team filter shows every golfer, whatever the teams are called.
    const QString team = teamPop_->currentIndex() <= 0 ? QString() : teamPop_->currentText();
    QList<GolferStore::ListEntry> golfers;
    QSqlError error;
    if (GolferStore::isLeagueOpen())
        golfers = GolferStore::league().list(team, &error);
    fillRows(list_, golfers, [](const GolferStore::ListEntry &g) { return QStringList{g.firstName, g.lastName}; });
    showTotal();
    if (error.isValid())
        leagueUnreadable(error);
}

void GolferPage::leagueUnreadable(const QSqlError &error)
{
    // A damaged league is closed before the notice is shown: nothing is written into it.
    Globals2::gShowNotice(DBCtrl::leagueReadFailed(error));
    if (!GolferStore::isLeagueOpen() && fileClosed)
        fileClosed();
}

bool GolferPage::hasEdits() const { return editor_->hasEdits(); }

void GolferPage::clearEditor() { editor_->ClearAll(); }

void GolferPage::focusEditor() { editor_->initFocus(); }

bool GolferPage::showStored(const QString &id)
{
    const qint64 n = storedId(id);
    const std::optional<GolferRecord> g =
        n && GolferStore::isLeagueOpen() ? GolferStore::league().golfer(n) : std::nullopt;
    if (!g)
        return false;
    editor_->setRecord(*g);
    return true;
}

QString GolferPage::notFoundMessage() const { return QStringLiteral("Unable to find the golfer's data."); }

void GolferPage::selectionShown(bool selected)
{
    showTotal();
    HubPage::selectionShown(selected);
    editor_->setAssignBtn(selected);
}

bool GolferPage::save()
{
    if (!editor_->readyToStore())
        return false;
    GolferRecord r = editor_->record();
    return DBCtrl::saveRecord(GolferStore::league(), r, hub_);
}

void GolferPage::saved(bool wasNew)
{
    if (wasNew)
        fillList();
    list_->setListIndex(-1);
    editor_->ClearAll();
}

QString GolferPage::removeQuestion(const QString &name) const
{
    return QStringLiteral("Are you sure you wish to remove ") + name + QStringLiteral(" from the list of golfers?");
}

QString GolferPage::removeExplanation() const { return QStringLiteral("All personal data for this player will be deleted"); }

QString GolferPage::removeFailedMessage() const
{
    return QStringLiteral("There was a database error when removing the player.");
}

bool GolferPage::remove(const QString &id, QSqlError *error)
{
    // Only the golfer's own row goes: his rounds stay as the league's history.
    return removed(GolferStore::league().remove(id.toLongLong()), error);
}

void GolferPage::rowRemoved() { showTotal(); }

QString GolferPage::printTitle() const { return QStringLiteral("List of Golfers"); }

int GolferPage::leagueGolferCount()
{
    if (!GolferStore::isLeagueOpen())
        return 0;
    QSqlError error;
    const int n = GolferStore::league().count(&error);
    if (n < 0)
        Globals2::gShowNotice(DBCtrl::leagueReadFailed(error));
    return n;
}

// ================================================================================================
// Courses
// ================================================================================================

CoursePage::CoursePage(printingLB *list, newPlus_MinusCtr *plusMinus, std::function<CourseInfoCtr *()> editor,
                       QWidget *hub)
    : list_(list), plusMinus_(plusMinus), editor_(std::move(editor)), hub_(hub)
{
}

QWidget *CoursePage::editor() const { return ed(); }

QString CoursePage::editorID() const { return idText(ed()->shownID()); }

void CoursePage::fillList()
{
    QList<CourseStore::ListEntry> courses;
    QSqlError error;
    if (CourseStore::isLibraryOpen())
        courses = CourseStore::library().list(&error);
    fillRows(list_, courses, [](const CourseStore::ListEntry &c) { return QStringList{c.name}; });
    if (error.isValid()) {
        // A damaged course database is closed before the notice is shown: nothing is written into it.
        Globals2::gShowNotice(DBCtrl::coursesReadFailed(error));
        if (!CourseStore::isLibraryOpen())
            list_->deleteAllRows();
    }
}

bool CoursePage::hasEdits() const { return ed()->hasEdits(); }

void CoursePage::clearEditor() { ed()->clearCrsInfo(); }

void CoursePage::focusEditor() { ed()->initFocus(); }

bool CoursePage::showStored(const QString &id) { return showCourse(ed(), id); }

QString CoursePage::notFoundMessage() const { return QStringLiteral("Unable to find the course's data."); }

void CoursePage::pageShown()
{
    // A blank course (white tees) for a course being entered; a stored course on show keeps its
    // own model, so its tee colours are never replaced by white ones.
    if (const std::optional<qint64> shown = ed()->shownID()) {
        if (Globals2::gCurCourse && Globals2::gCurCourse->CrsID == *shown)
            return;
        if (auto course = CourseStore::library().course(*shown)) {
            Globals2::gCurCourse = std::make_shared<myCourse>(*course);
            return;
        }
    }
    Globals2::gCurCourse = std::make_shared<myCourse>();
}

bool CoursePage::save()
{
    if (!ed()->readyToStore())
        return false;
    CourseRecord r = ed()->record();
    return DBCtrl::saveRecord(CourseStore::library(), r, hub_);
}

void CoursePage::saved(bool wasNew)
{
    // An updated course stays on show, now as stored; a new one joins the list and the form is emptied.
    if (!wasNew) {
        ed()->markSaved();
        return;
    }
    fillList();
    list_->setListIndex(-1);
    ed()->clearCrsInfo();
}

bool CoursePage::mayRemove(const QString &id)
{
    const int n = DBCtrl::countACourseInEvents(id);
    if (n <= 0)
        return true;
    Globals2::gShowMsg(true,
                       QStringLiteral("There are %1 events which use this course. It cannot be deleted "
                                      "from this season.").arg(n),
                       QStringLiteral("You can delete this course at the start of a new season."));
    return false;
}

QString CoursePage::removeQuestion(const QString &name) const
{
    return QStringLiteral("Are you sure you wish to remove ") + name + QStringLiteral(" from the list of courses?");
}

QString CoursePage::removeExplanation() const { return QStringLiteral("All data for this course will be deleted"); }

QString CoursePage::removeFailedMessage() const
{
    return QStringLiteral("There was a database error when removing the course.");
}

bool CoursePage::remove(const QString &id, QSqlError *error)
{
    return removed(CourseStore::library().remove(id.toLongLong()), error);
}

QString CoursePage::printTitle() const { return QStringLiteral("List of Courses"); }
