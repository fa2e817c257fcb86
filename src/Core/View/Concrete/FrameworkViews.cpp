/*
 * Turns calls on the framework's views into QML properties, and presses, animation ends and
 * finished cycles into listener calls. Listeners are locked before each call, so a listener that
 * is gone is skipped. The popup reuses two buttons attached in `Awake`. The curtain only sets
 * triggers: its animator samples `progress`, and the clip's end event comes back to the view and
 * goes on to the listener. The loading overlay and the curtain share `DueUnlessLast`, which asks
 * for an update only while another sibling lies after them.
 */
#include "Core/View/Concrete/FrameworkViews.h"
#include "Core/Utils/Util.h"

#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Animator.h"
#include "Runtime/MainLoop.h"

#include <QColor>

namespace Quadrel::Core {

using Platform::Node;

namespace {

// Each name serves as clip, transition end and trigger, so `Awake`, `Show` and `Hide` must use the
// same strings.
constexpr const char* OpenTrigger = "Open";
constexpr const char* CloseTrigger = "Close";
constexpr const char* OpenEndedEvent = "OpenEnded";
constexpr const char* CloseEndedEvent = "CloseEnded";

// Only `Close` and `Check` have an icon here. `AddButton` decides by type whether an icon is
// shown, so a new kind with an icon needs a change there too.
std::vector<PopupButtonTypeSpriteRef> DefaultPopupButtonSprites()
{
    return {
        {PopupButtonType::Close, "Art/Buttons/Red.svg", "Art/Buttons/RedPressed.svg", "Art/Icons/Close.svg"},
        {PopupButtonType::Check, "Art/Buttons/Green.svg", "Art/Buttons/GreenPressed.svg", "Art/Icons/Check.svg"},
        {PopupButtonType::RedWithText, "Art/Buttons/Red.svg", "Art/Buttons/RedPressed.svg", {}},
        {PopupButtonType::GreenWithText, "Art/Buttons/Green.svg", "Art/Buttons/GreenPressed.svg", {}},
        {PopupButtonType::GrayWithText, "Art/Buttons/Gray.svg", "Art/Buttons/GrayPressed.svg", {}},
    };
}

} // namespace

// The message popup

BasicPopupView::BasicPopupView() : spriteReferences(DefaultPopupButtonSprites()) {}

void BasicPopupView::Awake()
{
    AnimatedPopupMonoView::Awake();
    Node& node = GetNode();
    _contentParent = OptionalField("contentParent");
    _messageLabel = &Field("messageLabel");
    _backgroundItem = OptionalField("background");
    if (_backgroundItem) {
        // Kept because hiding the backdrop overwrites the item's colour, and showing it again
        // needs the QML's own value, alpha included.
        _initialBackgroundColor = _backgroundItem->property("color").value<QColor>();
        // The backdrop lies under the buttons, so it is the first to catch the pointer.
        _background = &Platform::AddTouchTarget(node, *_backgroundItem);
        // The backdrop lets touches through until `SetCanClickForeground(false)` turns its area
        // on.
        _background->Get<Platform::ItemTouchArea>()->SetEnabled(false);
    }
    auto& left = Engine::UiButton::Attach(node, Field("leftButton"));
    auto& right = Engine::UiButton::Attach(node, Field("rightButton"));
    left.AddOnClickListener(Weak(this, &BasicPopupView::OnLeftButtonPressed));
    right.AddOnClickListener(Weak(this, &BasicPopupView::OnRightButtonPressed));
    _leftButton = &left;
    _rightButton = &right;
}

Task<> BasicPopupView::Show()
{
    GetNode().SetAsLastSibling();
    return AnimatedPopupMonoView::Show();
}

void BasicPopupView::SetMessage(const std::string& message)
{
    if (_messageLabel)
        Platform::SetPlainText(*_messageLabel, message);
}

void BasicPopupView::AddLeftButton(PopupButtonType type, const std::string& text)
{
    AddButton(_leftButton.Get(), type, text);
}

void BasicPopupView::AddRightButton(PopupButtonType type, const std::string& text)
{
    AddButton(_rightButton.Get(), type, text);
}

// Reactivates and restyles a button that already exists. Text, icon and both visibility flags are
// written on each call, so nothing from an earlier message stays behind.
void BasicPopupView::AddButton(Engine::UiButton* button, PopupButtonType type, const std::string& text)
{
    if (!button)
        return;
    button->SetActive(true);
    // A type without an entry in `spriteReferences` keeps this empty look: the button still
    // appears with its text, but without sprites.
    PopupButtonTypeSpriteRef look{type, {}, {}, {}};
    for (const auto& entry : spriteReferences)
        if (entry.type == type) {
            look = entry;
            break;
        }
    button->SetSprites(look.defaultSprite, look.pressedSprite);
    button->ChangeSprites(look.defaultSprite, look.pressedSprite, look.defaultSprite);
    QQuickItem* item = button->Item();
    if (!item)
        return;
    item->setProperty("text", QString::fromStdString(text));
    item->setProperty("textVisible", !text.empty());
    // The type decides, not the entry: an `iconSprite` given to a text kind is never shown.
    const bool hasIcon = type == PopupButtonType::Close || type == PopupButtonType::Check;
    item->setProperty("icon", hasIcon ? QString::fromStdString(look.iconSprite) : QString());
    item->setProperty("iconVisible", hasIcon);
}

void BasicPopupView::RemoveLeftButton()
{
    if (_leftButton)
        _leftButton->SetActive(false);
}

void BasicPopupView::RemoveRightButton()
{
    if (_rightButton)
        _rightButton->SetActive(false);
}

// Both parts work on the inverse of the flag: with false the view takes all input and the backdrop
// catches touches, with true both are released.
void BasicPopupView::SetCanClickForeground(bool canClick)
{
    SetTakesAllInput(!canClick);
    if (_background)
        _background->Get<Platform::ItemTouchArea>()->SetEnabled(!canClick);
}

void BasicPopupView::SetCanShowBackground(bool canShow)
{
    if (!_backgroundItem)
        return;
    // Hiding only sets alpha to 0 and keeps the item visible, so whether the backdrop catches
    // touches stays a matter for `SetCanClickForeground`.
    QColor color = canShow ? _initialBackgroundColor : _backgroundItem->property("color").value<QColor>();
    if (!canShow)
        color.setAlphaF(0);
    _backgroundItem->setProperty("color", color);
}

void BasicPopupView::OnLeftButtonPressed()
{
    if (const auto listener = _basicPopupListener.Lock())
        listener->OnLeftButtonPressed();
}

void BasicPopupView::OnRightButtonPressed()
{
    if (const auto listener = _basicPopupListener.Lock())
        listener->OnRightButtonPressed();
}

AnimatedPopupData BasicPopupView::GetAnimatedPopupData()
{
    return {_contentParent, 0, _leftButton ? _leftButton->Item() : nullptr,
            _rightButton ? _rightButton->Item() : nullptr};
}

// The loading overlay

bool LoadingView::IsActive() const
{
    // The node is tested first, so a view without one counts as inactive.
    return NodeOrNull() && GetNode().ActiveSelf();
}

namespace {

/// Work for a view that keeps itself last among its siblings, to draw over them: only when one came after it.
std::optional<double> DueUnlessLast(const Platform::Node* node)
{
    if (!node)
        return std::nullopt;
    // A node without a parent is compared with the scene's roots instead.
    const Platform::Node* parent = node->Parent();
    const auto& siblings = parent ? parent->Children() : Platform::Scene::Current().Roots();
    // 0 asks for an update now, nullopt for none. With siblings A, view, B the last is B, so the
    // result is 0; the update makes it A, B, view, and the next answer is nullopt, which ends the
    // work.
    return !siblings.empty() && siblings.back().get() != node ? std::optional(0.0) : std::nullopt;
}

} // namespace

std::optional<double> LoadingView::UpdateDueIn() const
{
    return DueUnlessLast(NodeOrNull());
}

void LoadingView::Update()
{
    GetNode().SetAsLastSibling();
}

// The curtain

void TileTransitionUiView::Awake()
{
    MonoView::Awake();
    auto& animator = GetNode().Add<Platform::Animator>();
    // Both clips differ only in direction and end event. At 0.175 s of 0.7 s, t is 0.25: "Open"
    // sets `progress` to 0.25 and "Close" sets it to 0.75.
    const auto clip = [this](bool covering, const char* endEvent) {
        return Platform::AnimationClip{
            .Length = ClipDuration.TotalSeconds(),
            .Sample = Weak(this,
                           [this, covering](double time) {
                               const double t = time / ClipDuration.TotalSeconds();
                               SetProgress(covering ? t : 1 - t);
                           }),
            .Events = {{ClipDuration.TotalSeconds(), endEvent}},
        };
    };
    animator.AddClip(OpenTrigger, clip(true, OpenEndedEvent));
    animator.AddClip(CloseTrigger, clip(false, CloseEndedEvent));
    // The transitions from a clip to itself let a repeated trigger play it again, so that its end
    // is reported again.
    animator.AddTransition(OpenTrigger, OpenTrigger);
    animator.AddTransition(CloseTrigger, CloseTrigger);
    // At speed 1.4 the 0.7 s clip takes 0.5 s.
    animator.Speed = AnimatorSpeed;
    animator.OnEvent.Add(this, [this](const std::string& event) {
        if (event == OpenEndedEvent)
            OnOpenAnimationEnded();
        else if (event == CloseEndedEvent)
            OnCloseAnimationEnded();
    });
    _animator = &animator;
    SetProgress(0);
}

void TileTransitionUiView::SetProgress(double progress)
{
    if (QQuickItem* root = Root())
        root->setProperty("progress", progress);
}

// Also hides the curtain, so set the listener before the first `Show`; a later call would take a
// visible curtain away without reporting an end.
void TileTransitionUiView::SetListener(Handle<ITransitionListener> listener)
{
    _transitionListener = std::move(listener);
    GetNode().SetActive(false);
}

// The returned task is already complete and does not wait for the screen to be covered; only
// `OnOpenAnimationEnded` tells that. The node is activated before the trigger because a finished
// close leaves it inactive.
Task<> TileTransitionUiView::Show()
{
    Node& node = GetNode();
    node.SetAsLastSibling();
    node.SetActive(true);
    if (_animator)
        _animator->SetTrigger(OpenTrigger);
    return Task<>::Completed();
}

Task<> TileTransitionUiView::Hide()
{
    // A finished close or `SetListener` may have left the node inactive, and the close clip needs
    // it active to play and report its end.
    GetNode().SetActive(true);
    if (_animator)
        _animator->SetTrigger(CloseTrigger);
    return Task<>::Completed();
}

// The node stays active, so the curtain goes on covering the screen until `Hide`.
void TileTransitionUiView::OnOpenAnimationEnded()
{
    if (const auto listener = _transitionListener.Lock())
        listener->OnOpenAnimationEnded();
}

void TileTransitionUiView::OnCloseAnimationEnded()
{
    // Deactivated before the listener is told: if the listener calls `Show` at once, the new
    // curtain is not switched off again.
    GetNode().SetActive(false);
    if (const auto listener = _transitionListener.Lock())
        listener->OnCloseAnimationEnded();
}

std::optional<double> TileTransitionUiView::UpdateDueIn() const
{
    return DueUnlessLast(NodeOrNull());
}

void TileTransitionUiView::LateUpdate()
{
    GetNode().SetAsLastSibling();
}

// The server-update notice

void ServerUpdateView::Initialize(Handle<IServerUpdateListener> listener, int seconds)
{
    _listener = std::move(listener);
    _popupLoadingBarTime = static_cast<float>(seconds);
    if (QQuickItem* message = OptionalField("messageLabel"))
        Platform::SetPlainText(*message, Util::Localized("server_update_message"));
}

std::optional<double> ServerUpdateView::UpdateDueIn() const
{
    // The bar fills smoothly, cycle after cycle.
    return 0.0;
}

void ServerUpdateView::Update()
{
    // `_remainingTime` counts up from 0 to the cycle's length. With a cycle of 10 s and 4 s
    // counted, the bar stands at 1 - (10 - 4) / 10 = 0.4. A length of 0 never enters this branch,
    // so nothing is divided by zero and each update asks for a reconnect.
    if (_remainingTime < _popupLoadingBarTime) {
        _remainingTime += Runtime::MainLoop::DeltaTime();
        if (QQuickItem* slider = OptionalField("slider"))
            slider->setProperty("value", 1 - (_popupLoadingBarTime - _remainingTime) / _popupLoadingBarTime);
        return;
    }
    // Reached on the update after the one that filled the bar. The count restarts before the call,
    // so the next cycle runs whether or not the listener is still there.
    _remainingTime = 0;
    if (const auto listener = _listener.Lock())
        listener->OnServerReconnect();
}

// Backgrounds

void BackgroundView::ShowSpecialView()
{
    // A background whose QML has no `specialView` ignores both calls.
    if (QQuickItem* special = OptionalField("specialView"))
        special->setVisible(true);
}

void BackgroundView::HideSpecialView()
{
    if (QQuickItem* special = OptionalField("specialView"))
        special->setVisible(false);
}

} // namespace Quadrel::Core
