/*
 * Builds and inverts the plane transforms that the scene maps points with.
 */
#include "Platform/Scene/Affine2.h"

#include <cmath>
#include <numbers>

namespace Platform {

Affine2 Affine2::Compose(Vector2 position, float degrees, Vector2 scale)
{
    const double radians = degrees * std::numbers::pi / 180;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    // The columns are the images of the axes: 90 degrees with scale (2, 3) sends (1, 0) to (0, 2)
    // and (0, 1) to (-3, 0), before the position is added.
    return {cosine * scale.X, sine * scale.X, -sine * scale.Y, cosine * scale.Y, position.X, position.Y};
}

bool Affine2::IsInvertible() const
{
    const float determinant = Determinant();
    return std::isfinite(determinant) && std::abs(determinant) > 1e-12f;
}

Affine2 Affine2::Inverted() const
{
    if (!IsInvertible())
        return {};
    const float k = 1 / Determinant();
    return {D * k, -B * k, -C * k, A * k, (C * F - D * E) * k, (B * E - A * F) * k};
}

} // namespace Platform
