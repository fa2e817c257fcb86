/*
 * Scales a popup in alongside the base view's show and re-arms that effect on hide. Bounce builds
 * one tween sequence, and its end or its kill settles the task that Show waits on. Completion
 * disarms the bounce and switches HasOpenCloseAnim off; Hide undoes both, so a repeated show stays
 * still until a hide has run.
 */
#include "Core/View/Concrete/AnimatedPopupMonoView.h"

#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Async.h"

namespace Quadrel::Core {

using Platform::Node;

void AnimatedPopupMonoView::Awake()
{
    MonoView::Awake();
    _hasOpenCloseAnimInitialValue = HasOpenCloseAnim;
}

Task<> AnimatedPopupMonoView::Show()
{
    // Read only while the bounce is armed: a finished bounce has set HasOpenCloseAnim to false,
    // and saving that would lose the value Hide restores.
    if (_hasScaleAnim)
        _hasOpenCloseAnimInitialValue = HasOpenCloseAnim;
    return WhenAll({MonoView::Show(), Bounce(GetAnimatedPopupData())});
}

Task<> AnimatedPopupMonoView::Bounce(const AnimatedPopupData& data)
{
    using Platform::Tweens::NewSequence;
    if (_animationTcs && !_animationTcs->GetTask().IsCompleted())
        return _animationTcs->GetTask();
    if (!_hasScaleAnim)
        return Task<>::Completed();

    const auto scaleTo = [this](const QPointer<QQuickItem>& item, float to, double seconds) {
        return Platform::Tweens::To<float>(
            this, [item] { return item ? static_cast<float>(item->scale()) : 0.f; },
            [item](const float& scale) {
                if (item)
                    item->setScale(scale);
            },
            to, seconds, [](float from, float end, float t) { return from + (end - from) * t; });
    };
    // Zeroed up front, so that nothing shows at full size during the start delay or while the
    // buttons wait for the content.
    for (const auto& item : {data.Content, data.LeftButton, data.RightButton})
        if (item)
            item->setScale(0);

    const TaskCompletionSource<> source;
    _animationTcs = source;
    const auto master = NewSequence(this);
    if (data.StartDelayTime > 0)
        master->AppendInterval(data.StartDelayTime);
    if (data.Content) {
        const auto content = NewSequence(this);
        content->Append(*scaleTo(data.Content, 1.1f, 0.22));
        content->Append(*scaleTo(data.Content, 0.95f, 0.05));
        content->Append(*scaleTo(data.Content, 1.0f, 0.03));
        master->Append(*content);
    }
    // The buttons start together after the content's 0.30 s; the left takes 0.16 s, the right 0.21
    // s with its hold.
    const auto buttons = NewSequence(this);
    if (data.LeftButton) {
        const auto left = NewSequence(this);
        left->Append(*scaleTo(data.LeftButton, 1.1f, 0.11));
        left->Append(*scaleTo(data.LeftButton, 1.0f, 0.05));
        buttons->Join(*left);
    }
    if (data.RightButton) {
        // Held at nothing for a moment, so that the right button follows the left.
        const auto right = NewSequence(this);
        right->Append(*scaleTo(data.RightButton, 0.f, 0.05));
        right->Append(*scaleTo(data.RightButton, 1.1f, 0.11));
        right->Append(*scaleTo(data.RightButton, 1.0f, 0.05));
        buttons->Join(*right);
    }
    master->Append(*buttons);
    master->OnComplete(Weak(this, [this, source] {
        HasOpenCloseAnim = false;
        _hasScaleAnim = false;
        _animationTcs.reset();
        source.TrySetResult();
    }));
    // Settles the task on a kill too, so that whoever awaits the show is not left waiting.
    master->OnKill([source] { source.TrySetCanceled(); });
    _sequence = master;
    return source.GetTask();
}

Task<> AnimatedPopupMonoView::Hide()
{
    if (_sequence)
        _sequence->Kill();
    if (_animationTcs)
        _animationTcs->TrySetCanceled();
    _hasScaleAnim = true;
    // Put back before the base Hide, which then runs with the original setting.
    HasOpenCloseAnim = _hasOpenCloseAnimInitialValue;
    _sequence.reset();
    _animationTcs.reset();
    return MonoView::Hide();
}

} // namespace Quadrel::Core
