#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUp.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUpListener.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupListener.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupView.h"

#include <memory>

namespace Quadrel::Core {

class IInterstitialAdService;

/// The lobby's interstitial slot in the queue: it loads no view of its own, shows the lobby interstitial when the
/// server's rules allow one, and closes once the ad has closed, or at once when none could be shown.
class InterstitialAdController final : public BaseCampaignController
{
public:
    InterstitialAdController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                             const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    bool CanShow() override;
    Task<> Show(std::function<void()> callback = {}) override;
    bool IsActive() const override { return _showing; }

protected:
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}

private:
    void Close();

    std::shared_ptr<IInterstitialAdService> _interstitials;
    Subscriptions _adClosed;
    bool _showing = false;
};

} // namespace Quadrel::Core
