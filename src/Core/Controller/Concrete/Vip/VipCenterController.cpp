#include "Core/Controller/Concrete/Vip/VipCenterController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

constexpr int FaqSortingOrder = 50;

} // namespace

VipCenterController::VipCenterController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                         Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _vipService(serviceLocator->Get<IVipService>()),
    _localTrackingService(serviceLocator->Get<ILocalTrackingService>())
{
    ViewName = Core::ViewName::VipCenterView;
}

TaskCompletionSource<bool>& VipCenterController::ViewLoadedSource() const
{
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
    TaskCompletionSource<bool>& loaded = ViewLoadedSource();
    _userVipInfo = _vipService ? _vipService->GetCurrentVipInfo() : std::nullopt;
    _currentProgress = _vipService ? _vipService->GetProgressData() : std::nullopt;
    _currentLevel = _vipService ? _vipService->GetCurrentLevel() : std::nullopt;
    const auto levels = _vipService ? _vipService->GetAllLevels() : std::nullopt;
    if (!_userVipInfo || !_currentProgress || !_currentLevel || !levels || levels->empty()) {
        loaded.TrySetCanceled();
        return false;
    }
    _allLevels = *levels;
    _nextLevel = _vipService->GetNextLevel();
    return true;
}

Task<std::optional<ViewData>> VipCenterController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IVipCenterView>(Core::ViewName::VipCenterView);
    if (const auto view = As<IVipCenterView>(data.View.Lock()))
        view->SetListener(Handle<IVipCenterListener>(this));
    ViewLoadedSource().TrySetResult(true);
    co_return data;
}

void VipCenterController::OnViewLoaded()
{
    if (_vipService)
        _vipService->TrackVipCenterSeenEvent(_localTrackingService ? _localTrackingService->GetActivePath(1) : "");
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

VipFaqController::VipFaqController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _vipService(serviceLocator->Get<IVipService>())
{
    ViewName = Core::ViewName::VipFaqView;
}

bool VipFaqController::IsPreconditionsSatisfied() const
{
    const auto levels = _vipService ? _vipService->GetAllLevels() : std::nullopt;
    if (!levels || std::ranges::any_of(*levels, [](const std::optional<VipLevel>& level) { return !level; })) {
        Logger::Info("[VipFaqController]:IsPreconditionsSatisfied; vipLevels data corrupted");
        return false;
    }
    _userVipInfo = _vipService->GetCurrentVipInfo();
    if (!_userVipInfo) {
        Logger::Info("[VipFaqController]:IsPreconditionsSatisfied; userVipInfo does not exist");
        return false;
    }
    _vipLevels = *levels;
    return true;
}

Task<std::optional<ViewData>> VipFaqController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IVipFaqView>(Core::ViewName::VipFaqView, FaqSortingOrder);
    if (const auto view = As<IVipFaqView>(data.View.Lock()); view && _userVipInfo) {
        view->SetListener(Handle<IVipFaqListener>(this));
        view->SetView(_vipLevels, *_userVipInfo);
    }
    co_return data;
}

void VipFaqController::OnViewLoaded()
{
    if (_vipService)
        _vipService->TrackFaqSeenEvent();
}

void VipFaqController::OnCloseButtonPressed()
{
    if (const auto context = Context.Lock())
        context->Close<IVipFaqController>();
}

} // namespace Quadrel::Core
