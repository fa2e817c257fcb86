/*
 * Moves the bonus through its stages. SetData loads a full state, Claim advances from it, and both
 * check the stage against TimeList before indexing, so an empty phase list is harmless.
 */
#include "Core/Model/TimeBonus/TimeBonusModel.h"

#include <algorithm>

namespace Quadrel::Core {

void TimeBonusModel::SetData(std::span<const TimeBonusPhase> phases, int remaining, std::int64_t reward,
                             bool isCoolDown)
{
    PrizeList.clear();
    TimeList.clear();
    for (const auto& phase : phases) {
        PrizeList.push_back(static_cast<std::int32_t>(phase.Reward));
        TimeList.push_back(phase.Seconds);
    }
    Reward = reward;
    IsCoolDown = isCoolDown;
    RemainingTime = remaining;
    if (isCoolDown) {
        CurrentStage = CoolDownStage;
        PassedTime = 0;
    } else {
        // With rewards 100, 200 and 300, a reward of 200 selects stage 1. Without a match the
        // previous stage is kept, subject to the check below.
        const auto found = std::ranges::find(phases, reward, &TimeBonusPhase::Reward);
        if (found != phases.end())
            CurrentStage = static_cast<std::int32_t>(found - phases.begin());
        // A cool-down's stage, or one from a longer list, would index past the phases.
        if (!HasStage(CurrentStage))
            CurrentStage = 0;
        // A 300-second stage with 120 seconds remaining has 180 behind it.
        PassedTime = HasStage(CurrentStage) ? TimeList[static_cast<std::size_t>(CurrentStage)] - remaining : 0;
    }
    CanClaim = remaining < 1 && !isCoolDown;
}

void TimeBonusModel::Claim(std::int64_t chips, bool isCoolDown, int coolDownRemaining)
{
    CanClaim = false;
    IsCoolDown = isCoolDown;
    ++CurrentStage;
    PassedTime = 0;
    if (isCoolDown) {
        CurrentStage = CoolDownStage;
        RemainingTime = coolDownRemaining;
    } else {
        // With three stages, claiming stage 2 steps to 3, which does not exist, so the round
        // restarts at 0.
        if (!HasStage(CurrentStage))
            CurrentStage = 0;
        RemainingTime = HasStage(CurrentStage) ? TimeList[static_cast<std::size_t>(CurrentStage)] : 0;
    }
    // Raised last, so listeners read the new stage and its time.
    OnClaim.Raise(chips);
}

void TimeBonusModel::SetCoolDown()
{
    RemainingTime = 0;
    CurrentStage = 0;
    PassedTime = 0;
    CanClaim = false;
}

} // namespace Quadrel::Core
