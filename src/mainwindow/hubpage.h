#pragma once
// The two halves of the main window behind one interface: the golfer page (golfer list with its
// team filter and total, the golfer editor) and the course page (course list, the course
// editor). Each page owns what differs: how its list is filled, how a stored record is shown,
// saved through its store and removed, and what is said meanwhile. The main window keeps what
// both share: the dirty flag, the Save / Update button, the save question, and the order of
// the steps when the selection changes, plus or minus is pressed, or edits are saved or dropped.
//
// A page never asks the save question itself and never touches the dirty flag.

#include <QSqlError>
#include <QString>
#include <functional>

class CourseInfoCtr;
class PersDataCtr;
class QComboBox;
class QLineEdit;
class QWidget;
class newPlus_MinusCtr;
class printingLB;

class HubPage
{
public:
    virtual ~HubPage() = default;

    virtual printingLB *list() const = 0;
    virtual newPlus_MinusCtr *plusMinus() const = 0;
    virtual QWidget *editor() const = 0;

    // The id of the record the editor shows; "" for one not stored yet.
    virtual QString editorID() const = 0;
    // Refills the list from the store.
    virtual void fillList() = 0;
    // Whether the editor holds edits: the record it shows differs from the one it was filled
    // with (the stored record, or the empty form).
    virtual bool hasEdits() const = 0;
    // Empties the editor for a new record.
    virtual void clearEditor() = 0;
    // Puts the keyboard focus into the editor's first field.
    virtual void focusEditor() = 0;
    // Shows the stored record `id` in the editor; false (the editor unchanged) when there is none.
    virtual bool showStored(const QString &id) = 0;
    // What is said when a selected row's record cannot be found.
    virtual QString notFoundMessage() const = 0;
    // After the list's selection has been shown in the editor (a row selected or none).
    virtual void selectionShown(bool selected);
    // The page has become the one shown.
    virtual void pageShown() {}

    // Stores the editor's record through the page's store after the editor's checks; every
    // refusal and failure has been told. True once the write is committed.
    virtual bool save() = 0;
    // After a save: a new record joins the list; the page decides what the editor shows next.
    virtual void saved(bool wasNew) = 0;

    // Whether the record `id` may be removed; a refusal has been told.
    virtual bool mayRemove(const QString &id);
    // The question before `name` is removed: message and explanation.
    virtual QString removeQuestion(const QString &name) const = 0;
    virtual QString removeExplanation() const = 0;
    // What is said after the database refused the removal.
    virtual QString removeFailedMessage() const = 0;
    // Removes the stored record `id` (and nothing else).
    virtual bool remove(const QString &id, QSqlError *error) = 0;
    // After a row has left the list.
    virtual void rowRemoved() {}

    // The title of the printed list.
    virtual QString printTitle() const = 0;

    // Called when a read of the page's rows found its database file damaged and closed it (the
    // user has been told): the hub shows that no league is open.
    std::function<void()> fileClosed;
};

// The golfers of the open league. The list shows the team chosen in `teamPop` (its first item
// shows every golfer); `total` shows the number of rows.
class GolferPage : public HubPage
{
public:
    GolferPage(printingLB *list, newPlus_MinusCtr *plusMinus, PersDataCtr *editor, QComboBox *teamPop,
               QLineEdit *total, QWidget *hub);

    printingLB *list() const override { return list_; }
    newPlus_MinusCtr *plusMinus() const override { return plusMinus_; }
    QWidget *editor() const override;
    QString editorID() const override;
    void fillList() override;
    bool hasEdits() const override;
    void clearEditor() override;
    void focusEditor() override;
    bool showStored(const QString &id) override;
    QString notFoundMessage() const override;
    void selectionShown(bool selected) override;
    bool save() override;
    void saved(bool wasNew) override;
    QString removeQuestion(const QString &name) const override;
    QString removeExplanation() const override;
    QString removeFailedMessage() const override;
    bool remove(const QString &id, QSqlError *error) override;
    void rowRemoved() override;
    QString printTitle() const override;

    // The number of golfers stored in the open league (whatever the team filter shows); -1 when
    // they could not be counted (the user has been told: DBCtrl::leagueReadFailed).
    static int leagueGolferCount();

private:
    void showTotal();
    // A read of the list failed: the user is told, and a damaged league is closed.
    void leagueUnreadable(const QSqlError &error);

    printingLB *list_;
    newPlus_MinusCtr *plusMinus_;
    PersDataCtr *editor_;
    QComboBox *teamPop_;
    QLineEdit *total_;
    QWidget *hub_;
};

// The courses of the course database.
class CoursePage : public HubPage
{
public:
    // `editor` hands out the course editor (made at its first use).
    CoursePage(printingLB *list, newPlus_MinusCtr *plusMinus, std::function<CourseInfoCtr *()> editor, QWidget *hub);

    printingLB *list() const override { return list_; }
    newPlus_MinusCtr *plusMinus() const override { return plusMinus_; }
    QWidget *editor() const override;
    QString editorID() const override;
    void fillList() override;
    bool hasEdits() const override;
    void clearEditor() override;
    void focusEditor() override;
    bool showStored(const QString &id) override;
    QString notFoundMessage() const override;
    void pageShown() override;
    bool save() override;
    void saved(bool wasNew) override;
    bool mayRemove(const QString &id) override;
    QString removeQuestion(const QString &name) const override;
    QString removeExplanation() const override;
    QString removeFailedMessage() const override;
    bool remove(const QString &id, QSqlError *error) override;
    QString printTitle() const override;

private:
    CourseInfoCtr *ed() const { return editor_(); }

    printingLB *list_;
    newPlus_MinusCtr *plusMinus_;
    std::function<CourseInfoCtr *()> editor_;
    QWidget *hub_;
};
