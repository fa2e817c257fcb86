#pragma once

#include "Runtime/Object.h"

#include <cstdint>
#include <vector>

namespace Quadrel::Core {

/// One phase of the time-bonus chest: the chips it pays at its end and how long it lasts.
struct TimeBonusPhase
{
    std::int64_t Reward = 0;
    int Seconds = 0;
};

/// The time-bonus chest's state as the server counts it, which the game server's messages update.
class ITimeBonusManager : public virtual Object
{
public:
    /// The state at sign-in: the phases, the seconds left in the current one, its reward, and whether the chest
    /// waits out a cool-down.
    virtual void SetTimeBonusData(std::vector<TimeBonusPhase> phases, int remaining, std::int64_t reward,
                                  bool isCoolDown) = 0;
    /// A claim paid `chips`; the chest moves to its next phase, or into a cool-down of `remaining` seconds.
    virtual void Claim(std::int64_t chips, bool isCoolDown, int remaining) = 0;
    /// The chest stops: nothing left to claim.
    virtual void SetCoolDown() = 0;
};

} // namespace Quadrel::Core
