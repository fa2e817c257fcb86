/*
 * Runs the curtain as a cycle of four states: requests start an animation, and the view reports
 * its end through the listener methods, which alone set Open and Closed. A request against the
 * running animation is only flagged and played when that animation ends. Callbacks wait in one
 * slot per direction, so a newer one replaces an older one that has not run.
 */
#include "Core/Service/Loading/TransitionController.h"

#include "Runtime/Handle.h"

namespace Quadrel::Core {

TransitionController::TransitionController(const std::shared_ptr<IViewGenerator>& viewGenerator)
{
    viewGenerator->GetViewFromOverlay<ITransitionView>(ViewName::TransitionView, 0)
        .Then(Weak(this, [this](const ViewData& data) { Attach(data); }))
        .Forget();
}

void TransitionController::Attach(const ViewData& data)
{
    _view = As<ITransitionView>(data.View);
    const auto view = _view.Lock();
    if (!view)
        return;
    // The listener is set before any animation starts, so its end can be reported back.
    view->SetListener(Handle<ITransitionListener>(this));
    // A request made before the view arrived has only changed the state; its animation starts
    // here.
    if (_state == State::Opening)
        view->Show().Forget();
    else if (_state == State::Closing)
        view->Hide().Forget();
}

void TransitionController::Play(State state)
{
    _state = state;
    if (const auto view = _view.Lock())
        state == State::Opening ? view->Show().Forget() : view->Hide().Forget();
}

void TransitionController::AnimateOpen(std::function<void()> callback)
{
    // An empty callback leaves an earlier waiting one in place.
    if (callback)
        _openCallback = std::move(callback);
    switch (_state) {
    case State::Closing: _willOpenAfterClosed = true; break;
    case State::Open:
        // Already covered, so no animation will end later and the callback runs now.
        if (auto run = std::exchange(_openCallback, nullptr))
            run();
        break;
    case State::Closed:
    case State::Opening: Play(State::Opening); break;
    }
}

void TransitionController::AnimateClose(std::function<void()> callback)
{
    if (callback)
        _closeCallback = std::move(callback);
    switch (_state) {
    case State::Opening: _willCloseAfterOpened = true; break;
    case State::Closed:
        if (auto run = std::exchange(_closeCallback, nullptr))
            run();
        break;
    case State::Open:
    case State::Closing: Play(State::Closing); break;
    }
}

void TransitionController::OnOpenAnimationEnded()
{
    _state = State::Open;
    // The callback is moved out before it runs: it may cover or uncover again and leave a new callback behind.
    if (auto run = std::exchange(_openCallback, nullptr))
        Guarded(run);
    const bool closeWished = std::exchange(_willCloseAfterOpened, false);
    // The callback may already have changed the state. If it called AnimateClose, the state is
    // Closing and the kept wish must not start the animation twice.
    if (closeWished && _state == State::Open)
        Play(State::Closing);
}

void TransitionController::OnCloseAnimationEnded()
{
    _state = State::Closed;
    if (auto run = std::exchange(_closeCallback, nullptr))
        Guarded(run);
    // Raised after the close callback but before a kept opening starts, so listeners hear of the
    // uncovering even when the curtain comes straight back.
    _onTransitionAnimationCompleted.RaiseGuarded();
    const bool openWished = std::exchange(_willOpenAfterClosed, false);
    if (openWished && _state == State::Closed)
        Play(State::Opening);
}

} // namespace Quadrel::Core
