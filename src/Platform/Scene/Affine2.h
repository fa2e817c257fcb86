#pragma once

#include "Platform/Scene/Vector2.h"

namespace Platform {

/// A transform of the plane: x' = A x + C y + E, y' = B x + D y + F. The scene composes 3D transforms of position,
/// rotation about z and non-uniform scale; what is drawn and hit is their projection onto the plane, which this is.
/// Angles are degrees, counter-clockwise; y is up.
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
