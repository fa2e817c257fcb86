#pragma once

#include <cmath>

// The small value types of the scene. Every space is y-up; angles are degrees, counter-clockwise.

namespace Platform {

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

struct Color
{
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    friend bool operator==(Color, Color) = default;
};

/// A transform of the plane: x' = A x + C y + E, y' = B x + D y + F. The scene composes 3D transforms of position,
/// rotation about z and non-uniform scale; what is drawn and hit is their projection onto the plane, which this is.
struct Affine2
{
    float A = 1, B = 0, C = 0, D = 1, E = 0, F = 0;

    static Affine2 Translation(Vector2 offset) { return {1, 0, 0, 1, offset.X, offset.Y}; }
    static Affine2 Scaling(Vector2 scale) { return {scale.X, 0, 0, scale.Y, 0, 0}; }
    /// Translation, then rotation by `degrees`, then scale, as a node's local transform applies them to a point.
    static Affine2 Compose(Vector2 position, float degrees, Vector2 scale);

    Vector2 Map(Vector2 p) const { return {A * p.X + C * p.Y + E, B * p.X + D * p.Y + F}; }
    /// The mapping of a direction, without the translation.
    Vector2 MapVector(Vector2 v) const { return {A * v.X + C * v.Y, B * v.X + D * v.Y}; }

    float Determinant() const { return A * D - B * C; }
    /// False for a transform that flattens the plane (a scale of 0), which then has no inverse.
    bool IsInvertible() const;
    /// The inverse; the identity when there is none.
    Affine2 Inverted() const;

    friend Affine2 operator*(const Affine2& l, const Affine2& r)
    {
        return {l.A * r.A + l.C * r.B, l.B * r.A + l.D * r.B,       l.A * r.C + l.C * r.D,
                l.B * r.C + l.D * r.D, l.A * r.E + l.C * r.F + l.E, l.B * r.E + l.D * r.F + l.F};
    }
};

} // namespace Platform
