#pragma once

#include "Core/Model/RewardCenter/RewardCenterStageStepModel.h"
#include "Core/Model/UserFeatures/ExpBoostModel.h"
#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Quadrel::Core {

class FetchRewardCenterResponse;

/// The state of a step's button.
enum class RewardCenterItemActionType : std::int32_t {
    CountdownToUseAgain = 0,
    ReadyToWatch = 1,
    Locked = 2,
    OpenWithTicket = 3,
    Claimed = 4,
    RewardActivatedCountdown = 5,
};
QUADREL_ENUM(RewardCenterItemActionType, CountdownToUseAgain, ReadyToWatch, Locked, OpenWithTicket, Claimed,
             RewardActivatedCountdown)

struct RewardCenterStageModel
{
    std::int32_t StageId = 0;
    std::vector<RewardCenterStageStepModel> Steps;
};

/// The client's copy of the reward-center ladder, written by the reward-center service only.
class RewardCenterModel
{
public:
    /// None when the reply holds no stages; `now` is the arrival time.
    static std::shared_ptr<RewardCenterModel> From(const FetchRewardCenterResponse& response, DateTime now);

    bool IsEnabled = false;
    std::int32_t ConfigId = 0;
    std::int32_t CurrentStageId = 0;
    std::int32_t CurrentStepId = 0;
    DateTime StickyItemCooldownTime;
    DateTime StageRestartCooldownTime;
    std::vector<RewardCenterStageModel> Stages;
    RewardCenterStageStepModel StickyReward;
    std::optional<Core::ExpBoostModel> ExpBoostModel;

    /// The current stage holds a next-stage step.
    bool HasNextStage() const;
    /// The step the player would take next: the sticky reward while it is free and no ladder step is current.
    RewardCenterStageStepModel CurrentStageActiveStepModel() const;
    /// The step at `CurrentStepId` of the current stage; the empty step when either is missing.
    RewardCenterStageStepModel CurrentStep() const;
    /// The current stage, when there is one.
    const RewardCenterStageModel* CurrentStage() const;
    RewardCenterItemActionType StickyActionType() const;
    /// The button of a ladder step of the stage `stageId` (the current one, or the next shown beside it).
    RewardCenterItemActionType StepActionType(const RewardCenterStageStepModel& step, std::int32_t stageId) const;
    /// Only a ready step and the current fee step answer a press.
    bool IsStepPressable(const RewardCenterStageStepModel& step, std::int32_t stageId) const;
};

} // namespace Quadrel::Core
