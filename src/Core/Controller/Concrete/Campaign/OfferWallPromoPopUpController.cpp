/*
 * Invites the player to the offer wall while a reward multiplier is running, and opens that wall
 * on a press. LoadView fixes the placement, which the view's data, the tracking and the wall
 * request then share. A press puts the loading overlay up and goes to OpenWall, directly or after
 * a connection has been made. From then on, a failed connection, a wall that could not be shown or
 * a dismissal takes the overlay down again, and only the dismissal of a shown wall closes the
 * popup.
 */
#include "Core/Controller/Concrete/Campaign/OfferWallPromoPopUpController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/Corvane/ICorvanePackageProvider.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Interstitial/IInterstitialAdService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/TapJoy/ITapJoyService.h"
#include "Core/Service/TapJoy/ITapJoyTrackHandler.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

// The offer wall's promotion

OfferWallPromoPopUpController::OfferWallPromoPopUpController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                             const std::shared_ptr<IControllerListener>& owner,
                                                             CampaignPtr /*campaign*/) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner),
    _tapJoyService(serviceLocator->Get<ITapJoyService>()),
    _loadingController(serviceLocator->Get<ILoadingController>()), _trackService(serviceLocator->Get<ITrackService>()),
    _localTrackingService(serviceLocator->Get<ILocalTrackingService>()),
    _makerPackages(serviceLocator->Get<ICorvanePackageProvider>()), _userModel(serviceLocator->Get<UserModel>())
{
    ViewName = Core::ViewName::OfferWallPromoView;
}

// Needs both a multiplier above 1 and a promoted currency: a multiplier of 2 with a currency
// passes, while 1 with a currency or 2 with None is logged and refused. A missing service counts
// as 0 and None, so it is refused as well.
bool OfferWallPromoPopUpController::CanShow()
{
    const std::int32_t multiplier = _tapJoyService ? _tapJoyService->Multiplier() : 0;
    const TapjoyPromoCurrencyType currency =
        _tapJoyService ? _tapJoyService->PromoCurrencyType() : TapjoyPromoCurrencyType::None;
    if (multiplier > 1 && currency != TapjoyPromoCurrencyType::None)
        return true;
    Logger::Info("[OfferWallPromoPopUpController]::[Precondition]: OfferWallPromoPopUp was not opened due to not "
                 "available. {0}, {1}",
                 multiplier, EnumName(currency));
    return false;
}

Task<std::optional<ViewData>> OfferWallPromoPopUpController::LoadView()
{
    // Only Chip leads to the chips wall; any other currency, or no service, gives the tickets
    // wall. It is settled before the view is requested, so OnViewLoaded already finds the right
    // placement.
    _placementType = _tapJoyService && _tapJoyService->PromoCurrencyType() == TapjoyPromoCurrencyType::Chip
                         ? TapJoy::PlacementType::ChipsOfferWall
                         : TapJoy::PlacementType::TicketsOfferWall;
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IOfferWallPromoPopUp>(Core::ViewName::OfferWallPromoView);
    if (const auto view = As<IOfferWallPromoPopUp>(data.View.Lock()))
        view->SetListener(Handle<IOfferWallPromoPopUpListener>(this));
    co_return data;
}

void OfferWallPromoPopUpController::OnViewLoaded()
{
    const std::int64_t vyid = _makerPackages ? _makerPackages->Vyid().Value() : 0;
    // The two numbers are joined without a separator: an id of 42 at second 1700000000 gives
    // "421700000000". It is made once per loaded view, before the first Track, so that the seen,
    // click and close records of one showing carry the same value.
    _promoTrackingUniqueId = std::to_string(vyid) + std::to_string(DateTime::UtcNow().ToUnixSeconds());
    Track("seen");
    // The multiplier is read again here, so the view shows its value at this moment, not the one
    // CanShow tested.
    if (const auto view = ViewAs<IOfferWallPromoPopUp>())
        view->SetData(_placementType, _tapJoyService ? _tapJoyService->Multiplier() : 0);
}

