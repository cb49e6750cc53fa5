#include "courses/holegrid.h"

#include "app/globals2gui.h"
#include "courses/valarray.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>

using Globals2::gItemValue;

namespace {

QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

int fieldIndex(const QObject *field)
{
    const QString n = field->objectName();
    const qsizetype open = n.indexOf(u'(');
    return open < 0 ? -1 : n.mid(open + 1, n.size() - open - 2).toInt();
}

// Hole index 0..17 -> left edge: holes 10..18 sit right of the "out" column.
int gridLeft(int hole) { return 56 + 30 * (hole < 9 ? hole : hole + 1); }

} // namespace

HoleGrid::HoleGrid(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("holeGrid"));
    setFocusPolicy(Qt::NoFocus);
    // Positions below are in the editor's coordinates; the grid itself starts at kTop.
    auto place = [](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(left, top - kTop, width, height);
    };
    auto label = [&](const char *name, const QString &text, int left, int top, int width,
                     Qt::Alignment align) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        place(l, left, top, width, 20);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        return l;
    };
    Label13 = label("Label13", QStringLiteral("Hole"), 20, 397, 40, Qt::AlignLeft);
    Label14 = label("Label14", QStringLiteral("Par"), 20, 427, 40, Qt::AlignLeft);
    Label15 = label("Label15", QStringLiteral("Rank"), 20, 457, 40, Qt::AlignLeft);

    for (int c = 0; c < 20; ++c) {
        QString text;
        if (c < 9)
            text = QString::number(c + 1);
        else if (c == 9)
            text = QStringLiteral("out");
        else if (c < 19)
            text = QString::number(c);
        else
            text = QStringLiteral("in");
        auto *l = new QLabel(text, this);
        l->setObjectName(indexedName("holeLbl", c));
        place(l, 56 + 30 * c, 397, 26, 20);
        l->setAlignment(Qt::AlignCenter);
        holeLbl_.append(l);
    }

    auto makeField = [&](const QString &name, int left, int top) {
        auto *f = new QLineEdit(this);
        f->setObjectName(name);
        place(f, left, top, 26, 22);
        f->setAlignment(Qt::AlignCenter);
        f->installEventFilter(this);
        // The tee follows the text as it is typed, and a paste or an undo is an edit too, not
        // only a typed key (which reports itself once it has taken effect).
        connect(f, &QLineEdit::textEdited, this, [this, f](const QString &text) {
            if (const qsizetype i = parFld_.indexOf(f); i >= 0)
                emit parChanged(int(i), text);
            else if (const qsizetype j = rankFld_.indexOf(f); j >= 0)
                emit rankChanged(int(j), text);
            if (!deliveringKey_)
                emit keyTyped();
        });
        return f;
    };
    auto makeParFld = [&](int i) {
        QLineEdit *f = makeField(indexedName("parFld", i), gridLeft(i), 427);
        parFld_.append(f);
        parFld_Open(f);
    };
    for (int i = 0; i < 9; ++i)
        makeParFld(i);
    outTotFld_ = makeField(QStringLiteral("outTotFld"), 326, 427);
    outTotFld_->setReadOnly(true);
    for (int i = 9; i < 18; ++i)
        makeParFld(i);
    inTotFld_ = makeField(QStringLiteral("inTotFld"), 626, 427);
    inTotFld_->setReadOnly(true);
    for (int i = 0; i < 18; ++i) {
        QLineEdit *f = makeField(indexedName("rankFld", i), gridLeft(i), 457);
        rankFld_.append(f);
        rankFld_Open(f);
    }

    // Assistive technology announces each field by its row and hole, as the labels around it read.
    for (int i = 0; i < 18; ++i) {
        parFld_.at(i)->setAccessibleName(QStringLiteral("Par hole %1").arg(i + 1));
        rankFld_.at(i)->setAccessibleName(QStringLiteral("Rank hole %1").arg(i + 1));
    }
    outTotFld_->setAccessibleName(QStringLiteral("Par out"));
    inTotFld_->setAccessibleName(QStringLiteral("Par in"));

    advWarnLbl_ = label("advWarnLbl", QStringLiteral("Use TAB to advance selection"), 56, 479, 213,
                        Qt::AlignLeft);
    QPalette adv = advWarnLbl_->palette();
    adv.setColor(QPalette::WindowText, QColor(255, 10, 6));
    advWarnLbl_->setPalette(adv);
    advWarnLbl_->hide();

    resize(672, 499 - kTop + 2);
}

QList<QWidget *> HoleGrid::tabChain() const
{
    QList<QWidget *> chain;
    for (QLineEdit *f : parFld_)
        chain << f;
    for (QLineEdit *f : rankFld_)
        chain << f;
    chain << outTotFld_ << inTotFld_;
    return chain;
}

// ------------------------------------------------------------------------------------------------
// Events of the fields
// ------------------------------------------------------------------------------------------------

