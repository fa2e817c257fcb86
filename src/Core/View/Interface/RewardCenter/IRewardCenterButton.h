#pragma once

#include "Core/View/Interface/RewardCenter/IRewardCenterButtonListener.h"
#include "Runtime/DateTime.h"
#include "Runtime/Handle.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// The main screen's way into the reward center: hidden while it is off, "collect" while something can be taken,
/// else the time until something can.
class IRewardCenterButton : public virtual Object
{
public:
    virtual void SetListener(Handle<IRewardCenterButtonListener> listener) = 0;
    virtual void SetRewardCenter(bool isEnabled, bool isClaimable, DateTime finishDateTime) = 0;

    /// The caption of a countdown: hours, minutes and seconds from an hour up, the hours counted in full; minutes and
    /// seconds below.
    static std::string GetCountdownDisplayText(std::int64_t seconds);
};

} // namespace Quadrel::Core
