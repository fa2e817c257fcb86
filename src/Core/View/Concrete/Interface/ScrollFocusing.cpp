/*
 * Turns a point or an item in a Flickable's content into a normalised scroll position and moves
 * there, at once or over several frames. `ScrollGeometryOf` reads the QML properties, the focusing
 * calculation works on that snapshot, and `SetNormalizedPosition` writes the result back.
 * Normalised y is 1 at the top and 0 at the bottom while `contentY` grows downwards, so reading
 * and writing both flip it.
 */
#include "Core/View/Concrete/Interface/ScrollFocusing.h"

#include "Runtime/MainLoop.h"

#include <QPointF>

namespace Quadrel::Core {
namespace {

// Flickable.flickableDirection
constexpr int AutoFlickDirection = 0;
constexpr int HorizontalFlick = 1;
constexpr int HorizontalAndVerticalFlick = 3;
constexpr int VerticalFlick = 2;

float Number(const QQuickItem& item, const char* property)
{
    // A property the item does not have reads as 0.
    return item.property(property).toFloat();
}

} // namespace

ScrollGeometry ScrollGeometryOf(const QQuickItem& flickable)
{
    const Vector2 content{Number(flickable, "contentWidth"), Number(flickable, "contentHeight")};
    const Vector2 viewport{static_cast<float>(flickable.width()), static_cast<float>(flickable.height())};
    const Vector2 range{content.X - viewport.X, content.Y - viewport.Y};
    const int direction = flickable.property("flickableDirection").toInt();
    const auto* contentItem = qvariant_cast<QQuickItem*>(flickable.property("contentItem"));
    const float scale = contentItem ? static_cast<float>(contentItem->scale()) : 1;
    ScrollGeometry geometry;
    // With content 1000 high in a viewport of 400 the range is 600, and a `contentY` of 150 gives
    // 1 - 0.25 = 0.75. An axis without range gives 0, which also avoids dividing by zero.
    geometry.NormalizedPosition = {range.X > 0 ? Number(flickable, "contentX") / range.X : 0,
                                   range.Y > 0 ? 1 - Number(flickable, "contentY") / range.Y : 0};
    geometry.ContentSize = content;
    geometry.ContentScale = {scale, scale};
    geometry.ViewportSize = viewport;
    // In the automatic mode a Flickable moves along an axis only where content and viewport differ
    // in size.
    geometry.Horizontal = direction == HorizontalFlick || direction == HorizontalAndVerticalFlick ||
                          (direction == AutoFlickDirection && content.X != viewport.X);
    geometry.Vertical = direction == VerticalFlick || direction == HorizontalAndVerticalFlick ||
                        (direction == AutoFlickDirection && content.Y != viewport.Y);
    return geometry;
}

void SetNormalizedPosition(QQuickItem& flickable, Vector2 position)
{
    const ScrollGeometry geometry = ScrollGeometryOf(flickable);
    const Vector2 range{geometry.ContentSize.X * geometry.ContentScale.X - geometry.ViewportSize.X,
                        geometry.ContentSize.Y * geometry.ContentScale.Y - geometry.ViewportSize.Y};
    // An axis with nothing to scroll keeps its place.
    if (range.X > 0)
        flickable.setProperty("contentX", position.X * range.X);
    if (range.Y > 0)
        flickable.setProperty("contentY", (1 - position.Y) * range.Y);
}

Vector2 CalculateFocusedScrollPosition(const QQuickItem& flickable, Vector2 focusPoint)
{
    return CalculateFocusedScrollPosition(ScrollGeometryOf(flickable), focusPoint);
}

Vector2 CalculateFocusedScrollPosition(const QQuickItem& flickable, const QQuickItem& item)
{
    const auto* content = qvariant_cast<QQuickItem*>(flickable.property("contentItem"));
    // Without a content item the answer is the present position, so focusing moves nothing.
    if (!content)
        return ScrollGeometryOf(flickable).NormalizedPosition;
    // Into the content's own units, y up from its bottom edge.
    const QPointF centre = item.mapToItem(content, QPointF(item.width() / 2, item.height() / 2));
    // A centre 200 below the top of content 1000 high becomes 800 above its bottom.
    const float height = Number(flickable, "contentHeight");
    return CalculateFocusedScrollPosition(
        flickable, Vector2{static_cast<float>(centre.x()), height - static_cast<float>(centre.y())});
}

void FocusAtPoint(QQuickItem& flickable, Vector2 focusPoint)
{
    SetNormalizedPosition(flickable, CalculateFocusedScrollPosition(flickable, focusPoint));
}

void FocusOnItem(QQuickItem& flickable, const QQuickItem& item)
{
    SetNormalizedPosition(flickable, CalculateFocusedScrollPosition(flickable, item));
}

// The pointer is taken by value because the routine outlives the call, and it turns null when the
// item is destroyed.
Platform::Routine LerpToScrollPositionRoutine(QPointer<QQuickItem> flickable, Vector2 targetNormalizedPos, float speed)
{
    if (!flickable)
        co_return;
    ScrollLerp lerp(ScrollGeometryOf(*flickable).NormalizedPosition, targetNormalizedPos, speed);
    while (!lerp.IsDone()) {
        SetNormalizedPosition(*flickable, lerp.Current());
        co_await Platform::Wait::Frame{};
        // The item may have been destroyed during the wait, so it is checked again before the next
        // write.
        if (!flickable)
            co_return;
        lerp.Advance(MainLoop::RealDeltaTime());
    }
    // The loop ends right after the last `Advance`, before that position is written, so the exact
    // target is set here.
    SetNormalizedPosition(*flickable, targetNormalizedPos);
}

Platform::Routine FocusAtPointRoutine(QPointer<QQuickItem> flickable, Vector2 focusPoint, float speed)
{
    // This is a plain function, not a coroutine, so scrolling between this call and the first step
    // does not alter the target. The zero vector for a null Flickable is never used, as the
    // routine then ends at once.
    const Vector2 target = flickable ? CalculateFocusedScrollPosition(*flickable, focusPoint) : Vector2{};
    return LerpToScrollPositionRoutine(flickable, target, speed);
}

Platform::Routine FocusOnItemRoutine(QPointer<QQuickItem> flickable, QPointer<QQuickItem> item, float speed)
{
    // Dropping the Flickable as well ends the routine at once; otherwise a lost item would send
    // the view to the zero position, the bottom left.
    if (!item)
        flickable = nullptr;
    const Vector2 target = flickable ? CalculateFocusedScrollPosition(*flickable, *item) : Vector2{};
    return LerpToScrollPositionRoutine(flickable, target, speed);
}

} // namespace Quadrel::Core
