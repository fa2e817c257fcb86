/*
 * Relays the personal reward straight to the event's listeners and keeps no copy of it, so the
 * listeners have to be subscribed before the reward is set.
 */
#pragma once

#include "Core/Service/Campaign/ICampaignProvider.h"
#include "Runtime/Event.h"

namespace Quadrel::Core {

class CampaignProvider final : public ICampaignProvider
{
public:
    Event<bool, std::int32_t, std::int64_t>& OnJustForYouCampaign() override { return _onJustForYou; }
    void SetJustForYouCampaign(bool isClaimed, std::int32_t level, std::int64_t prize) override
    {
        _onJustForYou.Raise(isClaimed, level, prize);
    }

private:
    Event<bool, std::int32_t, std::int64_t> _onJustForYou;
};

} // namespace Quadrel::Core
