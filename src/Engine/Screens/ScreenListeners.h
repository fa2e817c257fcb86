#pragma once

#include "Platform/Scene/Geometry.h"
#include "Runtime/Object.h"

// What the screen handler tells the components that fit the screen. Each hears the current value when it registers
// and every change after.

namespace Quadrel::Engine {

class IUnsubscriptionListener : public virtual Object
{
public:
    /// The screen handler is going away; the listener must not ask for it again.
    virtual void OnUnsubscribed() = 0;
};

class IScreenResolutionListener : public virtual IUnsubscriptionListener
{
public:
    virtual void OnScreenResolutionChanged(int width, int height) = 0;
};

class IScreenSizeListener : public virtual IUnsubscriptionListener
{
public:
    /// The effective safe area in world units.
    virtual void OnScreenSizeChanged(Platform::Vector2 size) = 0;
};

class ISafeAreaListener : public virtual IUnsubscriptionListener
{
public:
    /// The effective safe area in screen pixels.
    virtual void OnSafeAreaChanged(Platform::Rect safeArea) = 0;
};

class IScreenPtoUListener : public virtual IUnsubscriptionListener
{
public:
    virtual void OnScreenPixelToUnitRatioChanged(float ratio) = 0;
};

} // namespace Quadrel::Engine
