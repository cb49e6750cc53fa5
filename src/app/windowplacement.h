#pragma once
// Where a window opens on a screen: its frame lies inside the screen's free area, centred when
// it fits. A window wider or taller than the free area is made smaller and its content scrolls,
// a scroll bar's room added across the direction that scrolls so the other direction fits whole.

#include <QMargins>
#include <QRect>
#include <QSize>

struct WindowPlacement
{
    QRect client;         // the window's own area (without its frame), in screen coordinates
    bool scrolls = false; // smaller than `content`: the content sits in a scroll area
};

// `available`: the screen's free area; `content`: the window's own area at its designed size;
// `frame`: the title bar and borders the window system puts around it; `scrollBar`: the
// thickness of a scroll bar. With `frameAt` the frame keeps that top-left corner as far as the
// free area allows, instead of being centred.
WindowPlacement placeWindow(const QRect &available, const QSize &content, const QMargins &frame, int scrollBar,
                            const QPoint *frameAt = nullptr);
