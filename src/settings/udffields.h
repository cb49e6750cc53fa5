#pragma once
// The two control arrays of the Preferences window's "-- USER DEFINED DATA --" section.
//
// UDFValList(0..2): the value lists of user-defined fields #1 (team), #2 and #3. One column
// headed "List Values", single selection, rows in stored order, no sorting and no dragging.
// A cell is edited only when the window asks for it (editRow), never by a click. The editor
// refuses "^" and TAB (they separate stored values) and reports the refusal with valueRefused.
//
// UDFLblFld(0..1): the names of fields #2 and #3, one-line fields that take at most 255 bytes of
// UTF-8 (what the settings file holds for a name) and report a refusal with nameRefused.
//
// A refusal is reported once the key has been dealt with, and once for a burst: keys refused
// while a report waits to be delivered, or while its notice is on the screen, join that report.

#include <QLineEdit>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

// One report for a burst of refusals (see above).
class RefusalBurst
{
public:
    // Reports through `report` once `context` is back in the event loop, unless a report is
    // already waiting or running.
    void refuse(QObject *context, const std::function<void()> &report);

private:
    bool pending_ = false;
};

class UDFValList : public QTreeWidget
{
    Q_OBJECT
public:
    UDFValList(int index, QWidget *parent);

    int index() const { return index_; }

    int rowCount() const { return topLevelItemCount(); }
    QString rowText(int row) const;
    void addRow(const QString &text);
    void removeRow(int row);
    int listIndex() const;            // the selected row, -1 when none
    void setListIndex(int row);
    QStringList values() const;       // every row's text, top to bottom

    // Opens the in-place editor on the row's cell.
    void editRow(int row);
    // The open editor, if any.
    QLineEdit *openEditor() const;
    // An edit still open ends as Return would end it: the typed text becomes the row's text.
    void finishEditing();

    // The open editor refused a key or a paste.
    void refuseValue();

signals:
    void valueRefused();

private:
    int index_ = 0;
    RefusalBurst refusals_;
};

class UDFLblFld : public QLineEdit
{
    Q_OBJECT
public:
    UDFLblFld(int index, QWidget *parent);
    int index() const { return index_; }

signals:
    void nameRefused();

private:
    int index_ = 0;
    RefusalBurst refusals_;
};
