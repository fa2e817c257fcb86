/*
 * Turns linear progress into eased progress with one closed formula per curve. Input at or beyond
 * either end is answered before the formulas run, so these see only values strictly between 0 and
 * 1. The back and elastic curves leave that range on the way, so callers must accept results below
 * 0 or above 1.
 */
#include "Platform/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float Overshoot = 1.70158f;
constexpr float Pi = std::numbers::pi_v<float>;

float Bounce(float t)
{
    // n is d squared, so the first parabola reaches exactly 1 at t = 1/d, where the next arc takes
    // over.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    const auto arc = [&](float centre, float top) {
        const float u = t - centre / d;
        return n * u * u + top;
    };
    if (t < 2 / d)
        return arc(1.5f, 0.75f);
    if (t < 2.5f / d)
        return arc(2.25f, 0.9375f);
    // At t = 1, u is 0.125/2.75, so the square term adds 0.015625 and the curve ends on 1.
    return arc(2.625f, 0.984375f);
}

} // namespace

float Evaluate(Ease ease, float t)
{
    if (t <= 0)
        return 0;
    // OutElastic would come out near 1.0005 here, so the exact end value depends on this return.
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    // Dips below zero first: t = 0.5 gives about -0.088.
    case Ease::InBack: return (Overshoot + 1) * t * t * t - Overshoot * t * t;
    case Ease::OutBack: return 1 + (Overshoot + 1) * std::pow(t - 1, 3.f) + Overshoot * std::pow(t - 1, 2.f);
    case Ease::InOutBack: {
        constexpr float c = Overshoot * 1.525f;
        return t < 0.5f ? std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c) / 2
                        : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::OutBounce: return Bounce(t);
    case Ease::OutElastic: return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
    }
    return t;
}

} // namespace Platform
