#pragma once

#include "Core/View/Interface/Campaign/IRemoteCampaignView.h"

#include <cstdint>

namespace Quadrel::Core {

/// One discounted chip package with a countdown; a fresh player's group gets its own title.
class IAutoCampaignView : public virtual IRemoteCampaignView
{
public:
    static constexpr std::int32_t FreshUserGroup = 3;
    virtual void SetGroup(std::int32_t group) = 0;
};

} // namespace Quadrel::Core
