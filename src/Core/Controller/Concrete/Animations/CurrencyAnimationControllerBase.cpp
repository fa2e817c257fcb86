/*
 * Runs a fly-in from the precondition test to the close and reports it through two task sources,
 * one for the start and one for the end. The precondition test stores the data that the later
 * steps read. Loading attaches this controller to the view, and the loaded view then starts the
 * animation, whose completion calls Close. Each source is moved out of its field before it is
 * answered, so it is answered once and a later request gets a fresh one.
 */
#include "Core/Controller/Concrete/Animations/CurrencyAnimationControllerBase.h"

#include "Core/Contexts/IContext.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

CurrencyAnimationControllerBase::CurrencyAnimationControllerBase(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                                 Handle<IContext> context, Currency currency,
                                                                 Core::ViewName viewName) :
    DisposableBaseController(serviceLocator, std::move(context)), _currency(currency), _viewName(viewName)
{
    ViewName = viewName;
}

bool CurrencyAnimationControllerBase::IsPreconditionsSatisfied() const
{
    // A source that a caller already obtained through the task getters is kept, so that its task
    // is the one answered.
    if (!_endedTcs)
        _endedTcs.emplace();
    if (!_startTcs)
        _startTcs.emplace();
    if (ControllerOpenData && ControllerOpenData->Currency == _currency) {
        _data = *ControllerOpenData;
        return true;
    }
    CancelTasks();
    return false;
}

void CurrencyAnimationControllerBase::CancelTasks() const
{
    if (const auto ended = std::exchange(_endedTcs, std::nullopt))
        ended->TrySetCanceled();
    if (const auto started = std::exchange(_startTcs, std::nullopt))
        started->TrySetCanceled();
}

Task<CurrencyAnimationData> CurrencyAnimationControllerBase::AnimationStartedTask()
{
    if (!_startTcs)
        _startTcs.emplace();
    return _startTcs->GetTask();
}

Task<CurrencyAnimationData> CurrencyAnimationControllerBase::AnimationEndedTask()
{
    if (!_endedTcs)
        _endedTcs.emplace();
    return _endedTcs->GetTask();
}

Task<std::optional<ViewData>> CurrencyAnimationControllerBase::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<ICurrencyAnimationView>(_viewName, 0);
    // The listener is set here, before OnViewLoaded starts the animation, so that progress reports
    // have a receiver.
    if (const auto view = As<ICurrencyAnimationView>(data.View.Lock()))
        view->SetListener(Handle<ICurrencyAnimationListener>(this));
    co_return data;
}

void CurrencyAnimationControllerBase::OnViewLoaded()
{
    const auto view = ViewAs<ICurrencyAnimationView>();
    if (!view)
        return;
    view->StartAnimation(_data).Callback(Weak(this, [this](const Task<CurrencyAnimationData>&) { Close(); }));
    if (const auto started = std::exchange(_startTcs, std::nullopt))
        started->TrySetResult(_data);
}

void CurrencyAnimationControllerBase::OnViewUnloadStarted()
{
    // Cancels what is still open; an end source taken by CloseAndEnd is out of reach here.
    CancelTasks();
}

void CurrencyAnimationControllerBase::OnAnimationProgress(float progress)
{
    _onProgress.RaiseGuarded(_data, progress);
}

void CurrencyAnimationControllerBase::CloseAndEnd()
{
    const auto pin = Self(this);
    // Taken before closing, because the unload cancels whatever source is still in the field and
    // the end would be reported as cancelled.
    const auto ended = std::exchange(_endedTcs, std::nullopt);
    if (const auto context = Context.Lock())
        CloseInContext(*context);
    else
        Hide().Forget();
    if (ended)
        ended->TrySetResult(_data);
}

} // namespace Quadrel::Core
