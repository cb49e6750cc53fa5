#pragma once
// The help window's topic index: the painted heading "INDEX" over a list of the twenty help
// entries, section headings in bold and topics indented under them. Selecting a row raises
// linkClicked with the row's tag: the page's file name ("A_01.html"), or "folder" for a
// section heading, which has no page. From the keyboard the arrow keys move through the rows
// (each one selected raises linkClicked), and Return or Enter opens the current row again
// without reaching the window, which would close.

#include <QStringList>
#include <QTableWidget>
#include <QWidget>

class indexLB : public QTableWidget
{
    Q_OBJECT
public:
    explicit indexLB(QWidget *parent = nullptr);
    // Appends one row per entry ("Title,file" or "Title,folder") after the rows already there.
    void populateMe(const QStringList &entries);
    // The background of a row: white for even rows, pale blue (0xDDEEFF) for odd ones.
    static QColor rowColor(int row);

signals:
    // Return or Enter on a row: open it (a topic loads its page, even the one on view).
    void rowOpened(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class indexCtnr : public QWidget
{
    Q_OBJECT
public:
    explicit indexCtnr(QWidget *parent = nullptr);

    // The twenty entries, headings included, in the order of the list.
    static const QStringList &topicTable();
    // The file name of entry `index` (counted from 0, headings included): "folder" for a
    // heading. Throws OutOfBoundsException outside the table.
    QString getTopic(int index) const;
    // The list row's tag.
    QString rowTag(int row) const;

    QWidget *titleCnv = nullptr;
    indexLB *myIndexLB = nullptr;
    QWidget *border = nullptr;

signals:
    void linkClicked(const QString &tag);

private:
    void mySetup();
    void myIndexLB_Change();

    QStringList topicArray;
};
