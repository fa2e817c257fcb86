#pragma once

#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>

namespace Quadrel::Core {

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
