#include "app/screenfit.h"

#include "app/windowplacement.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVariant>
#include <QVBoxLayout>
#include <QWindow>

namespace ScreenFit {

namespace {

const char *const kOwnSize = "screenFitOwnSize";   // set once the window has been made smaller
const char *const kFitted = "screenFitted";        // fitted as it first showed

// The frame a desktop's window manager commonly draws, assumed until the window system has
// told the real one (a window not yet shown has none).
constexpr QMargins kUsualFrame(2, 32, 2, 2);

// A fitted window can be made this small by hand; its content scrolls.
constexpr QSize kSmallest(200, 150);

Desk &desk()
{
    static Desk d;
    return d;
}

std::optional<QMargins> systemFrame(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (!handle || !window->isVisible())
        return std::nullopt;
    const QMargins m = handle->frameMargins();
    if (m.isNull())
        return std::nullopt;
    return m;
}

std::optional<QMargins> knownFrame(const QWidget *window)
{
    return desk().frame ? desk().frame(window) : systemFrame(window);
}

// The frame to leave room for. At a scale such as 150 % the window system rounds the screen's
// free area and the frame to whole points, which can put the frame's edge a pixel or two
// beyond the free area: a point more on every side keeps it inside.
QMargins roomFor(const QMargins &frame, const QWidget *window)
{
    const qreal ratio = window->devicePixelRatioF();
    if (qAbs(ratio - qRound(ratio)) < 0.01)
        return frame;
    return frame + QMargins(1, 1, 1, 1);
}

// Puts the window's own area (without its frame) at `topLeft`: the frame lies around it.
void placeClient(QWidget *window, const QPoint &topLeft)
{
    if (window->geometry().topLeft() != topLeft)
        window->setGeometry(QRect(topLeft, window->size()));
}

QScrollArea *newScrollArea(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(QString::fromLatin1(kScrollName));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The area itself takes no focus: the keys belong to the window's controls, and the area
    // scrolls to the control that has the focus.
    area->setFocusPolicy(Qt::NoFocus);
    // The window's own backdrop shows through where the content paints none.
    area->viewport()->setAutoFillBackground(false);
    area->setAutoFillBackground(false);
    return area;
}

void putInScrollArea(QScrollArea *area, QWidget *content, const QSize &size)
{
    // The content keeps its own size as its smallest and grows with the window beyond it.
    content->setMinimumSize(size.expandedTo(content->minimumSize()));
    area->setWidget(content);
    content->setAutoFillBackground(false);
}

// Moving controls to another parent drops the window's focus and puts them at the end of its
// tab order: both are taken before the move and given back after it.
class FocusKeeper
{
public:
    explicit FocusKeeper(QWidget *window) : window_(window), focused_(window->focusWidget())
    {
        for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            if (window->isAncestorOf(w) && w->window() == window)
                chain_ << w;
    }
    ~FocusKeeper()
    {
        QWidget *previous = nullptr;
        for (const QPointer<QWidget> &w : std::as_const(chain_)) {
            if (!w || w->window() != window_)
                continue;
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
        if (focused_ && focused_->window() == window_)
            focused_->setFocus(Qt::OtherFocusReason);
    }
    FocusKeeper(const FocusKeeper &) = delete;
    FocusKeeper &operator=(const FocusKeeper &) = delete;

private:
    QWidget *window_;
    QPointer<QWidget> focused_;
    QList<QPointer<QWidget>> chain_;
};

// Puts the window's content into a scroll area, once.
void makeScrollable(QWidget *window, const QSize &ownSize)
{
    if (window->findChild<QScrollArea *>(QString::fromLatin1(kScrollName), Qt::FindDirectChildrenOnly))
        return;
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        QWidget *content = main->centralWidget();
        if (!content)
            return;
        QSize size = content->size();
        if (content->minimumSize() != content->maximumSize()) {
            const int bar = main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;
            size = QSize(ownSize.width(), ownSize.height() - bar);
        }
        const FocusKeeper keeper(main);
        content = main->takeCentralWidget();
        auto *area = newScrollArea(main);
        putInScrollArea(area, content, size);
        main->setCentralWidget(area);
        return;
    }
    // A window whose controls are its own children: they move into a content widget of the
    // window's size, which scrolls. A window that lays out its controls itself is left alone.
    if (window->layout())
        return;
    const FocusKeeper keeper(window);
    auto *content = new QWidget;
    content->setObjectName(window->objectName() + QStringLiteral("Content"));
    const QList<QWidget *> children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;
        const QRect place = child->geometry();
        const bool shown = !child->isHidden();
        child->setParent(content);
        child->setGeometry(place);
        child->setVisible(shown);
    }
    auto *area = newScrollArea(window);
    putInScrollArea(area, content, ownSize);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
}

QRect availableFor(const QWidget *window)
{
    if (desk().freeArea)
        return desk().freeArea(window);
    const QScreen *screen = window->testAttribute(Qt::WA_Moved)
                                ? QGuiApplication::screenAt(window->frameGeometry().center())
                                : nullptr;
    if (!screen && window->parentWidget())
        screen = window->parentWidget()->window()->screen();
    if (!screen)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool isFittable(const QWidget *w)
{
    if (!w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

// Follows a fitted window. Once the window system has framed it (or framed it anew), the window
// is fitted again with the real frame, as it was placed first; after the program moved,
// resized or showed it again, it is moved back inside the free area as far as needed. Moves
// the user makes (the window system reports them) are left alone.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget *window, Place place) : QObject(window), window_(window), place_(place)
    {
        window->installEventFilter(this);
    }

    static FrameWatch *of(QWidget *window, Place place)
    {
        for (QObject *child : window->children())
            if (auto *w = dynamic_cast<FrameWatch *>(child))
                return w;
        return new FrameWatch(window, place);
    }

    // Called by fit around its own moves and resizes, which are no reason to look again.
    void fitting(bool busy) { busy_ = busy; }
    void fitted(const std::optional<QMargins> &known, const QMargins &used)
    {
        frameKnown_ = known.has_value();
        frameUsed_ = used;
        programChange_ = false;
        watchHandle();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == window_) {
            if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
                if (type == QEvent::Show)
                    watchHandle();
                if (!busy_ && !event->spontaneous())
                    programChange_ = true;
                lookAgain();
            }
        } else if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) {
            lookAgain();   // the window system's window: mapped, framed, moved
        }
        return false;
    }

private:
    void watchHandle()
    {
        QWindow *handle = window_->windowHandle();
        if (handle && handle != handle_) {
            handle->installEventFilter(this);
            handle_ = handle;
        }
    }

