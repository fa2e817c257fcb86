#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace Platform {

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
