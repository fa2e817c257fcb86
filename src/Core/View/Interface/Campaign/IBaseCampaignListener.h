/*
 * Holds the close callback that IRemoteCampaignListener inherits and extends with purchases.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IBaseCampaignListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
};

} // namespace Quadrel::Core
