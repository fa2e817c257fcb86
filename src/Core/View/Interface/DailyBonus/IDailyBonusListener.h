/*
 * Keeps the plain claim and the claim with an ad apart as separate events.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IDailyBonusListener : public virtual Object
{
public:
    virtual void OnClaim() = 0;
    virtual void OnClaimWithAd() = 0;
};

} // namespace Quadrel::Core
