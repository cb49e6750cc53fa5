#include "app/screenfit.h"

#include "app/windowplacement.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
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

QMargins frameOf(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle()) {
        const QMargins m = handle->frameMargins();
        if (!m.isNull() && window->isVisible())
            return m;
    }
    return kUsualFrame;
}

QScrollArea *newScrollArea(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(QString::fromLatin1(kScrollName));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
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
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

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
    // A window made smaller keeps its own size as the one it may grow back to.
    const QVariant stored = window->property(kOwnSize);
    const QSize ownSize = stored.isValid() ? stored.toSize() : window->size();
    int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    const QMargins frame = frameOf(window);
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
    }
    window->move(p.client.topLeft() - QPoint(frame.left(), frame.top()));
}

void fitEveryWindow(QApplication *app)
{
    if (app)
        app->installEventFilter(new FitOnShow(app));
}

} // namespace ScreenFit
