#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Login/ILoginListener.h"
#include "Core/View/Interface/Login/ILoginView.h"
#include "Runtime/Handle.h"

#include <optional>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The login screen's looks: the logo, the sign-in buttons and the progress bar with its "connecting" caption.
/// Fields of its QML: `buttonsContainer` with `appleLoginButton`, `facebookLoginButton`, `guestButton` and
/// `emailLoginButton` (UiButton widgets); `loadingContainer` with `loadingBar` (an item with a `value` from 0 to 1)
/// and `connectingText`.
class LoginView final : public MonoView, public ILoginView
{
public:
    /// A caption's trailing dots change this often.
    static constexpr float DotInterval = 0.5f;
    /// The share of the bar filled per second of animation.
    static constexpr float FillPerSecond = 0.5f;
    /// A shown button that cannot be pressed.
    static constexpr double DisabledOpacity = 0.5;

    void SetElements(const std::string&, std::int64_t) override {}
    void SetListener(Handle<ILoginListener> listener) override { _listener = std::move(listener); }
    void SetAppleButtonActive(bool active) override;
    void SetFacebookButtonActive(bool active) override;
    void SetEmailButtonActive(bool active) override;
    void SetGuestButtonActive(bool active) override;
    void SetGuestButtonInteractable(bool interactable) override;
    void SetButtonsVisibility(bool visible) override;
    void ResetProgress() override;
    void StartProgress() override;
    void UpdateProgress(int percentage, bool animated) override;
    void StopProgress() override;
    Task<> CompleteLoginProgress() override;

    float Progress() const { return _progress; }
    Engine::UiButton* GuestButton() const { return _guest.Get(); }
    Engine::UiButton* FacebookButton() const { return _facebook.Get(); }
    Engine::UiButton* EmailButton() const { return _email.Get(); }

    /// Zero to three dots after the caption's text, one more each step and none after three.
    static std::string NextDots(const std::string& text);

protected:
    void Awake() override;
    void Update() override;
    std::optional<double> UpdateDueIn() const override;

private:
    bool DotsShown() const;
    Engine::UiButton& AttachButton(const char* field, LoginType type, std::string_view textKey,
                                   std::string_view logName);
    void SetProgress(float value);
    void StopAnimation();

    Handle<ILoginListener> _listener;
    Handle<Engine::UiButton> _apple;
    Handle<Engine::UiButton> _facebook;
    Handle<Engine::UiButton> _guest;
    Handle<Engine::UiButton> _email;
    QPointer<QQuickItem> _buttons;
    QPointer<QQuickItem> _loading;
    QPointer<QQuickItem> _bar;
    QPointer<QQuickItem> _connecting;
    float _progress = 0;
    std::optional<float> _target;
    std::optional<TaskCompletionSource<>> _completion;
    /// Game time at which the dots last changed, while they are shown.
    std::optional<double> _dotsSince;
};

} // namespace Quadrel::Core
