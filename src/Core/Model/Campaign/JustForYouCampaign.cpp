/*
 * Sets up the personal reward; the base constructor supplies its priority and places from the
 * catalogue by id.
 */
#include "Core/Model/Campaign/JustForYouCampaign.h"

#include "Core/Model/Campaign/CampaignBase.h"

namespace Quadrel::Core {

JustForYouCampaign::JustForYouCampaign(std::int32_t level, std::int64_t prize, bool isClaimed) :
    CampaignBase(CampaignId::JustForYouCampaign), Level(level), IsClaimed(isClaimed), Prize(prize)
{}

} // namespace Quadrel::Core
