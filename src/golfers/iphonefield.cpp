#include "golfers/iphonefield.h"

#include "app/globals2gui.h"

#include <QKeyEvent>
#include <QRegularExpression>

iPhoneField::iPhoneField(QWidget *parent) : QLineEdit(parent)
{
    resize(132, 22);
}

QString iPhoneField::digitsOf(const QString &text)
{
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    QString out;
    auto it = digit.globalMatch(text);
    while (it.hasNext())
        out += it.next().captured(0);
    return out;
}

QString iPhoneField::groupDigits(const QString &d)
{
    const qsizetype n = d.size();
    if (n <= 3)
        return d;
    if (n <= 7)
        return d.left(3) + u'-' + d.mid(3);
    if (n <= 10)
        return u'(' + d.left(3) + QStringLiteral(") ") + d.mid(3, 3) + u'-' + d.mid(6);
    return d.left(1) + QStringLiteral(" (") + d.mid(1, 3) + QStringLiteral(") ") + d.mid(4, 3) + u'-'
           + d.mid(7);
}

bool iPhoneField::KeyDown(const QString &key)
{
    if (key.size() != 1)
        return true;
    const ushort c = key.at(0).unicode();
    if (c == 13 || c == 8 || c == 9 || key == QLatin1String("-") || key == QLatin1String("(")
        || key == QLatin1String(")"))
        return false;
    if (c > 27 && c < 32)
        return false;
    if (c >= u'0' && c <= u'9') {
        // Count the digits the text will keep: those of the text outside the selection (the
        // digit typed replaces the selection). An assigned number is counted as well as a typed one.
        QString kept = text();
        if (hasSelectedText())
            kept.remove(selectionStart(), selectedText().size());
        if (digitsOf(kept).size() > 10)
            return true;
        emit makeDirty();
        return false;
    }
    return true;
}

void iPhoneField::KeyUp(const QString &)
{
    sFieldValue = digitsOf(text());
    HandleFormat();
}

void iPhoneField::HandleFormat()
{
    const QString old = text();
    const QString grouped = groupDigits(sFieldValue);
    if (grouped == old)
        return;
    // Keep the caret behind the same number of digits.
    const int digitsBefore = int(digitsOf(old.left(cursorPosition())).size());
    setText(grouped);
    int pos = 0, seen = 0;
    while (pos < grouped.size() && seen < digitsBefore) {
        if (grouped.at(pos).isDigit())
            ++seen;
        ++pos;
    }
    if (digitsBefore == 0)
        pos = 0;
    setCursorPosition(pos);
}

void iPhoneField::clear()
{
    setInputMask(QString());
    setText(QString());
}

void iPhoneField::keyPressEvent(QKeyEvent *event)
{
    // Modifier keys and shortcuts (copy, paste, select all) act as in any text field; pasted
    // text is reduced to its digits at the key release.
    if (Globals2::gIsModifierOnly(event) || Globals2::gIsShortcut(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (KeyDown(Globals2::gKeyText(event))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void iPhoneField::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat())
        return;
    KeyUp(Globals2::gKeyText(event));
}
