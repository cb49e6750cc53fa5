/*
 * Fits a window's own area and frame into a screen's free area. The content size is capped to the
 * free area minus the frame, a scroll bar's thickness is added across each direction that
 * overflows, and the frame is then centred or clamped to a requested corner.
 */
#include "app/windowplacement.h"

#include <algorithm>

WindowPlacement placeWindow(const QRect &available, const QSize &content, const QMargins &frame, int scrollBar,
                            const QPoint *frameAt)
{
    // The floor of 1 keeps the size positive even when the frame alone is as large as the free
    // area.
    const int maxWidth = std::max(1, available.width() - frame.left() - frame.right());
    const int maxHeight = std::max(1, available.height() - frame.top() - frame.bottom());
    int width = content.width();
    int height = content.height();
    bool vertical = height > maxHeight;
    bool horizontal = width > maxWidth;
    if (vertical)
        width += scrollBar;
    if (horizontal)
        height += scrollBar;
    // The bar added for one direction can push the other one over the edge.
    if (!vertical && height > maxHeight) {
        vertical = true;
        width += scrollBar;
    }
    // Example: an 800x600 area, no frame, 16-pixel bars, 790x700 content. It scrolls vertically
    // and width becomes 806 > 800, so it also scrolls horizontally and height becomes 716; both
    // are then capped to 800x600.
    if (!horizontal && width > maxWidth) {
        horizontal = true;
        height += scrollBar;
    }
    WindowPlacement p;
    p.scrolls = vertical || horizontal;
    width = std::min(width, maxWidth);
    height = std::min(height, maxHeight);

    const int frameWidth = width + frame.left() + frame.right();
    const int frameHeight = height + frame.top() + frame.bottom();
    int x = available.left() + std::max(0, (available.width() - frameWidth) / 2);
    int y = available.top() + std::max(0, (available.height() - frameHeight) / 2);
    if (frameAt) {
        // min before max: the top-left edge wins over the bottom-right one. Example: area left 0,
        // width 1000, frame 300, frameAt x 900 gives min(900, 700) = 700.
        x = std::max(available.left(), std::min(frameAt->x(), available.left() + available.width() - frameWidth));
        y = std::max(available.top(), std::min(frameAt->y(), available.top() + available.height() - frameHeight));
    }
    p.client = QRect(x + frame.left(), y + frame.top(), width, height);
    return p;
}
