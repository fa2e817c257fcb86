#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Campaign/CampaignBase.h"

#include <memory>

namespace Quadrel::Core {

/// Makes the popup controller of a campaign's kind.
class ICampaignControllerFactory : public virtual Object
{
public:
    /// None for a kind that has no popup in the game.
    virtual std::shared_ptr<BaseCampaignController> Create(const CampaignPtr& campaign) = 0;
};

} // namespace Quadrel::Core
