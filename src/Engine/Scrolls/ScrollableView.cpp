/*
 * Reads and writes an item's place, scale and drawing order straight on its scene node, keeping no
 * copy of its own.
 */
#include "Engine/Scrolls/ScrollableView.h"

#include "Platform/Scene/Node.h"

#include <numbers>

namespace Quadrel::Engine {
// Items

Platform::Vector2 ScrollableView::Position() const
{
    return GetNode().Layout().AnchoredPosition;
}

void ScrollableView::SetPosition(Platform::Vector2 position)
{
    GetNode().SetAnchoredPosition(position);
}

Platform::Vector2 ScrollableView::Scale() const
{
    return GetNode().LocalScale().XY();
}

void ScrollableView::SetScale(Platform::Vector2 scale)
{
    GetNode().SetLocalScale({scale.X, scale.Y, 0});
}

void ScrollableView::SetHighlightEnabled(bool enabled)
{
    // Moves the node past all its siblings, so the item highlighted last ends up on top.
    enabled ? GetNode().SetAsLastSibling() : GetNode().SetAsFirstSibling();
}

} // namespace Quadrel::Engine
