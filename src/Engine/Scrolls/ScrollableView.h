#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Vector2.h"

namespace Quadrel::Engine {

/// An item of a snapping scroll view: a node on a canvas that the view moves, scales and brings to the front.
class ScrollableView final : public Platform::Component
{
public:
    Platform::Vector2 Position() const;
    void SetPosition(Platform::Vector2 position);
    Platform::Vector2 Scale() const;
    void SetScale(Platform::Vector2 scale);
    /// On top of its siblings, or under them.
    void SetHighlightEnabled(bool enabled);
};

} // namespace Quadrel::Engine