    // Looks once the events of the moment are handled: a window is never moved from inside
    // the window system's own report of a move.
    void lookAgain()
    {
        if (busy_ || pending_)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(this, [this] { look(); }, Qt::QueuedConnection);
    }

    void look()
    {
        pending_ = false;
        if (!window_->isVisible())
            return;
        const std::optional<QMargins> known = knownFrame(window_);
        if (known && (!frameKnown_ || *known != frameUsed_)) {
            fit(window_, place_);
            return;
        }
        if (!programChange_)
            return;
        programChange_ = false;
        const QRect available = availableFor(window_);
        const QRect client = window_->geometry();
        const QMargins frame = roomFor(frameUsed_, window_);
        if (!available.isValid() || available.contains(client.marginsAdded(frame)))
            return;
        const QPoint frameAt = client.topLeft() - QPoint(frame.left(), frame.top());
        const WindowPlacement p = placeWindow(available, client.size(), frame, 0, &frameAt);
        busy_ = true;
        placeClient(window_, p.client.topLeft());
        busy_ = false;
    }

    QWidget *window_;
    QPointer<QWindow> handle_;
    const Place place_;          // how the window was placed first
    QMargins frameUsed_;         // the frame the last fit went by
    bool frameKnown_ = false;    // ... and whether the window system had told it
    bool busy_ = false;
    bool pending_ = false;
    bool programChange_ = false;
};

class FitOnShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (isFittable(w) && !w->property(kFitted).toBool()) {
                w->setProperty(kFitted, true);
                fit(w, w->testAttribute(Qt::WA_Moved) ? Place::Keep : Place::Centre);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void fit(QWidget *window, Place place)
{
    if (!window)
        return;
    const QRect available = availableFor(window);
    if (available.isValid())
        fit(window, available, place);
}

void fit(QWidget *window, const QRect &available, Place place)
{
    if (!window || !window->isWindow())
        return;
    FrameWatch *watch = FrameWatch::of(window, place);
    watch->fitting(true);
    // A window made smaller keeps its own size as the one it may grow back to.
    const QVariant stored = window->property(kOwnSize);
    const QSize ownSize = stored.isValid() ? stored.toSize() : window->size();
    int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    const std::optional<QMargins> known = knownFrame(window);
    const QMargins told = known.value_or(kUsualFrame);
    const QMargins frame = roomFor(told, window);
    // The frame goes inside the free area: a window kept where it stands keeps its frame's corner
    // where it was put (a window moves by its frame's corner).
    const QPoint frameAt = window->pos();
    WindowPlacement p = placeWindow(available, ownSize, frame, bar, place == Place::Keep ? &frameAt : nullptr);
    if (p.scrolls) {
        const bool fixedSize = window->minimumSize() == window->maximumSize();
        window->setProperty(kOwnSize, ownSize);
        makeScrollable(window, ownSize);
        // The scroll bars as the scroll area draws them may be thicker than the style's measure.
        if (auto *area = window->findChild<QScrollArea *>(QString::fromLatin1(kScrollName))) {
            const int drawn = qMax(area->verticalScrollBar()->sizeHint().width(),
                                   area->horizontalScrollBar()->sizeHint().height());
            if (drawn > bar) {
                bar = drawn;
                p = placeWindow(available, ownSize, frame, bar, place == Place::Keep ? &frameAt : nullptr);
            }
        }
        window->setMinimumSize(kSmallest.boundedTo(p.client.size()));
        // A window of fixed size can grow back to its own size (and the room of the scroll bars).
        if (fixedSize)
            window->setMaximumSize(ownSize + QSize(bar, bar));
        window->resize(p.client.size());
    } else if (stored.isValid() && window->size() != ownSize) {
        // Made smaller before (for the frame assumed, say), it fits at its own size now.
        window->resize(ownSize);
    }
    placeClient(window, p.client.topLeft());
    watch->fitted(known, told);
    watch->fitting(false);
}

void fitEveryWindow(QApplication *app)
{
    if (app)
        app->installEventFilter(new FitOnShow(app));
}

void setDesk(Desk d)
{
    desk() = std::move(d);
}

} // namespace ScreenFit