bool HoleGrid::eventFilter(QObject *watched, QEvent *event)
{
    auto *f = qobject_cast<QLineEdit *>(watched);
    if (!f)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        // A modifier alone is no key of its own; a shortcut (copy, paste, undo ...) goes to the
        // field as it is, and what it changes is reported as the field's edit.
        if (deliveringKey_ || Globals2::gIsModifierOnly(k) || Globals2::gIsShortcut(k))
            return false;
        if (parFld_.contains(f) && parFld_KeyDown(f, Globals2::gKeyText(k)))
            return true;
        // Every other key is an edit: it goes on to the field and is reported once it took effect.
        Globals2::gDeliverKey(f, k, deliveringKey_);
        emit keyTyped();
        return true;
    }
    case QEvent::FocusIn:
        if (parFld_.contains(f))
            parFld_GotFocus(f);
        else if (rankFld_.contains(f))
            rankFld_GotFocus(f);
        else
            totFld_GotFocus(f);
        break;
    case QEvent::FocusOut:
        if (parFld_.contains(f)) {
            parFld_LostFocus(f);
        } else if (rankFld_.contains(f)) {
            // Leaving for another window is no move inside the form: the range test waits.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            rankFld_LostFocus(f, reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void HoleGrid::parFld_Open(QLineEdit *field)
{
    // Two digit places: only digits can be typed, at most two.
    field->setMaxLength(2);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), field));
}

void HoleGrid::rankFld_Open(QLineEdit *field) { parFld_Open(field); }

void HoleGrid::parFld_GotFocus(QLineEdit *field)
{
    field->setSelection(0, 2);
    // A mouse click places the cursor after the focus arrived; select once it is done.
    QTimer::singleShot(0, field, [field] {
        if (field->hasFocus() && !field->hasSelectedText())
            field->setSelection(0, 2);
    });
}

bool HoleGrid::parFld_KeyDown(QLineEdit *field, const QString &key)
{
    // "2" to "9" is a whole par: it fills the field and the focus moves on. "0" and "1" stay,
    // so a par of 10 or 11 can be typed.
    if (gItemValue(key) <= 1)
        return false;
    field->setText(key);
    const int i = fieldIndex(field);
    QLineEdit *next = i < 17 ? parFld_.at(i + 1) : rankFld_.at(0);
    next->setFocus(Qt::TabFocusReason);   // the field left reports its par
    emit keyTyped();
    return true;
}

void HoleGrid::parFld_LostFocus(QLineEdit *field)
{
    const int i = fieldIndex(field);
    emit parChanged(i, field->text());
    if (i == 8)
        calcFrontNine();
    else if (i == 17)
        CalcBackNine();
}

void HoleGrid::totFld_GotFocus(QLineEdit *field)
{
    if (field->text().isEmpty()) {
        field->setText(QStringLiteral("4"));
        field->setSelection(0, 2);
    }
}

void HoleGrid::rankFld_GotFocus(QLineEdit *field)
{
    advWarnLbl_->setVisible(fieldIndex(field) == 0);
}

void HoleGrid::rankFld_LostFocus(QLineEdit *field, bool rangeTest)
{
    emit rankChanged(fieldIndex(field), field->text());
    if (rankRefocusing_ || !rangeTest)
        return;   // a field taking the focus back: the one it leaves is tested when the user leaves it
    const double n = gItemValue(field->text());
    if ((n >= 0 && n <= 18) || !field->isVisible())
        return;
    QApplication::beep();
    QPointer<QLineEdit> back(field);
    QTimer::singleShot(0, this, [this, back] {
        if (!back || !back->isVisible())
            return;
        rankRefocusing_ = true;
        back->setFocus(Qt::OtherFocusReason);
        rankRefocusing_ = false;
    });
}

// ------------------------------------------------------------------------------------------------
// What the editor asks of the grid
// ------------------------------------------------------------------------------------------------

void HoleGrid::calcFrontNine()
{
    QStringList front;
    for (int i = 0; i < 9; ++i)
        front << parFld_.at(i)->text();
    outTotFld_->setText(QString::number(Globals2::gParseTotalsOfArray(front)));
}

void HoleGrid::CalcBackNine()
{
    QStringList back;
    for (int i = 9; i < 18; ++i)
        back << parFld_.at(i)->text();
    inTotFld_->setText(QString::number(Globals2::gParseTotalsOfArray(back)));
}

void HoleGrid::showTee(const ValArray &pars, const ValArray &ranks)
{
    for (int i = 0; i < 18; ++i)
        parFld_.at(i)->setText(pars.getMyVal(i));
    calcFrontNine();
    CalcBackNine();
    for (int i = 0; i < 18; ++i)
        rankFld_.at(i)->setText(ranks.getMyVal(i));
}

void HoleGrid::clearFields()
{
    for (int i = 0; i < 18; ++i) {
        parFld_.at(i)->clear();
        rankFld_.at(i)->clear();
    }
}

void HoleGrid::setGridVisible(bool visible)
{
    for (QLabel *l : {Label13, Label14, Label15})
        l->setVisible(visible);
    for (QLabel *l : holeLbl_)
        l->setVisible(visible);
    for (QLineEdit *f : parFld_)
        f->setVisible(visible);
    for (QLineEdit *f : rankFld_)
        f->setVisible(visible);
    outTotFld_->setVisible(visible);
    inTotFld_->setVisible(visible);
}

void HoleGrid::hideHint() { advWarnLbl_->hide(); }

void HoleGrid::reportFocusedField()
{
    auto *f = qobject_cast<QLineEdit *>(window()->focusWidget());
    if (!f || !f->isVisible())
        return;
    if (const qsizetype i = parFld_.indexOf(f); i >= 0)
        emit parChanged(int(i), f->text());
    else if (const qsizetype j = rankFld_.indexOf(f); j >= 0)
        emit rankChanged(int(j), f->text());
}
