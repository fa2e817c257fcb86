#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace Platform {

/// The most rows of the window that one picture may cover and still be copied by the raster engine on the drawing's
/// own thread when it is copied smoothed, or under a repaint of several rectangles: the engine spreads a copy of 96
/// spans or more over its pool of threads and waits for them, and such a repaint may cut two spans from each row.
inline constexpr int RowsCopiedAlone = 47;

/// How many bands of at most `RowsCopiedAlone` rows a picture needs that covers `rows` rows of the window, wherever
/// its edges fall within a row.
inline int BandsFor(qreal rows)
{
    return std::max(1, static_cast<int>(std::ceil((rows + 1) / RowsCopiedAlone)));
}

/// How many pixels of its window a unit of the item spans, whatever the scale of the item's parents: what an item
/// that draws its own picture draws it at, so that the picture is neither blurred nor wasted. 0 without a window.
inline qreal WindowPixelsPerUnit(const QQuickItem& item)
{
    if (!item.window())
        return 0;
    const QPointF origin = item.mapToScene({0, 0});
    const QPointF unit = item.mapToScene({1, 0}) - origin;
    return std::hypot(unit.x(), unit.y()) * item.window()->effectiveDevicePixelRatio();
}

} // namespace Platform
