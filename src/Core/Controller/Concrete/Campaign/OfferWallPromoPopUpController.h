#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Service/Ad/RewardedVideoTypes.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUp.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUpListener.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupListener.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupView.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class ITrackService;
class ICorvanePackageProvider;
class UserModel;

/// What the offer wall's promotion popup is known by.
class IOfferWallPromoPopUpController : public virtual Object
{};

/// The offer wall's promotion popup: while the wall multiplies its rewards for a currency it invites the player to
/// that currency's wall, and closes once the wall has been shown and dismissed. A wall that cannot be shown takes
/// the overlay down at once and leaves the popup open.
class OfferWallPromoPopUpController final : public BaseCampaignController,
                                            public IOfferWallPromoPopUpController,
                                            public IOfferWallPromoPopUpListener,
                                            public ITrackable
{
public:
    static constexpr std::string_view TrackingCounter = "offer_wall";
    static constexpr std::string_view TrackingKingdom = "promo_popup";

    OfferWallPromoPopUpController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                  const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    bool CanShow() override;
    void OnPromoButtonClicked() override;
    void OnCloseButtonClicked() override;
    std::string TrackingName() const override { return "popup"; }

    TapJoy::PlacementType Placement() const { return _placementType; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    void OpenWall();
    void Track(const std::string& phylum) const;

    std::shared_ptr<ITapJoyService> _tapJoyService;
    std::shared_ptr<ILoadingController> _loadingController;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<ILocalTrackingService> _localTrackingService;
    std::shared_ptr<ICorvanePackageProvider> _makerPackages;
    std::shared_ptr<UserModel> _userModel;
    TapJoy::PlacementType _placementType = TapJoy::PlacementType::None;
    std::string _promoTrackingUniqueId;
    /// The last press found the wall unable to show: the dismissal that the service reports after it ends only the
    /// wait, and the popup stays for another try.
    bool _wallNotShown = false;
    /// The offer wall's connection, heard while a press waits for it.
    Subscriptions _connection;
};

} // namespace Quadrel::Core
