#pragma once

#include "Engine/Screens/ScreenListeners.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"

#include <QPointer>
#include <QQuickItem>

#include <string>
#include <vector>

namespace Quadrel::Engine {

/// Sizes its rectangle to an aspect ratio by how much of its parent it may cover, within a range of widths, and
/// centres it on its anchor.
class OptimizedAspectFitter final : public Platform::Component
{
public:
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float value) { Change(_aspectRatio, value); }
    void SetHorizontalCoverage(float value) { Change(_horizontalCoverage, value); }
    void SetVerticalCoverage(float value) { Change(_verticalCoverage, value); }
    /// The two limits of the width, in either order.
    void SetWidthRange(Platform::Vector2 value);
    void SetSmallerIsBetter(bool value);
    void SetDirty() { Fit(); }
    Platform::Vector2 GetParentSize() const;

protected:
    void OnEnable() override { Fit(); }
    void Start() override;
    void OnParentChanged() override { Fit(); }
    void OnSizeChanged() override { Fit(); }

private:
    void Change(float& field, float value);
    bool IsValid() const;
    void Fit();

    float _aspectRatio = 1;
    float _horizontalCoverage = 1;
    float _verticalCoverage = 1;
    Platform::Vector2 _widthRange{1, 10000};
    bool _smallerIsBetter = true;
    bool _fitting = false;
};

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
    bool _unsubscribed = false;
};

/// Lifts a view above other interface layers with its extra decorations, and later puts it back; a view is lifted
/// once, after which the component removes itself.
class SortingOverridableView final : public Platform::Component
{
public:
    explicit SortingOverridableView(std::vector<QPointer<QQuickItem>> extraImages = {}) :
        _extraImages(std::move(extraImages))
    {}

    /// `layer` names a sorting layer, such as "MiddleUI"; an unknown name lifts nothing.
    void SetSortingLayer(const std::string& layer, int order);
    void ResetSorting();
    bool IsLifted() const { return _lifted; }

private:
    Platform::Routine Unlift();

    std::vector<QPointer<QQuickItem>> _extraImages;
    bool _lifted = false;
};

/// Tells its listeners once when the player has not touched the screen for `IdleTimeThreshold` seconds of game time;
/// a press or the app coming back starts the wait again.
class IdleUiHandler final : public Platform::Component
{
public:
    double IdleTimeThreshold = 5;
    Runtime::Event<> OnIdle;

    void StartCountdown();
    void RestartCountdown() { StartCountdown(); }
    void StopCountdown();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnFocus(bool focused) override;

private:
    Platform::Routine Countdown();

    Platform::RoutineHandle _countdown;
};

} // namespace Quadrel::Engine
