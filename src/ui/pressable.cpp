#include "ui/pressable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

class PressableAccessible : public QAccessibleWidget
{
public:
    explicit PressableAccessible(Pressable *control)
        : QAccessibleWidget(control, control->role() == Pressable::Role::CheckBox ? QAccessible::CheckBox
                                                                                    : QAccessible::Button)
    {
    }

    Pressable *control() const { return static_cast<Pressable *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return control()->spokenName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        if (control()->role() == Pressable::Role::CheckBox) {
            st.checkable = true;
            st.checked = control()->isChecked();
        } else {
            st.defaultButton = control()->isDefaultButton();
        }
        return st;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            names << (control()->role() == Pressable::Role::CheckBox ? toggleAction() : pressAction());
            names << setFocusAction();
        }
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (!widget()->isEnabled())
            return;
        if (actionName == pressAction() || actionName == toggleAction())
            control()->press();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction() || actionName == toggleAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

// The program's windows that are neither dialogs nor main windows (plain top-level widgets) are
// announced as windows with their title.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Window) {}
};

// The classes whose widgets are such windows. A widget is a window by its class, never by its
// state at the moment it is first asked about: Qt's own dialogs (the message box, the file
// dialog) make buttons and labels without a parent and give them one only afterwards, and the
// role an interface is made with stays for the widget's whole life.
QList<const QMetaObject *> &windowClasses()
{
    static QList<const QMetaObject *> classes;
    return classes;
}

bool isWindowClass(const QObject *object)
{
    for (const QMetaObject *m = object->metaObject(); m; m = m->superClass())
        if (windowClasses().contains(m))
            return true;
    return false;
}

QAccessibleInterface *programAccessibleFactory(const QString &, QObject *object)
{
    if (auto *control = qobject_cast<Pressable *>(object))
        return new PressableAccessible(control);
    // A plain line between parts of a form is a separator, not a frame.
    if (auto *line = qobject_cast<QFrame *>(object); line && line->metaObject() == &QFrame::staticMetaObject
        && (line->frameShape() == QFrame::HLine || line->frameShape() == QFrame::VLine))
        return new QAccessibleWidget(line, QAccessible::Separator);
    if (object && object->isWidgetType() && isWindowClass(object))
        return new WindowAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void nameFieldByLabel(QWidget *field, QLabel *label)
{
    label->setBuddy(field);
    QString name = label->text();
    name.remove(QLatin1Char('&'));
    name = name.simplified();   // a caption on two lines is spoken as one
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    field->setAccessibleName(name.trimmed());
}

void Pressable::installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(programAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void Pressable::announceAsWindows(std::initializer_list<const QMetaObject *> classes)
{
    installAccessibility();
    for (const QMetaObject *c : classes)
        if (c && !windowClasses().contains(c))
            windowClasses() << c;
}

Pressable::Pressable(Role role, QWidget *parent) : QWidget(parent), role_(role)
{
    installAccessibility();
    // Tab reaches the control; a click does not move the focus away from a field being edited.
    setFocusPolicy(Qt::TabFocus);
}

QString Pressable::spokenName() const
{
    const QString set = accessibleName();
    return set.isEmpty() ? caption() : set;
}

void Pressable::press()
{
    if (!isEnabled())
        return;
    keyDown();
    keyUp();
}

void Pressable::announceNameChange()
{
    QAccessibleEvent ev(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
}

void Pressable::announceCheckedChange()
{
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent ev(this, changed);
    QAccessible::updateAccessibility(&ev);
}

bool Pressable::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The frame shows once the keyboard moves the focus in the window, as the platform's own
    // controls do; a window that merely opened with the focus here shows none.
    if (event->type() == QEvent::Paint && hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        drawFocusFrame();
    return handled;
}

void Pressable::drawFocusFrame()
{
    QPainter p(this);
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    const int inset = qMin(width(), height()) > 24 ? 3 : 1;
    opt.rect = rect().adjusted(inset, inset, -inset, -inset);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    // A dotted outline as well: the style's frame alone can vanish on a face picture.
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(inset - 1, inset - 1, -inset, -inset));
}

void Pressable::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat() && !keyHeld_) {
            keyHeld_ = true;
            keyDown();
        }
        event->accept();
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isDefaultButton()) {
        event->accept();
        press();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Pressable::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && keyHeld_) {
        keyHeld_ = false;
        event->accept();
        keyUp();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void Pressable::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void Pressable::focusOutEvent(QFocusEvent *event)
{
    if (keyHeld_) {
        keyHeld_ = false;
        keyCancelled();
    }
    QWidget::focusOutEvent(event);
    update();
}
