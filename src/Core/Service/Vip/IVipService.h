#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The player's VIP grade and points, and the grade table the server sends.
class IVipService : public virtual Object
{
public:
    /// (points and grade, grade changed, progress before, progress after) after a local addition.
    virtual Event<UserVipInfo, bool, std::optional<VipProgress>, std::optional<VipProgress>>& OnUserProgress() = 0;
    virtual Event<std::optional<UserVipInfo>, std::optional<VipLevel>>& OnVipDataReady() = 0;
    virtual std::int64_t ConsumablePoint() const = 0;
    /// Completes when the data is ready, after a failed fetch too; cancelled when the fetch is killed.
    virtual Task<> GetVipData(bool forceUpdate) = 0;
    virtual std::optional<VipLevel> GetCurrentLevel() const = 0;
    virtual std::optional<VipLevel> GetNextLevel() const = 0;
    virtual std::optional<VipProgress> GetProgressData() const = 0;
    virtual void AddVipPoint(std::int64_t amount, const std::string& vipSource) = 0;
    virtual std::optional<UserVipInfo> GetCurrentVipInfo() const = 0;
    virtual void ClearConsumablePoints() = 0;
    virtual std::optional<std::vector<std::optional<VipLevel>>> GetAllLevels() const = 0;
    virtual void TrackVipButtonClickedEvent(const std::string& source) = 0;
    virtual void TrackVipEligibleEvent() = 0;
    virtual void TrackVipCenterSeenEvent(const std::string& source) = 0;
    virtual void TrackFaqSeenEvent() = 0;
    virtual void KillVipDataRequest() = 0;
};

} // namespace Quadrel::Core
