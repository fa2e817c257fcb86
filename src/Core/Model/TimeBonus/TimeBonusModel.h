#pragma once

#include "Core/Service/TimeBonus/ITimeBonusManager.h"
#include "Runtime/Event.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Quadrel::Core {

/// The time-bonus chest's state: its stages with their prizes and lengths, the current stage or cool-down, and the
/// time spent and left in it. The manager writes it from the server's data and claim replies. Main thread only.
class TimeBonusModel
{
public:
    static constexpr int CoolDownStage = -1;

    std::vector<std::int32_t> PrizeList;
    std::vector<std::int32_t> TimeList;
    std::int32_t RemainingTime = 0;
    bool IsCoolDown = false;
    std::int64_t Reward = 0;
    std::int32_t CurrentStage = 0;
    std::int32_t PassedTime = 0;
    bool CanClaim = false;

    /// Replaces the whole state. Outside a cool-down the current stage is the first whose prize is `reward`; a
    /// stage that names no phase becomes 0, and without phases no time has passed.
    void SetData(std::span<const TimeBonusPhase> phases, int remaining, std::int64_t reward, bool isCoolDown);
    /// Applies a claim: the next stage (after the last, the first again) or the cool-down, then raises `OnClaim`.
    void Claim(std::int64_t chips, bool isCoolDown, int coolDownRemaining);
    void SetCoolDown();
    void Clear() { CanClaim = false; }

    Runtime::Event<std::int64_t> OnClaim;

private:
    bool HasStage(std::int32_t stage) const { return stage >= 0 && stage < static_cast<std::int32_t>(TimeList.size()); }
};

} // namespace Quadrel::Core
