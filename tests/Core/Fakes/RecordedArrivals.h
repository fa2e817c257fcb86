/*
 * Notes entered locations and campaign requests in call order, and answers each query with
 * nothing: no proxies and a null campaign. No method raises an event, so a request to open a
 * campaign is only written down and its subscribers hear nothing.
 */
#pragma once

#include "Core/Service/Campaign/ICampaignService.h"

#include <vector>

namespace Quadrel::Core::Testing {

/// Records where the screens say the player arrived and which campaigns the player asked for; offers no campaigns.
class RecordedArrivals final : public ICampaignService
{
public:
    Event<std::vector<CampaignPtr>>& OnCampaignsUpdated() override { return _list; }
    Event<std::vector<CampaignPtr>>& OnLocationEntered() override { return _list; }
    Event<std::vector<CampaignProxy>>& OnProxyUpdated() override { return _proxies; }
    Event<CampaignPtr, bool>& OnPlayerRequestedToOpenCampaign() override { return _requested; }
    void EnterLocation(CampaignShowLocation location) override { Entered.push_back(location); }
    void ExitLocation() override {}
    // Returns a reference, so the empty list has to be a member and not a local.
    const std::vector<CampaignProxy>& GetProxies() const override { return _none; }
    void PlayerRequestsCampaignOpen(CampaignId id, bool forced) override { Requested.emplace_back(id, forced); }
    void UpdateChipOfferStatus(bool) override {}
    CampaignPtr GetCampaign(CampaignId) const override { return nullptr; }

    std::vector<CampaignShowLocation> Entered;
    std::vector<std::pair<CampaignId, bool>> Requested;

private:
    // Shared by OnCampaignsUpdated and OnLocationEntered: raising it through either one reaches
    // the subscribers of both.
    Event<std::vector<CampaignPtr>> _list;
    Event<std::vector<CampaignProxy>> _proxies;
    Event<CampaignPtr, bool> _requested;
    std::vector<CampaignProxy> _none;
};

} // namespace Quadrel::Core::Testing
