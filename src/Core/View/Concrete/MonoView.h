#pragma once

#include "Core/View/Concrete/BaseView.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>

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

private:
    Task<> Fade(bool show);

    Handle<Platform::Node> _animBlocker;
    Platform::TweenHandle _animTween;
};

/// What a popup's bounce scales: its content, then its buttons, after a delay in seconds. Any may be missing.
struct AnimatedPopupData
{
    QPointer<QQuickItem> Content;
    double StartDelayTime = 0;
    QPointer<QQuickItem> LeftButton;
    QPointer<QQuickItem> RightButton;
};

/// The base of popups that bounce open: on the first show after being made or hidden, the content swells past its
/// size and settles, then the buttons pop in one after the other. Showing again while shown does neither the bounce
/// nor the fade.
class AnimatedPopupMonoView : public MonoView
{
public:
    Task<> Show() override;
    Task<> Hide() override;

    bool IsBouncing() const { return _sequence && _sequence->IsActive(); }

protected:
    void Awake() override;

    virtual AnimatedPopupData GetAnimatedPopupData() = 0;

private:
    Task<> Bounce(const AnimatedPopupData& data);

    std::optional<TaskCompletionSource<>> _animationTcs;
    Platform::TweenHandle _sequence;
    bool _hasScaleAnim = true;
    bool _hasOpenCloseAnimInitialValue = false;
};

} // namespace Quadrel::Core
