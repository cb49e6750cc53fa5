#pragma once
// iPhoneField: the single-line field in which telephone numbers are typed. Only digits, the
// separators "-", "(" and ")", Return, Backspace, Tab and the arrow keys get through; after every
// key release the text is rewritten with its digits in fixed groups:
//   up to 3 digits     555
//   4 to 7             555-1234
//   8 to 10            (555) 123-4567
//   11 or more         1 (555) 123-4567
// Holders assign and read the text as shown (the grouped form is what gets stored).

#include <QLineEdit>
#include <QString>

class iPhoneField : public QLineEdit
{
    Q_OBJECT
public:
    explicit iPhoneField(QWidget *parent = nullptr);

    // The digits of the text at the last key release in the field.
    QString sFieldValue;

    // Key filter: true refuses the key (a one-character key text, see Globals2::gKeyText).
    bool KeyDown(const QString &key);
    // Rebuilds sFieldValue from the text and regroups it.
    void KeyUp(const QString &key);
    void HandleFormat();
    void clear();

    // The grouped form of a digit string.
    static QString groupDigits(const QString &digits);
    // The ASCII digits of a text, in order.
    static QString digitsOf(const QString &text);

signals:
    // Raised for every digit the filter lets through, before it reaches the text.
    void makeDirty();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};
