/*
 * Answers VIP queries from public fields that a test fills in, and writes added points down as
 * text. The fields are independent: adding points changes neither Progress, Info nor Level, and
 * raises no event. A test that wants listeners to react sets the fields first and then raises
 * Ready itself.
 */
#pragma once

#include "Core/Service/Vip/IVipService.h"

#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// The VIP standing that a test sets, and the points it is asked to add; the data is always ready.
class RecordedVip final : public IVipService
{
public:
    Event<UserVipInfo, bool, std::optional<VipProgress>, std::optional<VipProgress>>& OnUserProgress() override
    {
        // Nothing in this class raises this event; a test can do so through the returned
        // reference.
        return _progress;
    }
    Event<std::optional<UserVipInfo>, std::optional<VipLevel>>& OnVipDataReady() override { return Ready; }
    std::int64_t ConsumablePoint() const override { return 0; }
    // Completes at once without raising Ready, so code that waits for the event needs the test to
    // raise it.
    Task<> GetVipData(bool) override { return Task<>::Completed(); }
    std::optional<VipLevel> GetCurrentLevel() const override { return Level; }
    // Reports no next level, whatever Level and Levels hold.
    std::optional<VipLevel> GetNextLevel() const override { return std::nullopt; }
    std::optional<VipProgress> GetProgressData() const override { return Progress; }
    void AddVipPoint(std::int64_t amount, const std::string& source) override
    {
        // Adding 50 points from "shop" is kept as "50 shop".
        Added.push_back(std::to_string(amount) + " " + source);
    }
    std::optional<UserVipInfo> GetCurrentVipInfo() const override { return Info; }
    void ClearConsumablePoints() override {}
    std::optional<std::vector<std::optional<VipLevel>>> GetAllLevels() const override { return Levels; }
    void TrackVipButtonClickedEvent(const std::string&) override {}
    void TrackVipEligibleEvent() override {}
    void TrackVipCenterSeenEvent(const std::string&) override {}
    void TrackFaqSeenEvent() override {}
    void KillVipDataRequest() override {}

    Event<std::optional<UserVipInfo>, std::optional<VipLevel>> Ready;
    std::optional<VipProgress> Progress;
    std::optional<UserVipInfo> Info;
    std::optional<VipLevel> Level;
    std::optional<std::vector<std::optional<VipLevel>>> Levels;
    /// "amount source" for each addition.
    std::vector<std::string> Added;

private:
    Event<UserVipInfo, bool, std::optional<VipProgress>, std::optional<VipProgress>> _progress;
};

} // namespace Quadrel::Core::Testing
