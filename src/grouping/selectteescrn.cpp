/*
 * Shows a chooser that asks for one tee number for a player. The constructor places fixed labels,
 * a tee list and an Accept button. setInfo fills the player and course lines, lists the course's
 * usable tees through offeredTees and teeRowText, and runs the window modally. Each change of the
 * list's selection stores the row's leading number in rtrnVal, which setInfo answers once Accept
 * closes the window. Escape, Return and reject are swallowed, so Accept is the only way out.
 */
#include "grouping/selectteescrn.h"

#include "app/modal.h"
#include "courses/mycourse.h"
#include "ui/newmrwbtn.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>

namespace {
// Indexed by slot 0..4. teeRowText puts slot + 1 in front, so slot 2 gives "3 Regular".
const char *const kTeeNames[5] = {"Forward", "Senior", "Regular", "Pro", "Championship"};

QLabel *makeLabel(const QString &name, const QString &text, const QRect &geometry, Qt::Alignment align,
                  QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(align);
    return l;
}
} // namespace

// With no course, setInfo finds no rows and answers "" without ever showing the window.
SelectTeeScrn::SelectTeeScrn(QWidget *parent) : SelectTeeScrn(nullptr, parent) {}

SelectTeeScrn::SelectTeeScrn(std::shared_ptr<const myCourse> course, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), course_(std::move(course))
{
    setObjectName(QStringLiteral("SelectTeeScrn"));
    setWindowTitle(QStringLiteral("Select A Tee"));
    setFixedSize(300, 274);
    setSizeGripEnabled(false);

    playerFld_ = makeLabel(QStringLiteral("playerFld"), QStringLiteral("Untitled"), QRect(20, 20, 260, 20),
                           Qt::AlignCenter, this);
    courseFld_ = makeLabel(QStringLiteral("courseFld"), QStringLiteral("Untitled"), QRect(20, 57, 260, 20),
                           Qt::AlignCenter, this);
    label3_ = makeLabel(QStringLiteral("Label3"),
                        QStringLiteral("Please select a tee position for this player from those available."),
                        QRect(30, 97, 240, 45), Qt::AlignLeft | Qt::AlignTop, this);
    label3_->setWordWrap(true);

    teeSelPop_ = new QComboBox(this);
    teeSelPop_->setObjectName(QStringLiteral("teeSelPop"));
    teeSelPop_->setGeometry(80, 154, 140, 20);
    // This connection is live before setInfo clears and refills the list, so it also fires while
    // the list is empty. teeSelPop_Change ignores index -1 and empty text for that case.
    connect(teeSelPop_, &QComboBox::currentIndexChanged, this, [this] { teeSelPop_Change(); });

    acceptBtn_ = new newMRWBtn(this);
    acceptBtn_->setObjectName(QStringLiteral("acceptBtn"));
    acceptBtn_->setGeometry(86, 211, 128, 30);
    acceptBtn_->setCaption(QStringLiteral("Accept"), true);
    connect(acceptBtn_, &newMRWBtn::MouseUp, this, &SelectTeeScrn::acceptBtn_MouseUp);
}

QString SelectTeeScrn::teeRowText(int slot)
{
    if (slot < 0 || slot > 4)
        return QString();
    // For example, slot 4 gives "5 Championship".
    return QString::number(slot + 1) + u' ' + QLatin1String(kTeeNames[slot]);
}

QStringList SelectTeeScrn::offeredTees(const myCourse &course)
{
    QStringList rows;
    for (int slot = 0; slot < 5; ++slot)
        if (course.isTeeUsable(slot))
            rows << teeRowText(slot);
    return rows;
}

QString SelectTeeScrn::setInfo(const QString &playerName)
{
    playerFld_->setText(playerName);
    // Held locally so the course stays alive for the whole call.
    const std::shared_ptr<const myCourse> course = course_;
    courseFld_->setText(course ? course->CrsName : QString());
    const QStringList rows = course ? offeredTees(*course) : QStringList();
    if (rows.isEmpty())
        return QString();   // nothing to choose from: the caller places the golfer without a tee
    teeSelPop_->clear();
    teeSelPop_->addItems(rows);
    teeSelPop_->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) emits nothing when the list is already on row 0.
    // This way rtrnVal always starts as the first row's number: for rows "2 Senior" and "4 Pro" it
    // is "2".
    teeSelPop_Change();
    Modal::exec(this);
    return rtrnVal;
}

void SelectTeeScrn::teeSelPop_Change()
{
    const QString row = teeSelPop_->currentText();
    if (teeSelPop_->currentIndex() < 0 || row.isEmpty())
        return;
    // Keeps the text before the first space: "5 Championship" gives "5".
    rtrnVal = row.section(u' ', 0, 0);
}

void SelectTeeScrn::acceptBtn_MouseUp(int, int)
{
    acceptBtn_->hndlMouseUp();
    // accept() ends Modal::exec inside setInfo, which then answers rtrnVal.
    accept();
}

void SelectTeeScrn::keyPressEvent(QKeyEvent *event)
{
    // The chooser has no Cancel: Escape does nothing, and Return does not press Accept.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The empty body leaves the window open on every close request that reaches reject.
void SelectTeeScrn::reject()
{
    // Only Accept closes the chooser (the window manager's close and Escape are refused).
}
