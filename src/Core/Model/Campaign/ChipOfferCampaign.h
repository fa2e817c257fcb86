#pragma once

#include "Core/Model/Campaign/RemoteCampaignBase.h"
#include "Core/Remote/Web/Store/StoreResponses.h"

namespace Quadrel::Core {

/// Shows only while the server says it is on offer, for the few minutes after its status check.
class ChipOfferCampaign final : public RemoteCampaignBase
{
public:
    ChipOfferCampaign(ProductPackage package, CampaignDetails details);
    bool ShowStatus = false;
    bool CanShow() const override;
};

} // namespace Quadrel::Core
