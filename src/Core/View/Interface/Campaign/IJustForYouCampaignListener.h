/*
 * Reports the claim of the free prize; it does not share the sales listeners' close callback.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IJustForYouCampaignListener : public virtual Object
{
public:
    virtual void OnClaimButtonClicked() = 0;
};

} // namespace Quadrel::Core
