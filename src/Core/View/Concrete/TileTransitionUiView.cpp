/*
 * Drives the curtain by turning two animator clips into a single `progress` number on the QML
 * root. Show and Hide fire a trigger, and the event at the end of the clip leads to the matching
 * ended method, which tells the listener. The clips and the animator are set up in Awake, so a
 * trigger has an effect only after it.
 */
#include "Core/View/Concrete/TileTransitionUiView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Animator.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

using Platform::Node;

namespace {

constexpr const char* OpenTrigger = "Open";
constexpr const char* CloseTrigger = "Close";
constexpr const char* OpenEndedEvent = "OpenEnded";
constexpr const char* CloseEndedEvent = "CloseEnded";

} // namespace

// The curtain

void TileTransitionUiView::Awake()
{
    MonoView::Awake();
    auto& animator = GetNode().Add<Platform::Animator>();
    const auto clip = [this](bool covering, const char* endEvent) {
        return Platform::AnimationClip{
            .Length = ClipDuration.TotalSeconds(),
            .Sample = Weak(this,
                           [this, covering](double time) {
                               // At 0.175 of the 0.7 seconds, t is 0.25: opening sets 0.25 and
                               // closing sets 0.75.
                               const double t = time / ClipDuration.TotalSeconds();
                               SetProgress(covering ? t : 1 - t);
                           }),
            .Events = {{ClipDuration.TotalSeconds(), endEvent}},
        };
    };
    animator.AddClip(OpenTrigger, clip(true, OpenEndedEvent));
    animator.AddClip(CloseTrigger, clip(false, CloseEndedEvent));
    animator.AddTransition(OpenTrigger, OpenTrigger);
    animator.AddTransition(CloseTrigger, CloseTrigger);
    // At speed 1.4 the 0.7 second clip takes 0.7 / 1.4 = 0.5 seconds.
    animator.Speed = AnimatorSpeed;
    animator.OnEvent.AddForEventLifetime(this, [this](const std::string& event) {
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

// Also switches the node off, so the curtain stays hidden until Show or Hide.
void TileTransitionUiView::SetListener(Handle<ITransitionListener> listener)
{
    _transitionListener = std::move(listener);
    GetNode().SetActive(false);
}

Task<> TileTransitionUiView::Show()
{
    Node& node = GetNode();
    node.SetAsLastSibling();
    node.SetActive(true);
    if (_animator)
        _animator->SetTrigger(OpenTrigger);
    // The task is complete at once and does not wait for the clip; the listener learns of the end.
    return Task<>::Completed();
}

Task<> TileTransitionUiView::Hide()
{
    // The node may be off already; it has to be active for the closing clip to play.
    GetNode().SetActive(true);
    if (_animator)
        _animator->SetTrigger(CloseTrigger);
    return Task<>::Completed();
}

void TileTransitionUiView::OnOpenAnimationEnded()
{
    if (const auto listener = _transitionListener.Lock())
        listener->OnOpenAnimationEnded();
}

void TileTransitionUiView::OnCloseAnimationEnded()
{
    // Switched off before the listener is told, so that a listener which calls Show from its
    // callback is not undone.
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
    // Siblings added or moved since Show would otherwise be drawn over the curtain.
    GetNode().SetAsLastSibling();
}

} // namespace Quadrel::Core
