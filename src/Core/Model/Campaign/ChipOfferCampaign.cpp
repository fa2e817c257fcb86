/*
 * Builds the chip offer from server data and decides by expiry, show count and server status
 * whether it may show.
 */
#include "Core/Model/Campaign/ChipOfferCampaign.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/Campaign/RemoteCampaignBase.h"

namespace Quadrel::Core {

ChipOfferCampaign::ChipOfferCampaign(ProductPackage package, CampaignDetails details) :
    RemoteCampaignBase(CampaignId::ChipOfferCampaign, std::move(package), std::move(details))
{
    ExpireDate = Details.ExpireTime();
}

bool ChipOfferCampaign::CanShow() const
{
    // The expiry is read from Details again, so changing ExpireDate alone does not affect this
    // answer.
    const bool current = Details.ExpireTime() > DateTime::Now();
    Logger::Info("[ChipOfferCampaign]::{0}::{1}::{2}", current, ShowCount, ShowStatus);
    return current && ShowCount < 1 && ShowStatus;
}

} // namespace Quadrel::Core
