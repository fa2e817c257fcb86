#pragma once

#include "Engine/Screens/IScreenPtoUListener.h"
#include "Engine/Screens/IScreenResolutionListener.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Vector2.h"
#include "Runtime/Enum.h"

namespace Quadrel::Engine {

/// How a world sprite's art fills its size: scaled whole, or stretched by its borders or repeated to any size.
enum class SpriteDrawMode { Simple, Sliced, Tiled };
QUADREL_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

/// Sizes a sliced or tiled world sprite (on the same node) to cover the whole screen in world units, at every change
/// of the screen. A simple sprite is left alone. Registered with the screen handler while enabled.
class SpriteSizer final : public Platform::Component, public IScreenResolutionListener, public IScreenPtoUListener
{
public:
    /// The mode is known from the start: the handler tells the current screen as soon as the sizer registers.
    explicit SpriteSizer(SpriteDrawMode drawMode = SpriteDrawMode::Sliced) : _drawMode(drawMode) {}

    void OnScreenResolutionChanged(int width, int height) override;
    void OnScreenPixelToUnitRatioChanged(float ratio) override;
    void OnUnsubscribed() override { _unsubscribed = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SpriteDrawMode _drawMode;
    Platform::Vector2 _screenResolution{};
    bool _unsubscribed = false;
};

} // namespace Quadrel::Engine
