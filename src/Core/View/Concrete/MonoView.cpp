/*
 * Shows and hides a view by fading its node, with a touch blocker over it during the fade. Show
 * activates the node before fading, and Hide deactivates it only after its fade has succeeded.
 * Both go through Fade, which keeps a single tween, so a new fade cuts the one before.
 */
#include "Core/View/Concrete/MonoView.h"

#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/TouchArea.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Async.h"

namespace Quadrel::Core {

using Platform::Node;

std::optional<double> MonoView::DueUnlessLast(const Node* node)
{
    if (!node)
        return std::nullopt;
    const Node* parent = node->Parent();
    // A node without a parent is compared with the scene's roots. A null or last node has nothing
    // to do and gives no due time.
    const auto& siblings = parent ? parent->Children() : Platform::Scene::Current().Roots();
    return !siblings.empty() && siblings.back().get() != node ? std::optional(0.0) : std::nullopt;
}

void MonoView::Awake()
{
    BaseView::Awake();
    HasOpenCloseAnim = BoolProperty("hasOpenCloseAnim", HasOpenCloseAnim);
    Node& node = GetNode();
    // A node without a rect gets no blocker; SetBlocker then does nothing and IsBlocking stays
    // false.
    if (!node.IsRect())
        return;
    const auto blocker = Node::Create("Blocker", &node);
    blocker->MakeRect();
    blocker->SetAnchors({0, 0}, {1, 1});
    blocker->SetSizeDelta({0, 0});
    blocker->Add<Platform::TouchArea>();
    blocker->SetActive(false);
    _animBlocker = blocker.get();
}

bool MonoView::IsBlocking() const
{
    return _animBlocker && _animBlocker->ActiveSelf();
}

void MonoView::SetBlocker(bool on)
{
    if (!_animBlocker)
        return;
    // Above whatever the view put on its node after it woke, its buttons included.
    _animBlocker->SetAsLastSibling();
    _animBlocker->SetActive(on);
}

Task<> MonoView::Show()
{
    GetNode().SetActive(true);
    const Task<> shown = ShowAnim();
    // The completed hook runs only after a successful fade, so a show cut short by a hide does not
    // report the view as open.
    shown.Callback(Weak(this, [this](const Task<>& done) {
        if (done.IsSucceeded())
            OnOpenAnimationCompleted();
    }));
    return shown;
}

Task<> MonoView::Hide()
{
    return HideAnim().Callback([lifetime = Watch(), this](const Task<>& done) {
        // The fade can end after the view or its node is gone, so both are checked before they are
        // touched. A cancelled fade skips this too, leaving the node on for the show that cut it.
        if (done.IsSucceeded() && !lifetime.expired() && NodeOrNull()) {
            GetNode().SetActive(false);
            OnCloseAnimationCompleted();
        }
        return done;
    });
}

Task<> MonoView::ShowAnim()
{
    return Fade(true);
}

Task<> MonoView::HideAnim()
{
    return Fade(false);
}

Task<> MonoView::Fade(bool show)
{
    if (!HasOpenCloseAnim)
        return Task<>::Completed();
    Node& node = GetNode();
    const TaskCompletionSource<> source;
    SetBlocker(true);
    // A show starts from fully transparent even when it cuts a hide halfway.
    if (show)
        node.SetOpacity(0);
    if (_animTween)
        _animTween->Kill(); // the cut fade's task ends cancelled, through its kill action
    if (!show && (!node.ActiveInHierarchy() || node.Opacity() <= 0)) {
        // Nothing shows the view: a fade would run its frames for nothing to draw.
        _animTween.reset();
        node.SetOpacity(0);
        return Task<>::Completed();
    }
    _animTween = Platform::Tweens::Fade(node, show ? 1.f : 0.f, FadeDuration.TotalSeconds());
    _animTween->OnComplete(Weak(this, [this, source, show] {
        // Only a finished show lifts the blocker. After a hide it stays on, and the next show's
        // completion takes it off.
        if (show)
            SetBlocker(false);
        source.TrySetResult();
    }));
    _animTween->OnKill([source] { source.TrySetCanceled(); });
    return source.GetTask();
}

} // namespace Quadrel::Core
