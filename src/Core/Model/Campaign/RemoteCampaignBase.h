#pragma once

#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Remote/Web/Store/StoreResponses.h"

namespace Quadrel::Core {

/// A kind made from the server's product list.
class RemoteCampaignBase : public CampaignBase
{
public:
    RemoteCampaignBase(CampaignId id, ProductPackage package, CampaignDetails details);
    CampaignDetails Details;
    ProductPackage Package;

    static bool IsRemote(CampaignId id);
};

} // namespace Quadrel::Core
