#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/IBasicPopupListener.h"
#include "Core/View/Interface/IBasicPopupView.h"
#include "Core/View/Interface/ILoadingView.h"
#include "Core/View/Interface/IServerUpdateListener.h"
#include "Core/View/Interface/IServerUpdateView.h"
#include "Core/View/Interface/ITransitionListener.h"
#include "Core/View/Interface/ITransitionView.h"
#include "Engine/Buttons/ButtonBase.h"
#include "Runtime/Handle.h"

namespace Platform {
class Animator;
}

namespace Quadrel::Core {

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

} // namespace Quadrel::Core
