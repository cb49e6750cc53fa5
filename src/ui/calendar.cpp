/*
 * A date picker dialog: instance() hands out the one open Calendar, and GetDate runs it, returns
 * the date, then hides it and schedules its deletion. The month and year lists decide what is
 * shown. Their change handlers set whichDate_ to the first of that month and refill the 37 day
 * buttons in update(). The arrow and today buttons only move the lists or the date and rely on
 * those handlers; a day click sets the day and accepts.
 */
#include "ui/calendar.h"

#include "app/modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>

namespace {

// The QPointer becomes null once the dialog is deleted, so instance() then makes a new one.
QPointer<Calendar> &openPicker()
{
    static QPointer<Calendar> picker;
    return picker;
}

QFont geneva(bool bold = false)
{
    QFont f(QStringLiteral("Geneva"));
    f.setPixelSize(10);
    f.setBold(bold);
    return f;
}

} // namespace

int Calendar::lastYear() { return qMax(2039, QDate::currentDate().year() + 10); }

Calendar *Calendar::instance()
{
    if (!openPicker())
        openPicker() = new Calendar();
    return openPicker();
}

Calendar::Calendar(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Calendar"));
    setWindowTitle(QStringLiteral("Choose a Date"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinMaxButtonsHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(213, 229);

    popupMonth_ = new QComboBox(this);
    popupMonth_->setObjectName(QStringLiteral("PopupMonth"));
    popupMonth_->setGeometry(14, 13, 90, 16);
    popupMonth_->setFont(geneva());
    popupMonth_->addItems({"January", "February", "March", "April", "May", "June", "July", "August",
                           "September", "October", "November", "December"});

    popupYear_ = new QComboBox(this);
    popupYear_->setObjectName(QStringLiteral("PopupYear"));
    popupYear_->setGeometry(112, 13, 79, 16);
    popupYear_->setFont(geneva());

    static const char *const days[] = {"S", "M", "T", "W", "T", "F", "S"};
    for (int k = 0; k < 7; ++k) {
        auto *l = new QLabel(QString::fromLatin1(days[k]), this);
        l->setObjectName(QStringLiteral("StaticText1(%1)").arg(k));
        l->setGeometry(13 + 27 * k, 41, 24, 16);
        l->setFont(geneva(true));
        l->setAlignment(Qt::AlignCenter);
        const QColor c = (k == 0 || k == 6) ? QColor(0xFF, 0x00, 0x02) : QColor(0x47, 0x50, 0xFF);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, c);
        l->setPalette(pal);
        weekdayLabels_ << l;
    }

    // 37 buttons cover the longest case: a 31-day month whose first falls on a Saturday (column 6)
    // ends at index 36. The grid has seven columns 27 pixels apart and rows 23 pixels apart.
    for (int i = 0; i < 37; ++i) {
        auto *b = new QPushButton(QStringLiteral("1"), this);
        b->setObjectName(QStringLiteral("BevelButton1(%1)").arg(i));
        b->setGeometry(13 + 27 * (i % 7), 61 + 23 * (i / 7), 24, 22);
        b->setFont(geneva());
        // Tab reaches the days and Space picks one, as a click does.
        b->setFocusPolicy(Qt::TabFocus);
        b->setAutoDefault(false);
        b->setStyleSheet(QStringLiteral("padding: 0px;"));
        // The button itself is passed so the handler reads the day from its text.
        connect(b, &QPushButton::clicked, this, [this, b] { BevelButton1_Action(b); });
        dayButtons_ << b;
    }

    auto makePush = [this](const char *name, const QString &caption, int left, const QFont &font) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 200, 26, 16);
        b->setFont(font);
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setStyleSheet(QStringLiteral("padding: 0px;"));
        return b;
    };
    QFont system;
    system.setPixelSize(10);
    prev_ = makePush("PushButton2", QStringLiteral("<"), 61, system);
    today_ = makePush("PushButton3", QStringLiteral("-"), 94, geneva());
    next_ = makePush("PushButton1", QStringLiteral(">"), 127, system);

    connect(popupMonth_, &QComboBox::currentIndexChanged, this, [this] { PopupMonth_Change(); });
    connect(popupYear_, &QComboBox::currentIndexChanged, this, [this] { PopupYear_Change(); });
    connect(next_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(prev_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(today_, &QPushButton::clicked, this, [this] { PushButton3_Action(); });

    Event_Open();
}

void Calendar::Event_Open()
{
    // whichDate does not exist yet: refilling the list must not reach the change handler.
    const QSignalBlocker block(popupYear_);
    popupYear_->clear();
    for (int y = firstYear; y <= lastYear(); ++y)
        popupYear_->addItem(QString::number(y));
}

void Calendar::setMonth(const QDate &anyDayOfMonth)
{
    // The year list covers firstYear to lastYear(); a date outside it shows the nearest year.
    const int year = qBound(firstYear, anyDayOfMonth.year(), lastYear());
    whichDate_.setDate(QDate(year, anyDayOfMonth.month(), 1));
}

QDateTime Calendar::GetDate(const QDateTime &d)
{
    // setMonth below moves the date to the first of its month, keeping the time. Closing without
    // clicking a day therefore returns the first of the month last shown.
    whichDate_ = d.isValid() ? d : QDateTime::currentDateTime();
    setMonth(whichDate_.date());
    update();
    Modal::exec(this);
    // The result is read before deleteLater, which defers the deletion until control returns to
    // the event loop, so this function can still finish.
    const QDateTime result = whichDate_;
    // Only this dialog's own entry is cleared, in case another picker has taken the slot.
    if (openPicker() == this)
        openPicker() = nullptr;
    hide();
    deleteLater();
    return result;
}

void Calendar::update()
{
    const QDate first = whichDate_.date();
    // Each index change here runs its handler, which sets the same month and re-enters update().
    // The nesting stops once both lists match.
    popupMonth_->setCurrentIndex(first.month() - 1);
    popupYear_->setCurrentIndex(first.year() - firstYear);
    // The change handlers above may have run update() again; read the date afresh.
    const QDate shown = whichDate_.date();
    const int length = shown.daysInMonth();
    // dayOfWeek runs from Monday 1 to Sunday 7, and %7+1 remaps it to Sunday 1 through Saturday 7
    // to match the label columns. A month starting on Wednesday gives w = 4, so button 3, the
    // fourth column, shows 1.
    const int w = shown.dayOfWeek() % 7 + 1;   // 1 = Sunday ... 7 = Saturday
    for (int i = 0; i < dayButtons_.size(); ++i) {
        const int n = i - w + 2;
        QPushButton *b = dayButtons_.at(i);
        if (n >= 1 && n <= length) {
            b->setText(QString::number(n));
            b->setAccessibleName(QLocale::system().toString(QDate(shown.year(), shown.month(), n), QLocale::LongFormat));
            b->setVisible(true);
        } else {
            b->setVisible(false);
        }
    }
}

void Calendar::PopupMonth_Change()
{
    // whichDate_ is invalid until GetDate sets it, and the index is -1 while the list is empty.
    if (!whichDate_.isValid() || popupMonth_->currentIndex() < 0)
        return;
    setMonth(QDate(whichDate_.date().year(), popupMonth_->currentIndex() + 1, 1));
    update();
}

void Calendar::PopupYear_Change()
{
    if (!whichDate_.isValid() || popupYear_->currentIndex() < 0)
        return;
    setMonth(QDate(popupYear_->currentText().toInt(), whichDate_.date().month(), 1));
    update();
}

void Calendar::PushButton1_Action()
{
    const int m = popupMonth_->currentIndex() + 1;
    const int y = popupYear_->currentText().toInt();
    // December moves on to January of the next year, except in lastYear(), where the button does
    // nothing. The list changes then drive the date and the grid.
    if (m == 12 && y < lastYear()) {
        popupYear_->setCurrentIndex(popupYear_->currentIndex() + 1);
        popupMonth_->setCurrentIndex(0);
    } else if (m < 12) {
        popupMonth_->setCurrentIndex(popupMonth_->currentIndex() + 1);
    }
}

void Calendar::PushButton2_Action()
{
    const int m = popupMonth_->currentIndex() + 1;
    const int y = popupYear_->currentText().toInt();
    // This mirrors the next button: January of firstYear stays put.
    if (m == 1 && y > firstYear) {
        popupYear_->setCurrentIndex(popupYear_->currentIndex() - 1);
        popupMonth_->setCurrentIndex(11);
    } else if (m > 1) {
        popupMonth_->setCurrentIndex(popupMonth_->currentIndex() - 1);
    }
}

void Calendar::PushButton3_Action()
{
    // Shows the current month without picking a day, since setMonth moves the date to the first.
    whichDate_ = QDateTime::currentDateTime();
    setMonth(whichDate_.date());
    update();
}

void Calendar::BevelButton1_Action(QPushButton *button)
{
    const int day = button->text().toInt();
    const QDate shown = whichDate_.date();
    // A day outside the shown month leaves the date unchanged; accept then closes the dialog with
    // an accepted result.
    if (day >= 1 && day <= shown.daysInMonth())
        whichDate_.setDate(QDate(shown.year(), shown.month(), day));
    accept();
}
