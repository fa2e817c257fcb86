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
#include <string>

namespace Quadrel::Core {

class IBasicPopupManager;
class IRequestService;

/// The notice of rewards earned on the offer wall and not yet collected: a message with the chips and tickets, whose
/// button collects them with their fly-ins and then has the game server send the fresh balance. It loads no view of
/// its own, and closes at once when there is nothing to collect.
class TapjoyCheckController final : public BaseCampaignController
{
public:
    static constexpr std::string_view ChipKey = "C";
    static constexpr std::string_view TicketKey = "T";

    TapjoyCheckController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                          const std::shared_ptr<IControllerListener>& owner);

    bool CanShow() override;
    Task<> Show(std::function<void()> callback = {}) override;
    bool IsActive() const override { return _showing; }

    /// "1,500 <chip icon> & 3 <ticket icon>", with the part of an amount of 0 left out.
    static std::string RewardText(std::int64_t chips, std::int64_t tickets);

protected:
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}

private:
    void Collect();
    void Close();

    std::shared_ptr<ITapJoyService> _tapJoyService;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<IRequestService> _requests;
    bool _showing = false;
};

} // namespace Quadrel::Core
