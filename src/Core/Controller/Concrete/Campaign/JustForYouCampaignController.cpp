/*
 * Offers a campaign's chip prize and claims it from the server on a button press. LoadView hands
 * the view its listener and the prize amount, OnViewLoaded tracks the showing, and
 * OnClaimButtonClicked sends the claim and hides the popup without waiting for the answer. The
 * answer's handlers therefore work from captured pointers: success marks the campaign claimed and
 * plays the chips, failure shows an error message.
 */
#include "Core/Controller/Concrete/Campaign/JustForYouCampaignController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/Campaign/JustForYouCampaignClaimEvent.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Store/IPurchaseFlowFactory.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Tracking/LocalTrackingService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

// The personal prize

JustForYouCampaignController::JustForYouCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                           const std::shared_ptr<IControllerListener>& owner,
                                                           std::shared_ptr<JustForYouCampaign> campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _user(serviceLocator->Get<UserModel>()), _web(serviceLocator->Get<IWebService>()),
    _loading(serviceLocator->Get<ILoadingController>()), _popups(serviceLocator->Get<IBasicPopupManager>()),
    _tracking(serviceLocator->Get<ITrackService>()), _localTracking(serviceLocator->Get<ILocalTrackingService>())
{
    ViewName = Core::ViewName::JustForYouCampaign;
    // Without device info the id stays empty, and tracking goes out with an empty Family.
    if (const auto device = serviceLocator->Get<TarvoDeviceInfo>())
        _deviceId = device->GetDeviceIdForTaxonomy();
}

bool JustForYouCampaignController::CanShow()
{
    // A missing user model counts as level 0 in the campaign's own test.
    return _campaign && _campaign->CanShow(_user ? _user->Level : 0);
}

Task<std::optional<ViewData>> JustForYouCampaignController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IJustForYouCampaignView>(Core::ViewName::JustForYouCampaign);
    if (const auto view = As<IJustForYouCampaignView>(data.View.Lock())) {
        view->SetListener(Handle<IJustForYouCampaignListener>(this));
        view->SetPrizeAmount(_campaign ? _campaign->Prize : 0);
    }
    co_return data;
}

void JustForYouCampaignController::OnViewLoaded()
{
    Track("view");
}

// Sends one tracking record, with `counter` naming the moment ("view" or "click"). The missing
// parts fall back to empty text, and the prize is written into Class: 5000 chips give "chip:5000",
// no campaign gives "chip:0".
void JustForYouCampaignController::Track(const std::string& counter) const
{
    if (!_tracking)
        return;
    _tracking->Track({.Counter = counter,
                      .Kingdom = _localTracking ? _localTracking->GetActivePath(1) : "",
                      .Phylum = "just_for_you",
                      .Class = "chip:" + std::to_string(_campaign ? _campaign->Prize : 0),
                      .Family = _deviceId,
                      .Genus = _user ? _user->Genus() : "",
                      .Attribute = _user ? _user->UserId.value_or("") : ""});
}

void JustForYouCampaignController::OnClaimButtonClicked()
{
    const auto pin = Self(this);
    if (_claimed || !_campaign)
        return;
    // Set before the request leaves, so a double press sends one claim. A failed claim does not
    // reset it, so this controller never sends a second one.
    _claimed = true;
    Track("click");
    const auto claim = New<JustForYouCampaignClaimEvent>(_web, _loading);
    const std::shared_ptr<JustForYouCampaign> campaign = _campaign;
    const std::shared_ptr<ICurrencyAnimationService> flyIns = CurrencyAnimationService;
    const std::shared_ptr<IBasicPopupManager> popups = _popups;
    // The popup closes at once; the answer may come after it has gone, so the handlers hold what they need.
    claim->OnSucceeded.AddForEventLifetime([self = pin, campaign, flyIns] {
        TaskCompletionSource<> landed;
        // The post-close task ends when the chips have landed, so every path below has to complete
        // `landed`, or a waiter on that task would never go on.
        self->SetPostCloseTask(landed.GetTask());
        campaign->OnClaimSuccess();
        // With no fly-in to wait for, the task is completed at once; the campaign has already been
        // marked by then.
        if (!flyIns) {
            landed.TrySetResult();
            return;
        }
        // `landed` is captured by value because the local goes out of scope when this handler
        // returns, while the fly-in may still be running. The finished animation's result is not
        // read.
        flyIns->PlayCurrencyAnimation(Currency::Chip, campaign->Prize).Callback([landed](const Task<>&) {
            landed.TrySetResult();
        });
    });
    // A failure leaves the campaign untouched, since OnClaimSuccess is called only in the other
    // handler.
    claim->OnFailed.AddForEventLifetime(
        [popups](const ErrorPtr&) { ShowCheckMessage(popups, Util::Localized("generic_error")); });
    // Both handlers are in place before the claim starts, so an answer given during Execute is not
    // lost.
    claim->Execute();
    Hide().Forget();
}

} // namespace Quadrel::Core
