#pragma once

#include "Runtime/Event.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// Carries the personal reward of the web login to the campaigns.
class ICampaignProvider : public virtual Object
{
public:
    /// (isClaimed, level, prize).
    virtual Event<bool, std::int32_t, std::int64_t>& OnJustForYouCampaign() = 0;
    virtual void SetJustForYouCampaign(bool isClaimed, std::int32_t level, std::int64_t prize) = 0;
};

} // namespace Quadrel::Core
