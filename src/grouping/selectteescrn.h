#pragma once
// SelectTeeScrn: the modal chooser "Select A Tee" (300 x 274). A group box asks it for the tee of
// a golfer neither of whose preferred tees is usable on the event's course:
//
//     const QString tee = SelectTeeScrn(eventCourse).setInfo(name);   // "1".."5"; "" when nothing to offer
//
// It offers the usable tees of the event's course (myCourse::isTeeUsable: pars set and a slope above 0) as
// "1 Forward", "2 Senior", "3 Regular", "4 Pro", "5 Championship", starts on the first and
// answers the tee selected when Accept closes it. There is no way to cancel. When the course
// has no usable tee (or there is no course) it answers "" without showing itself.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

class QComboBox;
class QLabel;
class newMRWBtn;
class myCourse;

class SelectTeeScrn : public QDialog
{
    Q_OBJECT
public:
    explicit SelectTeeScrn(QWidget *parent = nullptr);
    // The chooser for the tees of `course` (the event's course; none offers nothing).
    explicit SelectTeeScrn(std::shared_ptr<const myCourse> course, QWidget *parent = nullptr);

    // Fills the window for `playerName`, shows it modally and answers the accepted tee number.
    QString setInfo(const QString &playerName);

    // The chooser's row text of tee slot `slot` (0..4), "" outside.
    static QString teeRowText(int slot);
    // The rows offered for `course`: the usable tees in slot order.
    static QStringList offeredTees(const myCourse &course);

    QLabel *playerFld() const { return playerFld_; }
    QLabel *courseFld() const { return courseFld_; }
    QLabel *Label3() const { return label3_; }
    QComboBox *teeSelPop() const { return teeSelPop_; }
    newMRWBtn *acceptBtn() const { return acceptBtn_; }

    QString rtrnVal;   // the number of the tee selected last

    void teeSelPop_Change();
    void acceptBtn_MouseUp(int x, int y);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    QLabel *playerFld_ = nullptr;
    QLabel *courseFld_ = nullptr;
    QLabel *label3_ = nullptr;
    QComboBox *teeSelPop_ = nullptr;
    newMRWBtn *acceptBtn_ = nullptr;
    std::shared_ptr<const myCourse> course_;
};
