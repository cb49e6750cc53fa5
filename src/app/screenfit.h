#pragma once
// Keeps every top-level window on the screen it opens on. The window's frame (its title bar and
// borders) is placed inside the screen's free area (centred when it fits, its title bar never
// above the top). Where the free area is smaller than the window, the window is made smaller
// and its content sits in a scroll area, so every control can still be reached; the window can
// be enlarged again up to its own size. At its own size and larger nothing changes.
//
// The frame's size is known only once the window manager has framed the window, after it first
// showed: until then a usual frame is assumed, and the window is fitted again with its real
// frame as soon as that is known. A window the program moves, resizes or shows again later is
// moved back inside the free area as far as needed; a window the user drags is left where the
// user puts it.

#include <QMargins>
#include <QRect>
#include <functional>
#include <optional>

class QApplication;
class QWidget;

namespace ScreenFit {

// The object name of the scroll area a window's content is put into when it does not fit.
inline constexpr const char *kScrollName = "screenFitArea";

enum class Place {
    Centre,   // in the middle of the free area
    Keep      // where it stands, moved only as far as needed to lie inside the free area
};

// Fits the window to the free area of its screen (the one it stands on, else its parent's or
// the primary screen).
void fit(QWidget *window, Place place = Place::Centre);
// Fits the window to `available`, in screen coordinates.
void fit(QWidget *window, const QRect &available, Place place = Place::Centre);

// From now on, every top-level window and dialog is fitted as it first shows: centred, or kept
// where it was put when it was placed before.
void fitEveryWindow(QApplication *app);

// What the window system tells about a window's place. Tests stand in for a window manager and
// a screen of their choosing (offscreen there is neither); a member left empty is asked of the
// window system itself.
struct Desk {
    // The frame drawn around a shown window; none while it has not been framed (not shown yet,
    // no window manager).
    std::function<std::optional<QMargins>(const QWidget *window)> frame;
    // The free area of the screen the window stands on, in screen coordinates.
    std::function<QRect(const QWidget *window)> freeArea;
};
void setDesk(Desk desk);

} // namespace ScreenFit
