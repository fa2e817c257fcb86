#pragma once

#include "Core/Model/DailyBonus/DailyBonusData.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <utility>

namespace Quadrel::Core {

/// The daily chip gift: its last state, and the information and claim calls of the web API, one at a time.
class IDailyBonusService : public virtual Object
{
public:
    /// (isFinished, remaining seconds); nothing raises it.
    virtual Event<bool, std::int64_t>& OnDailyBonusTickHandler() = 0;
    virtual DailyBonusData GetDailyBonusData() const = 0;
    virtual void SetDailyBonusData(DailyBonusData dailyBonusData) = 0;
    /// A call while another is in flight shares it, except a claim during an information call, which is sent
    /// once that call has ended and gets its own result.
    virtual Task<DailyBonusData> SendDailyBonusRequest(DailyBonusRequestType requestType, bool showLoadingScreen) = 0;
    virtual Event<DailyBonusData>& OnDailyBonusDataReceived() = 0;
    virtual Event<std::int64_t>& OnDailyBonusClaimed() = 0;
    virtual void InvokeDailyBonusClaimed(std::int64_t prize) = 0;
    virtual Event<>& OnGamePlayerRequiredToClaim() = 0;
    virtual void CancelDailyBonusTick() = 0;
    /// Whether the bonus can be taken now, with its status.
    virtual std::pair<bool, DailyBonusStatus> CheckForAvailability() = 0;
};

} // namespace Quadrel::Core
