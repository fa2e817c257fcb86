#pragma once

#include "Core/Service/Ad/RewardedVideoTypes.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// Hears every rewarded result with the place it was shown for.
class IRewardedVideoStatusListener : public virtual Object
{
public:
    virtual void OnRewardedStatusChanged(RewardedVideoType place, RewardedVideoResult result) = 0;
};

} // namespace Quadrel::Core
