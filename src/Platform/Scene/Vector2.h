#pragma once

#include <cmath>

namespace Platform {

/// A point or a direction of the plane. Every space of the scene is y-up.
struct Vector2
{
    float X = 0;
    float Y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend Vector2 operator*(Vector2 a, float k) { return {a.X * k, a.Y * k}; }
    /// Component by component.
    friend Vector2 operator*(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    friend bool operator==(Vector2, Vector2) = default;

    float Length() const { return std::hypot(X, Y); }
};

} // namespace Platform
