#pragma once

#include "Engine/Screens/ISafeAreaListener.h"
#include "Engine/Screens/IScreenSizeListener.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {

/// Moves the pivots of the two fortune-wheel buttons along a curve of the screen's aspect, one frame after each
/// change, so that they hug the screen's edge on wide screens.
class FortuneWheelButtonPositioner final : public Platform::Component,
                                           public IScreenSizeListener,
                                           public ISafeAreaListener
{
public:
    FortuneWheelButtonPositioner(Platform::Node& fortuneWheelButton, Platform::Node& superWheelButton);

    void OnScreenSizeChanged(Platform::Vector2 size) override;
    void OnSafeAreaChanged(Platform::Rect safeArea) override;
    void OnUnsubscribed() override { _isUnsubscribed = true; }

    /// The pivot x for a screen of aspect `ratio`.
    static float PivotFor(float ratio);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    Platform::Routine Adjust();

    Handle<Platform::Node> _fortuneWheelButton;
    Handle<Platform::Node> _superWheelButton;
    Platform::RoutineHandle _adjustment;
    bool _isUnsubscribed = false;
};

} // namespace Quadrel::Engine
