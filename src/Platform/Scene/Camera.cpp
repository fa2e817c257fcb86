/*
 * Relates screen pixels, world units and canvas units through one screen size, one set of insets
 * and one position. The setters ignore a value equal to the current one; otherwise they raise the
 * revision and ask for a frame. Everything else is computed on demand from those three values, so
 * no derived size can go stale.
 */
#include "Platform/Scene/Camera.h"

#include "Runtime/MainLoop.h"

#include <algorithm>

namespace Platform {
namespace {

/// A window may be minimised to nothing; the arithmetic then works on one pixel.
constexpr float SmallestSide = 1;
/// How far past a laid-out shape a screen may be and still be used whole: a 1667 x 750 phone is a 20:9 one.
constexpr float ShapeTolerance = 1.005f;

/// A new screen, safe area or view is drawn in the next frame, also when it comes between frames.
void AskToDraw()
{
    if (!Runtime::MainLoop::InFrame())
        Runtime::MainLoop::RequestFrame();
}

} // namespace

void Camera::SetScreen(Vector2 pixels)
{
    pixels = {std::max(pixels.X, SmallestSide), std::max(pixels.Y, SmallestSide)};
    if (pixels == _screen)
        return;
    _screen = pixels;
    ++_revision;
    AskToDraw();
}

void Camera::SetSafeInsets(SafeInsets insets)
{
    if (insets == _insets)
        return;
    _insets = insets;
    ++_revision;
    AskToDraw();
}

Rect Camera::ScreenSafeArea() const
{
    // The upper bound cannot fall below 0, because SetScreen keeps each side at one pixel or more.
    // Insets that overlap still leave one pixel: on a screen 100 wide, 80 at the left and 50 at
    // the right give a width of 1.
    const float left = std::clamp(_insets.Left, 0.f, _screen.X - SmallestSide);
    const float bottom = std::clamp(_insets.Bottom, 0.f, _screen.Y - SmallestSide);
    const float width = std::max(_screen.X - left - std::max(_insets.Right, 0.f), SmallestSide);
    const float height = std::max(_screen.Y - bottom - std::max(_insets.Top, 0.f), SmallestSide);
    return {left, bottom, width, height};
}

Rect Camera::SafeArea() const
{
    const auto [left, bottom, width, height] = ScreenSafeArea();
    const float aspect = width / height;
    if (aspect > WidestLaidOutAspect * ShapeTolerance) {
        // A free area of 2000 x 750 has an aspect of 2.67, so it is narrowed to about 1667 and
        // moved right by about 167, half of what was cut.
        const float narrowed = height * WidestLaidOutAspect;
        return {left + (width - narrowed) / 2, bottom, narrowed, height};
    }
    if (aspect < NarrowestLaidOutAspect / ShapeTolerance) {
        const float lowered = width / NarrowestLaidOutAspect;
        return {left, bottom + (height - lowered) / 2, width, lowered};
    }
    return {left, bottom, width, height};
}

void Camera::SetPosition(Vector2 position)
{
    if (position == _position)
        return;
    _position = position;
    ++_revision;
    AskToDraw();
}

float Camera::HalfHeight() const
{
    const float aspect = _screen.X / _screen.Y;
    // At 1334 x 750 this is 3.75, which makes 100 pixels to a unit. Past an aspect of 2 the height
    // stays at 3.335 and the view grows wider instead.
    return ReferenceWorldWidth / std::min(aspect, WidestFixedAspect) / 2;
}

float Camera::PixelsPerUnit() const
{
    return _screen.Y / (2 * HalfHeight());
}

Vector2 Camera::WorldToScreen(Vector3 world) const
{
    const float scale = PixelsPerUnit();
    return {(world.X - _position.X) * scale + _screen.X / 2, (world.Y - _position.Y) * scale + _screen.Y / 2};
}

Vector3 Camera::ScreenToWorld(Vector2 screen, float z) const
{
    const float scale = PixelsPerUnit();
    return {(screen.X - _screen.X / 2) / scale + _position.X, (screen.Y - _screen.Y / 2) / scale + _position.Y, z};
}

float Camera::CanvasScale() const
{
    return SafeArea().Width / ReferenceResolution.X;
}

Vector2 Camera::CanvasSize() const
{
    return {ReferenceResolution.X, SafeArea().Height / CanvasScale()};
}

Vector2 Camera::WorldToCanvas(Vector3 world) const
{
    const Rect safe = SafeArea();
    const Vector2 screen = WorldToScreen(world);
    const float scale = CanvasScale();
    // Screen y grows upwards and canvas y downwards, so y is measured from the top edge of the
    // safe area.
    return {(screen.X - safe.X) / scale, (safe.Y + safe.Height - screen.Y) / scale};
}

} // namespace Platform
