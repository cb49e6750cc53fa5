#pragma once
// Keeps every top-level window on the screen it opens on. The window's frame is placed inside
// the screen's free area (centred when it fits, its title bar never above the top). Where the
// free area is smaller than the window, the window is made smaller and its content sits in a
// scroll area, so every control can still be reached; the window can be enlarged again up to
// its own size. At its own size and larger nothing changes.

class QApplication;
class QRect;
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

} // namespace ScreenFit
