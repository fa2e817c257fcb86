#pragma once

#include "Core/Model/Vedozo/VedozoRecords.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Quadrel::Core {

/// One row of the race ladder: a regular step, or a chest row (step -1) holding the prizes that stand after a step.
struct VedozoStepModel
{
    /// A regular row; it is completed when it lies strictly below the player's current step.
    VedozoStepModel(std::string profileImageUrl, std::int32_t step, Core::CheckPointState prevCheckPointState,
                    Core::CheckPointState checkPointState, Core::InsuranceState prevInsuranceState,
                    Core::InsuranceState insuranceState, std::int32_t currentUserStep, std::int32_t scrollIndex) :
        ProfileImageUrl(std::move(profileImageUrl)), Step(step), IsStepCompleted(step < currentUserStep),
        PrevCheckPointState(prevCheckPointState), CheckPointState(checkPointState),
        PrevInsuranceState(prevInsuranceState), InsuranceState(insuranceState), ScrollIndex(scrollIndex)
    {}

    /// A chest row; its insurance states stay inactive.
    VedozoStepModel(std::vector<Prize> prizes, std::int32_t collectedPrizeCount, std::int32_t miniPrizeStep,
                    std::int32_t scrollIndex, bool isRewardReadyToCollect, Core::CheckPointState prevCheckPointState,
                    Core::CheckPointState checkPointState) :
        Step(-1), IsMiniPrize(true), MiniPrizeStep(miniPrizeStep), PrevCheckPointState(prevCheckPointState),
        CheckPointState(checkPointState), IsRewardReadyToCollect(isRewardReadyToCollect), Prizes(std::move(prizes)),
        CollectedPrizeCount(collectedPrizeCount), ScrollIndex(scrollIndex)
    {}

    std::string ProfileImageUrl;
    std::int32_t Step = 0;
    bool IsStepCompleted = false;
    bool IsMiniPrize = false;
    std::int32_t MiniPrizeStep = 0;
    Core::CheckPointState PrevCheckPointState = Core::CheckPointState::InActive;
    Core::CheckPointState CheckPointState = Core::CheckPointState::InActive;
    Core::InsuranceState PrevInsuranceState = Core::InsuranceState::InActive;
    Core::InsuranceState InsuranceState = Core::InsuranceState::InActive;
    bool IsRewardReadyToCollect = false;
    std::vector<Prize> Prizes;
    std::int32_t CollectedPrizeCount = 0;
    std::int32_t LifeCount = 0;
    std::int32_t ScrollIndex = 0;
};

} // namespace Quadrel::Core
