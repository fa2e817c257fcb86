#pragma once

#include "Core/Model/FortuneWheel/FortuneWheelData.h"
#include "Core/Model/FortuneWheel/FortuneWheelUserData.h"
#include "Core/Utils/TaskResult.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"
#include "Runtime/TimeSpan.h"

#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The player's fortune wheels: which button the lobby shows, the wheels on offer, the spins waiting to be claimed,
/// and buying a spin, whose winning slot the server has chosen already.
class IFortuneWheelService : public virtual Object
{
public:
    /// After every refresh of the player's wheel state.
    virtual Event<>& OnUserWheelDataUpdated() = 0;
    /// The free wheel while an ad-paid spin is offered, else the super wheel while one is on sale.
    virtual std::optional<WheelType> FortuneWheelButtonType() const = 0;
    virtual bool IsIndefinite() const = 0;
    /// The position in the kind's list of the default wheel; 0 without one.
    virtual int GetUserSegment(WheelType wheelType) const = 0;
    virtual int GetUserJoinCount() const = 0;
    /// Refreshes the player's state, and the catalogue when it no longer matches; shared while one is in flight.
    virtual Task<TaskResult<std::shared_ptr<FortuneWheelUserData>>> GetFreshUserData() = 0;
    /// The time left of the super wheel's period at the moment of asking.
    virtual TimeSpan SuperWheelRemainingTime() const = 0;
    /// The free wheel on offer first, then the super wheels on sale, each marked whether it pays double.
    virtual std::vector<WheelPtr> GetAvailableWheels() = 0;
    virtual std::vector<ClaimableWheel> GetClaimableWheels() const = 0;
    virtual WheelPtr GetWheel(WheelType wheelType, int segment) const = 0;
    /// The super-wheel period's start in whole seconds since the year 1.
    virtual std::string GetCampaignId() const = 0;
    /// Buys one spin; the result is the claimable wheel the server made for it.
    virtual Task<TaskResult<ClaimableWheel>> PurchaseWheel(WheelType wheelType, int segment, PriceType priceType) = 0;
    virtual void KillUserDataRequest() = 0;
    virtual DefaultWheel GetDefaultWheel() const = 0;
    virtual bool IsFirstWheel() const = 0;
    virtual void SetIsFirstWheel(bool value) = 0;
    virtual bool HasFreeOrSuperWheelAvailable() const = 0;
    virtual bool HasAnyUnClaimedWheels() const = 0;
    virtual bool HasAnySuperWheelAvailable() const = 0;
    virtual bool HasAnyFreeWheelAvailable() const = 0;
    virtual bool HasAnyWheelAvailable() const = 0;
};

} // namespace Quadrel::Core
