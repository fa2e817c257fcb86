#pragma once

#include "Platform/Scene/Rect.h"
#include "Platform/Scene/Vector2.h"
#include "Platform/Scene/Vector3.h"

#include <cstdint>

namespace Platform {

/// Insets of the screen that the game must not put controls under, in pixels.
struct SafeInsets
{
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    friend bool operator==(const SafeInsets&, const SafeInsets&) = default;
};

/// The orthographic camera and the three spaces it relates, all y-up. Screen: pixels, origin at the lower left.
/// World: units, the camera looking at its position from the screen's centre; the view is 13.34 units wide up to an
/// aspect of 2 and widens beyond. Canvas: reference units, a canvas spanning the safe area 1334 units wide.
class Camera
{
public:
    static constexpr Vector2 ReferenceResolution{1334, 750};
    static constexpr float CanvasUnitsPerWorldUnit = 100;
    static constexpr float ReferenceWorldWidth = ReferenceResolution.X / CanvasUnitsPerWorldUnit;
    static constexpr float WidestFixedAspect = 2;
    /// The shapes the screens are laid out for, 4:3 (as the screen handler rounds it, 1.33) to 20:9. Outside them a
    /// canvas keeps the nearest of the two, centred on the screen, and what the felt draws past its edges fills the
    /// rest.
    static constexpr float NarrowestLaidOutAspect = 1.33f;
    static constexpr float WidestLaidOutAspect = 20.f / 9.f;

    void SetScreen(Vector2 pixels);
    Vector2 ScreenSize() const { return _screen; }
    void SetSafeInsets(SafeInsets insets);
    const SafeInsets& Insets() const { return _insets; }
    /// The safe area in screen pixels, narrowed or lowered to the nearest laid-out shape, centred.
    Rect SafeArea() const;
    /// The part of the screen that the device leaves free, whatever its shape: where the native SDKs, which draw
    /// over the whole screen, may place their views.
    Rect ScreenSafeArea() const;

    Vector2 Position() const { return _position; }
    void SetPosition(Vector2 position);

    /// Half the height of the view, in world units.
    float HalfHeight() const;
    float PixelsPerUnit() const;

    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen, float z = 0) const;

    /// Pixels per canvas unit.
    float CanvasScale() const;
    /// The size of a canvas in canvas units: the reference width, and the height that the safe area gives.
    Vector2 CanvasSize() const;
    /// Where a world point lies on a canvas, in canvas units from its top left corner, y down, as views lay out.
    Vector2 WorldToCanvas(Vector3 world) const;

    /// Changes with every change of screen, insets or position.
    std::uint64_t Revision() const { return _revision; }

private:
    Vector2 _screen = ReferenceResolution;
    SafeInsets _insets;
    Vector2 _position{};
    std::uint64_t _revision = 1;
};

} // namespace Platform
