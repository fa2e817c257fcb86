#pragma once

#include "Core/Service/Loading/ITransitionController.h"
#include "Core/View/Interface/ITransitionListener.h"
#include "Core/View/Interface/ITransitionView.h"
#include "Core/View/Interface/IViewGenerator.h"
#include "Runtime/Handle.h"

#include <functional>

namespace Quadrel::Core {

/// The screen-transition curtain. A wish to uncover while it is still coming in, or to cover while it is going away,
/// is kept and carried out when the running animation ends.
class TransitionController final : public ITransitionController, public ITransitionListener
{
public:
    explicit TransitionController(const std::shared_ptr<IViewGenerator>& viewGenerator);

    Event<>& OnTransitionAnimationCompleted() override { return _onTransitionAnimationCompleted; }
    void AnimateClose(std::function<void()> callback = {}) override;
    void AnimateOpen(std::function<void()> callback = {}) override;
    State GetState() const override { return _state; }

    void OnOpenAnimationEnded() override;
    void OnCloseAnimationEnded() override;

private:
    void Attach(const ViewData& data);
    void Play(State state);

    Event<> _onTransitionAnimationCompleted;
    Handle<ITransitionView> _view;
    std::function<void()> _closeCallback;
    std::function<void()> _openCallback;
    State _state = State::Closed;
    bool _willCloseAfterOpened = false;
    bool _willOpenAfterClosed = false;
};

} // namespace Quadrel::Core
