#pragma once

#include "Platform/Scene/Vector2.h"

namespace Platform {

/// An axis-aligned rectangle by its lower-left corner and its size.
struct Rect
{
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool Contains(Vector2 point) const
    {
        return point.X >= X && point.X <= X + Width && point.Y >= Y && point.Y <= Y + Height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Platform
