#pragma once

#include "Core/Model/RewardCenter/RewardCenterStageStepModel.h"
#include "Runtime/DateTime.h"

#include <cstdint>
#include <optional>

namespace Quadrel::Core {

class RewardCenterProgressResponse;

/// What a progress answer says of the ladder.
struct RewardCenterProgressModel
{
    std::int32_t CurrentStageId = 0;
    std::int32_t CurrentStepId = 0;
    bool IsStageCompleted = false;
    /// End of the sticky reward's rest.
    DateTime FirstStageFinishTime;
    DateTime RestartCooldownTime;
    /// The reward of the step that was current when the operation was sent; set by the service.
    RewardCenterItemType RewardCenterItemType = RewardCenterItemType::StickyItem;

    /// None for a refused answer ("success" false); `now` is the arrival time.
    static std::optional<RewardCenterProgressModel> From(const RewardCenterProgressResponse& response, DateTime now);
};

} // namespace Quadrel::Core
