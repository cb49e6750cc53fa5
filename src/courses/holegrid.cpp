// The course editor's 18-hole grid: one-keystroke par entry, rank entry with its range test,
// the out and in totals, and the clearing of the grid, the per-hole lists and the tee list.

#include "courses/courseinfoctr.h"

#include "app/globals2gui.h"
#include "courses/teelist.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QTimer>

using Globals2::gItemValue;

void CourseInfoCtr::parFld_Open(QLineEdit *field)
{
    // Two digit places: only digits can be typed, at most two.
    field->setMaxLength(2);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), field));
}

void CourseInfoCtr::rankFld_Open(QLineEdit *field)
{
    parFld_Open(field);
}

void CourseInfoCtr::parFld_GotFocus(QLineEdit *field)
{
    field->setSelection(0, 2);
    QTimer::singleShot(0, field, [field] {
        if (field->hasFocus() && !field->hasSelectedText())
            field->setSelection(0, 2);
    });
}

bool CourseInfoCtr::parFld_KeyDown(QLineEdit *field, const QString &key)
{
    raiseDataChged();
    // "2" to "9" is a whole par: it fills the field and the focus moves on. "0" and "1" stay,
    // so a par of 10 or 11 can be typed.
    if (gItemValue(key) > 1) {
        field->setText(key);
        const int i = fieldIndex(field);
        QLineEdit *next = i < 17 ? parFld_.at(i + 1) : rankFld_.at(0);
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

void CourseInfoCtr::parFld_LostFocus(QLineEdit *field)
{
    if (whichTee < 0)
        return;
    const int i = fieldIndex(field);
    pars[whichTee].setMyVal(i, field->text());
    if (i == 8)
        calcFrontNine();
    else if (i == 17)
        CalcBackNine();
}

void CourseInfoCtr::outTotFld_GotFocus(QLineEdit *field)
{
    if (field->text().isEmpty()) {
        field->setText(QStringLiteral("4"));
        field->setSelection(0, 2);
    }
}

bool CourseInfoCtr::outTotFld_KeyDown(QLineEdit *, const QString &)
{
    raiseDataChged();
    return false;
}

void CourseInfoCtr::inTotFld_GotFocus(QLineEdit *field)
{
    outTotFld_GotFocus(field);
}

bool CourseInfoCtr::inTotFld_KeyDown(QLineEdit *field, const QString &key)
{
    return outTotFld_KeyDown(field, key);
}

bool CourseInfoCtr::rankFld_KeyDown(QLineEdit *, const QString &)
{
    raiseDataChged();
    return false;
}

void CourseInfoCtr::rankFld_GotFocus(QLineEdit *field)
{
    advWarnLbl->setVisible(fieldIndex(field) == 0);
}

void CourseInfoCtr::rankFld_LostFocus(QLineEdit *field)
{
    if (whichTee < 0)
        return;
    const int i = fieldIndex(field);
    ranks[whichTee].setMyVal(i, field->text());
    if (rankRefocusing || !rankRangeTest)
        return;   // a field taking the focus back: the one it leaves is tested when the user leaves it
    const double n = gItemValue(field->text());
    if ((n >= 0 && n <= 18) || !field->isVisible())
        return;
    QApplication::beep();
    QPointer<QLineEdit> back(field);
    QTimer::singleShot(0, this, [this, back] {
        if (!back || !back->isVisible())
            return;
        rankRefocusing = true;
        back->setFocus(Qt::OtherFocusReason);
        rankRefocusing = false;
    });
}

void CourseInfoCtr::calcFrontNine()
{
    QStringList front;
    for (int i = 0; i < 9; ++i)
        front << parFld_.at(i)->text();
    outTotFld_->setText(QString::number(Globals2::gParseTotalsOfArray(front)));
}

void CourseInfoCtr::CalcBackNine()
{
    QStringList back;
    for (int i = 9; i < 18; ++i)
        back << parFld_.at(i)->text();
    inTotFld_->setText(QString::number(Globals2::gParseTotalsOfArray(back)));
}

void CourseInfoCtr::clearCrsStats()
{
    for (int i = 0; i < 18; ++i) {
        parFld_.at(i)->clear();
        rankFld_.at(i)->clear();
    }
    for (int t = 0; t < 5; ++t) {
        pars[t].clearVals();
        ranks[t].clearVals();
    }
    teePosList_->setRowCount(0);
    addTeeLBRows();
    notesFld_->clear();
}

void CourseInfoCtr::setVisibles(bool visible)
{
    for (QLabel *l : {Label13, Label14, Label15, Label17})
        l->setVisible(visible);
    outTotFld_->setVisible(visible);
    inTotFld_->setVisible(visible);
    for (QLabel *l : holeLbl_)
        l->setVisible(visible);
    for (QLineEdit *f : parFld_)
        f->setVisible(visible);
    for (QLineEdit *f : rankFld_)
        f->setVisible(visible);
    clearBtn_->setVisible(visible);
    duplBtn_->setVisible(visible);
}

void CourseInfoCtr::loadTeeVals()
{
    if (whichTee < 0)
        return;
    const QStringList p = pars[whichTee].getAllValsAsArray();
    for (int i = 0; i < 18; ++i)
        parFld_.at(i)->setText(p.at(i));
    calcFrontNine();
    CalcBackNine();
    const QStringList r = ranks[whichTee].getAllValsAsArray();
    for (int i = 0; i < 18; ++i)
        rankFld_.at(i)->setText(r.at(i));
}
