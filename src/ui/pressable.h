#pragma once
// Pressable: the base of the program's own painted controls that a click operates (the picture
// push button, the check box, the +/- halves, the colour swatches, the picture buttons). It gives
// them what a painted widget lacks by itself:
//  - the keyboard focus by Tab (a mouse click still leaves the focus where it is), with a focus
//    frame drawn over the control's own painting;
//  - Space presses the focused control (the click's first half on key-down, the second on
//    key-up); Return/Enter presses it while it is the window's default button;
//  - assistive technology sees a push button, or a check box with its checked state, named by
//    the control's caption or, for a picture, by what it does; its press action clicks it.
//
// A subclass does on keyDown() what its mouse press does and on keyUp() what its mouse release
// does, so a key press runs the same code as a click.

#include <QWidget>
#include <initializer_list>

class QLabel;

// Gives a text field the text of its label as the name assistive technology announces ("League"
// for the label "League:") and makes the label its buddy.
void nameFieldByLabel(QWidget *field, QLabel *label);

class Pressable : public QWidget
{
    Q_OBJECT
public:
    enum class Role { PushButton, CheckBox };

    Pressable(Role role, QWidget *parent);

    Role role() const { return role_; }
    // The name announced: the accessible name when one is set, else caption().
    QString spokenName() const;
    virtual QString caption() const { return {}; }
    virtual bool isChecked() const { return false; }
    virtual bool isDefaultButton() const { return false; }

    // A whole click from the keyboard or from assistive technology.
    void press();

    // Installs, once, the accessibility factory for pressable controls and the program's windows.
    static void installAccessibility();
    // The program's top-level window classes that are plain widgets (neither dialogs nor main
    // windows): assistive technology announces their widgets, and those of subclasses, as windows
    // with their titles. Every other widget keeps the role of its own class, whether or not it has
    // a parent when first asked about.
    static void announceAsWindows(std::initializer_list<const QMetaObject *> classes);

protected:
    virtual void keyDown() {}
    virtual void keyUp() = 0;
    // The key was let go elsewhere (the focus left the control): undo the pressed look.
    virtual void keyCancelled() {}

    // Tells assistive technology that the name (caption) or the checked state changed.
    void announceNameChange();
    void announceCheckedChange();

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void drawFocusFrame();

    Role role_;
    bool keyHeld_ = false;
};
