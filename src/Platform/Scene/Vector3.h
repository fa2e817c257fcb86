#pragma once

#include "Platform/Scene/Vector2.h"

#include <cmath>

namespace Platform {

/// A point or a direction in space, or a node's scale or rotation: angles are degrees, counter-clockwise, and y is up.
struct Vector3
{
    float X = 0;
    float Y = 0;
    float Z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : X(x), Y(y), Z(z) {}
    constexpr Vector3(Vector2 xy, float z = 0) : X(xy.X), Y(xy.Y), Z(z) {}

    constexpr Vector2 XY() const { return {X, Y}; }

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend Vector3 operator*(Vector3 a, float k) { return {a.X * k, a.Y * k, a.Z * k}; }
    friend Vector3 operator*(Vector3 a, Vector3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    friend bool operator==(Vector3, Vector3) = default;

    float Length() const { return std::sqrt(X * X + Y * Y + Z * Z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
};

} // namespace Platform
