/*
 * Opens the VIP center from a snapshot of the VIP service's data. The precondition takes the
 * snapshot and refuses the opening when a needed part is missing; LoadView then wires the view and
 * completes the task that openers wait on, and OnViewLoaded passes the snapshot to the view. The
 * precondition is const, so the state it fills is mutable.
 */
#include "Core/Controller/Concrete/Vip/VipCenterController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VipCenterController::VipCenterController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                         Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _vipService(serviceLocator->Get<IVipService>()),
    _localTrackingService(serviceLocator->Get<ILocalTrackingService>())
{
    ViewName = Core::ViewName::VipCenterView;
}

TaskCompletionSource<bool>& VipCenterController::ViewLoadedSource() const
{
    // A finished source is replaced on the next access, so a reopened center starts with a pending
    // one. A caller that wants the outcome of a load must therefore take the task before that load
    // ends.
    if (!_viewLoadedTask || _viewLoadedTask->GetTask().IsCompleted())
        _viewLoadedTask.emplace();
    return *_viewLoadedTask;
}

Task<bool> VipCenterController::ViewLoadedTask()
{
    return ViewLoadedSource().GetTask();
}

bool VipCenterController::IsPreconditionsSatisfied() const
{
    // Taken before the checks so that a refusal has a source to cancel even if nobody has asked
    // for the task yet.
    TaskCompletionSource<bool>& loaded = ViewLoadedSource();
    _userVipInfo = _vipService ? _vipService->GetCurrentVipInfo() : std::nullopt;
    _currentProgress = _vipService ? _vipService->GetProgressData() : std::nullopt;
    _currentLevel = _vipService ? _vipService->GetCurrentLevel() : std::nullopt;
    const auto levels = _vipService ? _vipService->GetAllLevels() : std::nullopt;
    // An empty ladder refuses the opening just as a missing one does. The next level is not
    // required, and the view receives it as an optional.
    if (!_userVipInfo || !_currentProgress || !_currentLevel || !levels || levels->empty()) {
        loaded.TrySetCanceled();
        return false;
    }
    _allLevels = *levels;
    // The service needs no null check here: without it the values above are empty and the method
    // has already returned.
    _nextLevel = _vipService->GetNextLevel();
    return true;
}

Task<std::optional<ViewData>> VipCenterController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IVipCenterView>(Core::ViewName::VipCenterView);
    if (const auto view = As<IVipCenterView>(data.View.Lock()))
        view->SetListener(Handle<IVipCenterListener>(this));
    // Completes even when the view could not be locked, so a waiter is not left pending.
    ViewLoadedSource().TrySetResult(true);
    co_return data;
}

void VipCenterController::OnViewLoaded()
{
    if (_vipService)
        _vipService->TrackVipCenterSeenEvent(_localTrackingService ? _localTrackingService->GetActivePath(1) : "");
    // Shows what the precondition stored and does not ask the service again.
    if (const auto view = ViewAs<IVipCenterView>(); view && _userVipInfo && _currentProgress && _currentLevel)
        view->SetView(*_userVipInfo, *_currentProgress, *_currentLevel, _nextLevel, _allLevels);
}

void VipCenterController::OnCloseButtonPressed()
{
    if (const auto context = Context.Lock())
        context->Close<IVipCenterController>();
}

void VipCenterController::OnFaqButtonPressed()
{
    if (const auto context = Context.Lock())
        context->Open<IVipFaqController>();
}

} // namespace Quadrel::Core
