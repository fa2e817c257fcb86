/*
 * Takes the screen size and the safe area in two separate calls, keeps the latest of each, and
 * works out the node's position again whenever either arrives.
 */
#pragma once

#include "Engine/Screens/ISafeAreaListener.h"
#include "Engine/Screens/IScreenSizeListener.h"
#include "Platform/Scene/Component.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Engine {

/// Centres the world-space game area between uneven insets of the screen.
class GameParentPositioner final : public Platform::Component, public IScreenSizeListener, public ISafeAreaListener
{
public:
    void OnScreenSizeChanged(Platform::Vector2 size) override;
    void OnSafeAreaChanged(Platform::Rect safeArea) override;
    void OnUnsubscribed() override { _unsubscribed = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reposition();

    float _screenWidth = 0;
    float _screenHeight = 0;
    Platform::Rect _safeArea{};
    // Once this is set, OnDisable returns without asking the screen handler to unregister the
    // component.
    bool _unsubscribed = false;
};

} // namespace Quadrel::Engine
