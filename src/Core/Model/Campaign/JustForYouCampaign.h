#pragma once

#include "Core/Model/Campaign/CampaignBase.h"

#include <cstdint>

namespace Quadrel::Core {

/// The personal reward of the web login.
class JustForYouCampaign final : public CampaignBase
{
public:
    JustForYouCampaign(std::int32_t level, std::int64_t prize, bool isClaimed);
    std::int32_t Level = 0;
    bool IsClaimed = false;
    std::int64_t Prize = 0;

    /// Not claimed, a prize, and the user at the level.
    bool CanShow(std::int32_t userLevel) const { return !IsClaimed && userLevel >= Level && Prize > 0; }
    using CampaignBase::CanShow;
    void OnClaimSuccess() { IsClaimed = true; }
};

} // namespace Quadrel::Core
