#pragma once
// Calendar: the modal "Choose a Date" picker. One month as a grid of day buttons under a month
// popup and a year popup; "<" and ">" step one month, "-" goes back to the current month.
//
//     QDateTime picked = Calendar::instance()->GetDate(QDateTime::currentDateTime());
//
// GetDate returns the clicked day of the month shown, at the time of day of the date passed
// in; when the window is closed without a pick, the first day of the month shown then.
// Every use makes a new window; it is gone once GetDate has returned.

#include <QDateTime>
#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPushButton;

class Calendar : public QDialog
{
    Q_OBJECT
public:
    static constexpr int firstYear = 2000;
    // The last year of the year list: 2039, or ten years past the current year when later.
    static int lastYear();

    // The open picker, or a new one.
    static Calendar *instance();

    QDateTime GetDate(const QDateTime &d);
    // Brings the popups and the day grid into line with whichDate.
    void update();

    QDateTime whichDate() const { return whichDate_; }

    QComboBox *PopupMonth() const { return popupMonth_; }
    QComboBox *PopupYear() const { return popupYear_; }
    QPushButton *BevelButton1(int index) const { return dayButtons_.value(index); }
    QLabel *StaticText1(int index) const { return weekdayLabels_.value(index); }
    QPushButton *PushButton1() const { return next_; }   // ">"
    QPushButton *PushButton2() const { return prev_; }   // "<"
    QPushButton *PushButton3() const { return today_; }  // "-"

    // Handlers.
    void PopupMonth_Change();
    void PopupYear_Change();
    void BevelButton1_Action(QPushButton *button);
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void Event_Open();

private:
    explicit Calendar(QWidget *parent = nullptr);
    void setMonth(const QDate &anyDayOfMonth);

    QDateTime whichDate_;
    QComboBox *popupMonth_ = nullptr;
    QComboBox *popupYear_ = nullptr;
    QList<QPushButton *> dayButtons_;
    QList<QLabel *> weekdayLabels_;
    QPushButton *prev_ = nullptr;
    QPushButton *today_ = nullptr;
    QPushButton *next_ = nullptr;
};
