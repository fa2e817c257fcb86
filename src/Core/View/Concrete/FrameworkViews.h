#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/IBasicPopupListener.h"
#include "Core/View/Interface/IBasicPopupView.h"
#include "Core/View/Interface/ILoadingView.h"
#include "Core/View/Interface/IServerUpdateListener.h"
#include "Core/View/Interface/IServerUpdateView.h"
#include "Core/View/Interface/ITransitionListener.h"
#include "Core/View/Interface/ITransitionView.h"
#include "Engine/Buttons/ButtonBase.h"

#include <array>

namespace Platform {
class Animator;
}

namespace Quadrel::Engine {
class UiButton;
}

// The views of the presentation framework itself: the message popup, the loading overlay, the curtain, the
// server-update notice, and plain backgrounds and blockers.

namespace Quadrel::Core {

/// The looks of one kind of popup button.
struct PopupButtonTypeSpriteRef
{
    PopupButtonType type = PopupButtonType::Close;
    Engine::Sprite defaultSprite;
    Engine::Sprite pressedSprite;
    Engine::Sprite iconSprite;
};

/// The generic message popup: a message, up to two buttons and a dimmed backdrop. The message is drawn literally.
/// Fields of its QML: `contentParent`, `messageLabel`, `leftButton`, `rightButton` (UiButton widgets), `background`.
class BasicPopupView final : public AnimatedPopupMonoView, public IBasicPopupView
{
public:
    BasicPopupView();

    Task<> Show() override;

    void SetListener(Handle<IBasicPopupListener> listener) override { _basicPopupListener = std::move(listener); }
    void SetMessage(const std::string& message) override;
    void AddLeftButton(PopupButtonType type, const std::string& text) override;
    void AddRightButton(PopupButtonType type, const std::string& text) override;
    void RemoveLeftButton() override;
    void RemoveRightButton() override;
    void SetCanClickForeground(bool canClick) override;
    void SetCanShowBackground(bool canShow) override;

    void OnLeftButtonPressed();
    void OnRightButtonPressed();

    Engine::UiButton* LeftButton() const { return _leftButton.Get(); }
    Engine::UiButton* RightButton() const { return _rightButton.Get(); }

    std::vector<PopupButtonTypeSpriteRef> spriteReferences;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    void AddButton(Engine::UiButton* button, PopupButtonType type, const std::string& text);

    Handle<IBasicPopupListener> _basicPopupListener;
    Handle<Engine::UiButton> _leftButton;
    Handle<Engine::UiButton> _rightButton;
    Handle<Platform::Node> _background;
    QPointer<QQuickItem> _contentParent;
    QPointer<QQuickItem> _messageLabel;
    QPointer<QQuickItem> _backgroundItem;
    QColor _initialBackgroundColor;
};

/// The app-wide loading overlay. It stays in the scene once made and keeps itself above everything on its canvas.
class LoadingView final : public MonoView, public ILoadingView
{
public:
    bool IsActive() const override;
    void Dispose() override {}

protected:
    void Update() override;
    std::optional<double> UpdateDueIn() const override;
};

/// The curtain drawn over a change of screen. `Show` plays "Open", which covers the screen; `Hide` plays "Close",
/// which uncovers it; the end of each is reported to the listener, also when a trigger is repeated. Its QML draws
/// the curtain from `progress`, from 0 (open) to 1 (covering). It stays in the scene once made.
class TileTransitionUiView final : public MonoView, public ITransitionView
{
public:
    static constexpr double AnimatorSpeed = 1.4;
    static constexpr TimeSpan ClipDuration = TimeSpan::FromSeconds(0.7);

    void SetListener(Handle<ITransitionListener> listener) override;
    Task<> Show() override;
    Task<> Hide() override;
    void Dispose() override {}

    void OnOpenAnimationEnded();
    void OnCloseAnimationEnded();

protected:
    void Awake() override;
    void LateUpdate() override;
    std::optional<double> UpdateDueIn() const override;

private:
    void SetProgress(double progress);

    Handle<ITransitionListener> _transitionListener;
    Handle<Platform::Animator> _animator;
};

/// The notice shown while the game server restarts: its bar fills over one cycle of game time, and at the end of
/// each cycle the listener is asked to reconnect. QML field: `slider`, an item with a `value` from 0 to 1.
class ServerUpdateView final : public MonoView, public IServerUpdateView
{
public:
    void Initialize(Handle<IServerUpdateListener> listener, int seconds) override;

    float RemainingTime() const { return _remainingTime; }

protected:
    void Update() override;
    std::optional<double> UpdateDueIn() const override;

private:
    Handle<IServerUpdateListener> _listener;
    float _popupLoadingBarTime = 0;
    float _remainingTime = 0;
};

/// A view that only catches touches behind what lies over it.
class BlockerView final : public MonoView
{};

/// A screen's background, with an optional special decoration (QML field `specialView`).
class BackgroundView final : public BaseView
{
public:
    void ShowSpecialView();
    void HideSpecialView();
};

} // namespace Quadrel::Core
