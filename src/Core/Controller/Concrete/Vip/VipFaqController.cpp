/*
 * Shows the VIP questions from the grades and standing that the VIP service returns. The
 * precondition checks and stores both, LoadView hands them to the view together with the listener,
 * and OnViewLoaded reports that the page was seen. Closing goes through the context by interface
 * key.
 */
#include "Core/Controller/Concrete/Vip/VipFaqController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

constexpr int FaqSortingOrder = 50;

} // namespace

VipFaqController::VipFaqController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _vipService(serviceLocator->Get<IVipService>())
{
    ViewName = Core::ViewName::VipFaqView;
}

bool VipFaqController::IsPreconditionsSatisfied() const
{
    const auto levels = _vipService ? _vipService->GetAllLevels() : std::nullopt;
    // One absent grade in the list refuses the whole page. An empty list passes, because any_of
    // finds nothing in it.
    if (!levels || std::ranges::any_of(*levels, [](const std::optional<VipLevel>& level) { return !level; })) {
        Logger::Info("[VipFaqController]:IsPreconditionsSatisfied; vipLevels data corrupted");
        return false;
    }
    // The service is known to exist here, since a null one leaves `levels` empty and has returned
    // above.
    _userVipInfo = _vipService->GetCurrentVipInfo();
    if (!_userVipInfo) {
        Logger::Info("[VipFaqController]:IsPreconditionsSatisfied; userVipInfo does not exist");
        return false;
    }
    // Stored only after both checks, so a refused opening leaves the earlier grades in place.
    _vipLevels = *levels;
    return true;
}

Task<std::optional<ViewData>> VipFaqController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IVipFaqView>(Core::ViewName::VipFaqView, FaqSortingOrder);
    // Without a standing the view gets neither listener nor content, as SetView needs both values.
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
