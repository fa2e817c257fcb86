#pragma once

#include "Platform/Scene/Vector3.h"
#include "Runtime/Handle.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Quadrel::Core {

class IContext;

/// One phase of the time-bonus chest: the chips it pays at its end and how long it lasts.
struct TimeBonusPhase
{
    std::int64_t Reward = 0;
    int Seconds = 0;
};

/// The time-bonus chest: its state as the server counts it, which the game server's messages update, and the chest
/// of the table the user is at, which counts while the user plays.
class ITimeBonusManager : public virtual Object
{
public:
    /// Builds the chest of a new table near the bottom seat at `position` (world space); `onFinish` runs when the
    /// chips of a claim have flown in. A table without phases gets no chest.
    virtual Task<> CreateTimeBonus(Handle<IContext> context, Platform::Vector3 position,
                                   std::function<void()> onFinish) = 0;
    /// Ends the chest of the table; the table is being left.
    virtual void DestroyView() = 0;
    /// Asks the server for the prize of the current phase.
    virtual void OnClick() = 0;
    /// Where the chips of a claim fly to, in world space.
    virtual void SetParticleTargetPosition(Platform::Vector3 position) = 0;
    /// The state at sign-in: the phases, the seconds left in the current one, its reward, and whether the chest
    /// waits out a cool-down.
    virtual void SetTimeBonusData(std::vector<TimeBonusPhase> phases, int remaining, std::int64_t reward,
                                  bool isCoolDown) = 0;
    /// The chest stops: nothing left to claim.
    virtual void SetCoolDown() = 0;
    /// A claim paid `chips`; the chest moves to its next phase, or into a cool-down of `remaining` seconds.
    virtual void Claim(std::int64_t chips, bool isCoolDown, int remaining) = 0;
    /// Hides the chest of the table, as at the end of a Vured hand.
    virtual void HideView() = 0;
};

} // namespace Quadrel::Core
