#pragma once

#include "Core/View/Concrete/BaseView.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The base of screens and popups: `Show` switches the view on and fades it in, `Hide` fades it out and switches it
/// off. A fade runs behind an input blocker and only when the view's QML sets `hasOpenCloseAnim`.
///
/// A fade cut short by the next one ends its task cancelled; a cancelled hide leaves the view on.
class MonoView : public BaseView
{
public:
    static constexpr TimeSpan FadeDuration = TimeSpan::FromSeconds(0.4);

    Task<> Show() override;
    Task<> Hide() override;

    bool HasOpenCloseAnim = false;
    bool IsBlocking() const;

protected:
    void Awake() override;

    virtual Task<> ShowAnim();
    virtual Task<> HideAnim();
    virtual void OnOpenAnimationCompleted() {}
    virtual void OnCloseAnimationCompleted() {}
    virtual void SetBlocker(bool on);
    /// Work for a view that keeps itself last among its siblings, to draw over them: only when one came after it.
    static std::optional<double> DueUnlessLast(const Platform::Node* node);

private:
    Task<> Fade(bool show);

    Handle<Platform::Node> _animBlocker;
    Platform::TweenHandle _animTween;
};

} // namespace Quadrel::Core
