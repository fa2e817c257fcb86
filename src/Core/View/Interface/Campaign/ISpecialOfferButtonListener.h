/*
 * Passes on a press with the campaign's id, since one button stands for changing offers.
 */
#pragma once

#include "Core/Model/Campaign/CampaignBase.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

class ISpecialOfferButtonListener : public virtual Object
{
public:
    virtual void OnSpecialOfferButtonPressed(CampaignId campaignId) = 0;
};

} // namespace Quadrel::Core
