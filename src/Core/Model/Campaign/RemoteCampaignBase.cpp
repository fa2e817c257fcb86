/*
 * Tells which kinds are built from store data and sets up the part they share.
 */
#include "Core/Model/Campaign/RemoteCampaignBase.h"

#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/Campaign/ChipOfferCampaign.h"
#include "Core/Model/Campaign/SubPackageCampaign.h"

namespace Quadrel::Core {

bool RemoteCampaignBase::IsRemote(CampaignId id)
{
    return id == CampaignId::AutoCampaign || id == CampaignId::SubPackageCampaign ||
           id == CampaignId::ChipOfferCampaign || id == CampaignId::DailyBonusOfferCampaign;
}

// The base runs first and fills in the catalogue rules, so the expiry set in the body replaces the
// default and is not overwritten.
RemoteCampaignBase::RemoteCampaignBase(CampaignId id, ProductPackage package, CampaignDetails details) :
    CampaignBase(id), Details(std::move(details)), Package(std::move(package))
{
    if (id == CampaignId::AutoCampaign)
        ExpireDate = Details.ExpireTime();
}

} // namespace Quadrel::Core