void OfferWallPromoPopUpController::OnPromoButtonClicked()
{
    const auto pin = Self(this);
    Logger::Info("[OfferWallPromoPopUpController]::[OnTapJoyButtonClicked]: button is clicked: PlacementType: {0}",
                 EnumName(_placementType));
    // The click is counted before the service is checked, so a press that can open nothing is
    // tracked too.
    Track("click");
    if (!_tapJoyService)
        return;
    // The overlay goes up before the connection is looked at, so it covers both the wait for a
    // connection and the wait for the wall.
    if (_loadingController)
        _loadingController->Show();
    if (_tapJoyService->IsConnected()) {
        OpenWall();
        return;
    }
    // Drops the handlers of an earlier press that is still waiting; otherwise one successful
    // connection would open the wall once for each press.
    _connection.Clear();
    _connection.Add(_tapJoyService->OnConnectionSuccess(), this, [this] {
        _connection.Clear();
        OpenWall();
    });
    // A failed connection ends only the wait: the overlay goes down, the popup stays, and another
    // press can connect again.
    _connection.Add(_tapJoyService->OnConnectionFailed(), this, [this] {
        if (_loadingController)
            _loadingController->Hide();
        _connection.Clear();
    });
    // Connect comes last, so that an answer given during the call already finds both handlers.
    _tapJoyService->Connect();
}

void OfferWallPromoPopUpController::OpenWall()
{
    if (!_tapJoyService)
        return;
    // The callbacks get their own copy, so the opened and failed records name the placement that
    // was requested.
    const TapJoy::PlacementType placement = _placementType;
    // Each attempt starts clean. Without this, a failed attempt whose dismissal never came would
    // leave the flag set, and the dismissal of a later, shown wall would not close the popup.
    _wallNotShown = false;
    _tapJoyService->ShowContent(placement,
                                Weak(this,
                                     [this, placement](bool shown, int statusCode) {
                                         if (shown) {
                                             _tapJoyService->TrackHandler().TrackOpenedEvent(placement, false);
                                             return;
                                         }
                                         _tapJoyService->TrackHandler().TrackOpeningFailed(placement,
                                                                                           std::to_string(statusCode));
                                         // The overlay does not wait for a dismissal that may never come, and the
                                         // popup stays for another try.
                                         _wallNotShown = true;
                                         if (_loadingController)
                                             _loadingController->Hide();
                                     }),
                                Weak(this, [this] {
                                    if (_loadingController)
                                        _loadingController->Hide();
                                    // Reads and resets the flag in one step. After a wall that
                                    // could not be shown it is true, so the popup stays; after a
                                    // shown wall it is false, and the popup hides.
                                    if (!std::exchange(_wallNotShown, false))
                                        Hide().Forget();
                                }));
}

void OfferWallPromoPopUpController::OnCloseButtonClicked()
{
    const auto pin = Self(this);
    Track("close");
    Hide().Forget();
}

// Sends one record for "seen", "click" or "close". Class joins the parent path and the kind of
// popup: a parent of "lobby" with the chips wall gives "lobby:chip_promo_popup", and no parent
// gives ":chip_promo_popup". A placement other than the chips wall is reported as the ticket
// popup.
void OfferWallPromoPopUpController::Track(const std::string& phylum) const
{
    if (!_trackService)
        return;
    const std::string parent = _localTrackingService ? _localTrackingService->GetParentPath().value_or("") : "";
    _trackService->Track(
        {.Counter = std::string(TrackingCounter),
         .Kingdom = std::string(TrackingKingdom),
         .Phylum = phylum,
         .Class = parent + ":" +
                  (_placementType == TapJoy::PlacementType::ChipsOfferWall ? "chip_promo_popup" : "ticket_promo_popup"),
         .Family = "",
         .Genus = _userModel ? _userModel->Genus() : "",
         .Value = 0,
         .Attribute = _promoTrackingUniqueId});
}

} // namespace Quadrel::Core
