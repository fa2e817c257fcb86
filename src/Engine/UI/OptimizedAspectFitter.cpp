/*
 * Turns the parent's size, two coverages and a ratio into one width and derives the height from
 * it. The setters and the enable, parent and size callbacks all lead to Fit, which checks its own
 * preconditions, so callers need not.
 */
#include "Engine/UI/OptimizedAspectFitter.h"

#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"

#include <algorithm>

namespace Quadrel::Engine {

void OptimizedAspectFitter::Change(float& field, float value)
{
    if (field == value)
        return;
    field = value;
    Fit();
}

void OptimizedAspectFitter::SetWidthRange(Platform::Vector2 value)
{
    if (_widthRange == value)
        return;
    _widthRange = value;
    Fit();
}

void OptimizedAspectFitter::SetSmallerIsBetter(bool value)
{
    if (_smallerIsBetter == value)
        return;
    _smallerIsBetter = value;
    Fit();
}

Platform::Vector2 OptimizedAspectFitter::GetParentSize() const
{
    const Platform::Node* parent = GetNode().Parent();
    // Without a parent rectangle the size counts as zero, so with a positive range Fit falls back
    // to the lower width limit.
    return parent && parent->IsRect() ? parent->Size() : Platform::Vector2{};
}

bool OptimizedAspectFitter::IsValid() const
{
    // A canvas is laid out by the screen, not by a parent.
    return !GetNode().Get<Platform::Canvas>();
}

void OptimizedAspectFitter::Start()
{
    // Fit tests IsValid too, so it does not depend on Start having run first.
    if (!IsValid())
        SetEnabled(false);
}

void OptimizedAspectFitter::Fit()
{
    if (_fitting || !IsActiveAndEnabled() || !GetNode().Parent() || !IsValid() || std::isnan(_aspectRatio) ||
        _aspectRatio == 0)
        return;
    _fitting = true; // setting the size reports a size change
    const Platform::Vector2 parent = GetParentSize();
    const float a = parent.X * _horizontalCoverage;
    const float b = parent.Y * _verticalCoverage * _aspectRatio;
    // std::clamp is undefined when its low bound exceeds the high one, and the range may come in
    // either order, hence the min and max.
    const float width = std::clamp(_smallerIsBetter ? std::min(a, b) : std::max(a, b),
                                   std::min(_widthRange.X, _widthRange.Y), std::max(_widthRange.X, _widthRange.Y));
    Platform::Node& node = GetNode();
    node.MakeRect();
    node.SetAnchors(node.Layout().AnchorMin, node.Layout().AnchorMin);
    node.SetSizeDelta({width, width / _aspectRatio});
    node.SetAnchoredPosition({0, 0});
    _fitting = false;
}

} // namespace Quadrel::Engine
