#pragma once

namespace Quadrel::Core {

/// Easing curves of t from 0 to 1, each 0 at the start and 1 at the end. Inputs outside that range are not clamped;
/// the in-out curves switch halves at t = 0.5 itself.
struct EaseUtil
{
    static constexpr float EaseInQuad(float t) { return t * t; }
    static constexpr float EaseOutQuad(float t) { return (2 - t) * t; }
    static constexpr float EaseInOutQuad(float t) { return t < 0.5F ? 2 * t * t : (4 - 2 * t) * t - 1; }
    static constexpr float EaseInCubic(float t) { return t * t * t; }
    static constexpr float EaseOutCubic(float t) { return Cube(t - 1) + 1; }
    static constexpr float EaseInOutCubic(float t)
    {
        return t < 0.5F ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    }
    static constexpr float EaseInQuart(float t) { return t * t * t * t; }
    static constexpr float EaseOutQuart(float t) { return 1 - Square(Square(t - 1)); }
    static constexpr float EaseInOutQuart(float t)
    {
        return t < 0.5F ? 8 * t * t * t * t : 1 - 8 * Square(Square(t - 1));
    }
    static constexpr float EaseInQuint(float t) { return t * t * t * t * t; }
    static constexpr float EaseOutQuint(float t) { return 1 + Square(Square(t - 1)) * (t - 1); }
    static constexpr float EaseInOutQuint(float t)
    {
        return t < 0.5F ? 16 * t * t * t * t * t : 1 + 16 * Square(Square(t - 1)) * (t - 1);
    }

private:
    static constexpr float Square(float value) { return value * value; }
    static constexpr float Cube(float value) { return value * value * value; }
};

} // namespace Quadrel::Core
