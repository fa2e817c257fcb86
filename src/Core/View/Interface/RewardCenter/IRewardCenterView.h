#pragma once

#include "Core/Model/RewardCenter/RewardCenterModel.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterListener.h"
#include "Runtime/Handle.h"

#include <cstdint>

namespace Quadrel::Core {

/// The reward center: a row of step cards (the sticky reward, the current stage's steps and, when the stage ends in
/// a fee, the next stage's), and a footer with the time to the ladder's restart.
class IRewardCenterView : public virtual IView
{
public:
    virtual void SetListener(Handle<IRewardCenterListener> listener) = 0;
    virtual void CreateView(const RewardCenterModel& model) = 0;
    /// Redraws the cards; `lastConsumedStageStepModel` is the step just taken, or the empty step.
    virtual void UpdateView(const RewardCenterModel& model,
                            const RewardCenterStageStepModel& lastConsumedStageStepModel) = 0;
    /// Completes once the row has scrolled to the step's card, or at once when there is none.
    virtual Task<> DoScrollTo(std::int32_t stepId) = 0;
    virtual void SetBlocker(bool isActive) = 0;
};

} // namespace Quadrel::Core
