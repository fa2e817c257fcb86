#pragma once

#include "Engine/Screens/IScreenSizeListener.h"
#include "Engine/Scrolls/RadialScrollView.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {

/// Narrows the carousel's range of scales on wide screens, so that its side items keep clear of the screen's edges.
class RadialScreenFitter final : public Platform::Component, public IScreenSizeListener
{
public:
    explicit RadialScreenFitter(RadialScrollView& carousel) : _carousel(&carousel) {}

    float ReferenceAspect = 1.77f;
    float MinClampValue = 1.77f;
    float MaxClampValue = 2.1f;
    float DiffMultiplier = 0.6f;

    void OnScreenSizeChanged(Platform::Vector2 size) override;
    void OnUnsubscribed() override { _isUnsubscribed = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<RadialScrollView> _carousel;
    bool _isUnsubscribed = false;
};

} // namespace Quadrel::Engine
