#pragma once

#include "Core/Model/Campaign/CampaignBase.h"
#include "Runtime/DateTime.h"

#include <cstdint>

namespace Quadrel::Core {

/// An entry of the main menu's offer button.
struct CampaignProxy
{
    CampaignId Id = CampaignId::None;
    DateTime ExpireTime;
    std::int32_t Priority = 0;

    bool IsExpired() const { return ExpireTime < DateTime::Now(); }
};

} // namespace Quadrel::Core
