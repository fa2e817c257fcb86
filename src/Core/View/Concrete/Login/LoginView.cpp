/*
 * Switches the login screen between its sign-in buttons and a loading bar with an animated
 * caption, and passes button presses to the listener. Progress calls set a target, and Update
 * moves the bar towards it frame by frame. CompleteLoginProgress hands out a task that Update
 * finishes when the bar is full and StopAnimation cancels. UpdateDueIn must agree with Update
 * about what is still moving, since it tells how soon the next update has work to do.
 */
#include "Core/View/Concrete/Login/LoginView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"

#include <QQuickItem>

#include <algorithm>

namespace Quadrel::Core {
namespace {

constexpr int MaxDots = 3;

void SetItemVisible(QQuickItem* item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

void SetButtonActive(const Handle<Engine::UiButton>& button, bool active)
{
    if (const auto pressable = button.Lock())
        pressable->SetActive(active);
}

} // namespace

void LoginView::Awake()
{
    MonoView::Awake();
    _buttons = &Field("buttonsContainer");
    _loading = &Field("loadingContainer");
    _bar = &Field("loadingBar");
    _connecting = &Field("connectingText");
    _apple = &AttachButton("appleLoginButton", LoginType::Apple, "login_apple", "OnAppleLoginButtonPressed");
    _facebook =
        &AttachButton("facebookLoginButton", LoginType::Facebook, "login_facebook", "OnFacebookLoginButtonPressed");
    _guest = &AttachButton("guestButton", LoginType::Guest, "login_guest", "OnGuestButtonPressed");
    _email = &AttachButton("emailLoginButton", LoginType::Email, "login_email", "OnEmailLoginButtonPressed");
    // The feedback button is optional, while the sign-in buttons are fetched through Field; it has
    // its own listener call because it starts no login.
    if (QQuickItem* feedback = OptionalField("feedbackButton")) {
        Engine::UiButton::Attach(GetNode(), *feedback).AddOnClickListener(Weak(this, [this] {
            if (const auto listener = _listener.Lock())
                listener->OnFeedbackButtonPressed();
        }));
    }
    Platform::SetPlainText(*_connecting, Util::Localized("login_connecting"));
    // The screen opens connecting: the buttons appear once it has decided that the player signs in by hand.
    SetButtonsVisibility(false);
    if (QQuickItem* tagline = OptionalField("tagline"))
        Platform::SetPlainText(*tagline, Util::Localized("login_tagline"));
}

Engine::UiButton& LoginView::AttachButton(const char* field, LoginType type, std::string_view textKey,
                                          std::string_view logName)
{
    QQuickItem& item = Field(field);
    item.setProperty("text", QString::fromStdString(Util::Localized(textKey)));
    auto& button = Engine::UiButton::Attach(GetNode(), item);
    // The lambda keeps logName as a view, not a copy, so its characters must outlive the button.
    // The string literals passed in Awake do.
    button.AddOnClickListener(Weak(this, [this, type, logName] {
        Logger::Info("[LoginView] {0}", logName);
        if (const auto listener = _listener.Lock())
            listener->OnAnyLoginButtonPressed(type);
    }));
    return button;
}

void LoginView::SetAppleButtonActive(bool active)
{
    SetButtonActive(_apple, active);
}

void LoginView::SetFacebookButtonActive(bool active)
{
    SetButtonActive(_facebook, active);
}

void LoginView::SetEmailButtonActive(bool active)
{
    SetButtonActive(_email, active);
}

void LoginView::SetGuestButtonActive(bool active)
{
    SetButtonActive(_guest, active);
}

void LoginView::SetGuestButtonInteractable(bool interactable)
{
    if (const auto guest = _guest.Lock()) {
        guest->SetInteractable(interactable);
        // The item is dimmed here as well, so a disabled guest button stays visible at half
        // opacity.
        if (QQuickItem* item = guest->Item())
            item->setOpacity(interactable ? 1.0 : DisabledOpacity);
    }
}

void LoginView::SetButtonsVisibility(bool visible)
{
    // The two containers are always switched together and oppositely, so the player sees either
    // the buttons or the bar.
    SetItemVisible(_buttons, visible);
    SetItemVisible(_loading, !visible);
}

void LoginView::ResetProgress()
{
    // Stopping comes first: a target left in place would let the next Update fill the bar again
    // from zero. It also cancels a completion that is still awaited.
    StopAnimation();
    SetButtonsVisibility(true);
    SetProgress(0);
    // E-mail is offered again only when the screen decides so anew.
    SetButtonActive(_email, false);
}

void LoginView::StartProgress()
{
    // ResetProgress shows the buttons, so they have to be hidden after it, not before.
    ResetProgress();
    SetButtonsVisibility(false);
}

void LoginView::StopProgress()
{
    StopAnimation();
    // Only the bar goes away; the buttons stay hidden until SetButtonsVisibility or ResetProgress
    // shows them.
    SetItemVisible(_loading, false);
}

void LoginView::UpdateProgress(int percentage, bool animated)
{
    // Out-of-range input is clamped before scaling: 45 gives 0.45, 150 gives 1 and -5 gives 0.
    const float target = std::clamp(percentage, 0, 100) / 100.f;
    if (!animated) {
        SetProgress(target);
        return;
    }
    _target = target;
}

Task<> LoginView::CompleteLoginProgress()
{
    // An earlier completion is cancelled before the new one takes its place, so its waiter is not
    // left hanging. From 0.4 the bar needs 1.2 seconds to fill at 0.5 per second; a bar already
    // full finishes on the next Update.
    StopAnimation();
    _completion.emplace();
    _target = 1.f;
    return _completion->GetTask();
}

void LoginView::StopAnimation()
{
    _target.reset();
    // The member is emptied before the task is cancelled, so code reacting to the cancellation
    // already finds no completion pending.
    if (_completion)
        std::exchange(_completion, std::nullopt)->TrySetCanceled();
}

void LoginView::SetProgress(float value)
{
    _progress = value;
    if (_bar)
        _bar->setProperty("value", static_cast<double>(value));
}

void LoginView::Update()
{
    if (_target) {
        // A frame of 0.1 seconds adds 0.05, so 0.2 becomes 0.25. The minimum stops the bar exactly
        // at the target; a target below the current value is therefore reached in one step.
        const float next = std::min(*_target, _progress + FillPerSecond * MainLoop::DeltaTime());
        SetProgress(next);
        if (next >= *_target) {
            _target.reset();
            // Reaching a partial target such as 0.45 ends that movement but leaves the completion
            // waiting for a full bar.
            if (_completion && next >= 1.f)
                std::exchange(_completion, std::nullopt)->TrySetResult();
        }
    }
    if (DotsShown()) {
        const double now = MainLoop::Time();
        // The first update with the caption shown only starts the clock, so the first dot comes a
        // full interval later.
        if (!_dotsSince)
            _dotsSince = now;
        if (now - *_dotsSince >= DotInterval) {
            _dotsSince = now;
            // The dot count is kept nowhere else: it is read back from the caption's own text.
            Platform::SetPlainText(*_connecting, NextDots(_connecting->property("text").toString().toStdString()));
        }
    } else {
        // Forgetting the time makes the caption wait a full interval again when it is next shown.
        _dotsSince.reset();
    }
}

bool LoginView::DotsShown() const
{
    // isVisible is false as well when a parent item is hidden, so the dots rest whenever the
    // container cannot be seen.
    return _connecting && _loading && _loading->isVisible();
}

std::optional<double> LoginView::UpdateDueIn() const
{
    // The bar fills smoothly; the dots change twice a second.
    if (_target || (DotsShown() && !_dotsSince))
        return 0.0;
    // With the last change at 10.0 and the time now 10.2, the next update is due in 0.3 seconds;
    // an overdue one gives 0 rather than a negative wait.
    if (DotsShown())
        return std::max(0.0, *_dotsSince + DotInterval - MainLoop::Time());
    return std::nullopt;
}

std::string LoginView::NextDots(const std::string& text)
{
    // "Wait.." has two dots after a body of four characters and becomes "Wait..."; the next step
    // returns "Wait". A text of dots alone has an empty body, so three dots become an empty string
    // and the count starts over.
    const auto bodyEnd = text.find_last_not_of('.');
    const std::string body = bodyEnd == std::string::npos ? std::string() : text.substr(0, bodyEnd + 1);
    const auto dots = static_cast<int>(text.size() - body.size());
    return dots < MaxDots ? text + "." : body;
}

} // namespace Quadrel::Core
