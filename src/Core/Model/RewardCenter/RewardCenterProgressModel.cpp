/*
 * Converts a progress answer into a value whose end times count from arrival, or into nothing when
 * the answer reports failure.
 */
#include "Core/Model/RewardCenter/RewardCenterProgressModel.h"

#include "Core/Remote/Web/RewardCenter/RewardCenterResponses.h"

namespace Quadrel::Core {

std::optional<RewardCenterProgressModel> RewardCenterProgressModel::From(const RewardCenterProgressResponse& response,
                                                                         DateTime now)
{
    if (!response.IsSuccess)
        return std::nullopt;
    // A missing restart countdown counts as 0 seconds, so that cooldown ends at `now`.
    // RewardCenterItemType is not filled here and starts as StickyItem.
    return RewardCenterProgressModel{
        .CurrentStageId = response.CurrentStage,
        .CurrentStepId = response.CurrentStep,
        .IsStageCompleted = response.StageCompleted,
        .FirstStageFinishTime = now + TimeSpan::FromSeconds(static_cast<double>(response.CountdownForFirstStage)),
        .RestartCooldownTime =
            now + TimeSpan::FromSeconds(static_cast<double>(response.CountdownToRestart.value_or(0))),
    };
}

} // namespace Quadrel::Core
