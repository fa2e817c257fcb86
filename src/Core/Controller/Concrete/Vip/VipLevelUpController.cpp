/*
 * Shows the level-up popup from the data its opener supplied. The precondition copies that data,
 * LoadView wires the listener, and OnViewLoaded completes the load task and fills the view. The
 * popup leaves only when its view reports the end of the close animation.
 */
#include "Core/Controller/Concrete/Vip/VipLevelUpController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VipLevelUpController::VipLevelUpController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                           Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context))
{
    ViewName = Core::ViewName::VipLevelUpView;
}

TaskCompletionSource<bool>& VipLevelUpController::ViewLoadedSource() const
{
    // Unlike the VIP center's source, a completed one is kept until the view unloads, so asking
    // for the task after the load gives one that is already done.
    if (!_viewLoadedTcs)
        _viewLoadedTcs.emplace();
    return *_viewLoadedTcs;
}

Task<bool> VipLevelUpController::ViewLoadedTask()
{
    return ViewLoadedSource().GetTask();
}

bool VipLevelUpController::IsPreconditionsSatisfied() const
{
    if (!ControllerOpenData) {
        // Cancels only a source that somebody has already asked for; a refusal creates none.
        if (_viewLoadedTcs)
            _viewLoadedTcs->TrySetCanceled();
        Logger::Info("[VipLevelUpController]::IsPreconditionsSatisfied: data is null");
        return false;
    }
    // Called for its side effect: the source exists before loading starts.
    ViewLoadedSource();
    _vipLevel = ControllerOpenData->Level;
    _userVipInfo = ControllerOpenData->Info;
    return true;
}

Task<std::optional<ViewData>> VipLevelUpController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IVipLevelUpView>(Core::ViewName::VipLevelUpView);
    if (const auto view = As<IVipLevelUpView>(data.View.Lock()))
        view->SetListener(Handle<IVipLevelUpListener>(this));
    co_return data;
}

void VipLevelUpController::OnViewLoaded()
{
    ViewLoadedSource().TrySetResult(true);
    if (const auto view = ViewAs<IVipLevelUpView>())
        view->SetView(_vipLevel, _userVipInfo);
}

void VipLevelUpController::SetHudVip3dIcon(const std::shared_ptr<IVip3dObject>& hudBadge)
{
    // A badge that comes while there is no view is not stored, so the caller has to hand it over
    // once the view has loaded.
    if (const auto view = ViewAs<IVipLevelUpView>())
        view->SetVip3dIcon(hudBadge);
}

void VipLevelUpController::OnViewUnloadStarted()
{
    // Dropped so that the next opening starts with a fresh, pending source.
    _viewLoadedTcs.reset();
}

void VipLevelUpController::OnCloseAnimationFinished()
{
    if (const auto context = Context.Lock())
        context->Close<IVipLevelUpController>();
}

} // namespace Quadrel::Core
