#pragma once

#include "Core/Model/RewardCenter/RewardCenterModel.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Core {

class ExtendedLoginData;

/// The client's copy of the reward-center ladder and the three operations that climb it. The server owns the
/// progress; the service folds its answers in, keeps the two rest timers and the reminders in line.
class IRewardCenterService : public virtual Object
{
public:
    /// After a successful set-up and after every successful progress operation.
    virtual Event<>& OnStepUpdated() = 0;
    virtual Event<>& OnExpBoostUpdated() = 0;
    /// The ladder restarted and was fetched again.
    virtual Event<>& OnStageCountdownFinished() = 0;
    /// The sticky reward's rest is over.
    virtual Event<>& OnStickyItemCountdownFinished() = 0;

    /// None while the reward center is off.
    virtual std::shared_ptr<RewardCenterModel> GetRewardCenterModel() const = 0;
    virtual void SetLoginData(const ExtendedLoginData& loginData) = 0;
    /// Always true: what failed shows as no model.
    virtual Task<bool> InitializeDataAsync() = 0;
    virtual Task<bool> SendCompleteStickyRewardRequest() = 0;
    virtual Task<bool> SendCompleteStepAndGetRewardRequest() = 0;
    virtual Task<bool> SendProceedToNextStageRequest() = 0;
    virtual bool HasAnyClaimableReward() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetInitialized(bool value) = 0;
};

} // namespace Quadrel::Core
