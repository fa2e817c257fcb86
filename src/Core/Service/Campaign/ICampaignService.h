#pragma once

#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/Campaign/CampaignProxy.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <vector>

namespace Quadrel::Core {

/// The lobby's popups by kind: which may show where the player has just arrived, in which order, and the entries of
/// the main menu's offer button.
class ICampaignService : public virtual Object
{
public:
    /// The whole list after a product list was applied.
    virtual Event<std::vector<CampaignPtr>>& OnCampaignsUpdated() = 0;
    /// The ordered campaigns of an arrival; empty on leaving.
    virtual Event<std::vector<CampaignPtr>>& OnLocationEntered() = 0;
    virtual Event<std::vector<CampaignProxy>>& OnProxyUpdated() = 0;
    /// (campaign, forced).
    virtual Event<CampaignPtr, bool>& OnPlayerRequestedToOpenCampaign() = 0;
    virtual void EnterLocation(CampaignShowLocation location) = 0;
    virtual void ExitLocation() = 0;
    virtual const std::vector<CampaignProxy>& GetProxies() const = 0;
    virtual void PlayerRequestsCampaignOpen(CampaignId id, bool forced) = 0;
    virtual void UpdateChipOfferStatus(bool isAvailable) = 0;
    virtual CampaignPtr GetCampaign(CampaignId id) const = 0;
};

} // namespace Quadrel::Core
