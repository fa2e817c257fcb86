#pragma once

#include "Core/Model/Campaign/RemoteCampaignBase.h"
#include "Core/Remote/Web/Store/StoreResponses.h"

#include <string>
#include <vector>

namespace Quadrel::Core {

/// The sub-package offer has one identity per calendar week.
class SubPackageCampaign final : public RemoteCampaignBase
{
public:
    SubPackageCampaign(std::vector<ProductItem> products, CampaignDetails details);
    std::string UniqueId() const override;
};

} // namespace Quadrel::Core
