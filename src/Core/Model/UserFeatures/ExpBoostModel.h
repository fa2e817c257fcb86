#pragma once

#include "Runtime/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// The player's experience booster as the user-feature service last heard of it. Immutable.
class ExpBoostModel
{
public:
    ExpBoostModel(bool isActive, DateTime startDateTime, DateTime finishDateTime, std::int32_t multiplier) :
        _isActive(isActive), _startDateTime(startDateTime), _finishDateTime(finishDateTime), _multiplier(multiplier)
    {}

    /// No booster: inactive, both dates `now`, multiplier 1.
    static ExpBoostModel Inactive(DateTime now) { return ExpBoostModel(false, now, now, 1); }

    bool IsActive() const { return _isActive; }
    DateTime StartDateTime() const { return _startDateTime; }
    DateTime FinishDateTime() const { return _finishDateTime; }
    std::int32_t Multiplier() const { return _multiplier; }

private:
    bool _isActive;
    DateTime _startDateTime;
    DateTime _finishDateTime;
    std::int32_t _multiplier;
};

/// The extra-chip offer that goes with the daily bonus.
struct DailyBonusExtraChipOffer
{
    struct Info
    {
        std::int32_t Multiplier = 0;
        std::int32_t DurationInDays = 0;
        std::int32_t IntervalInHours = 0;
        bool operator==(const Info&) const = default;
    };

    bool IsActive = false;
    /// Seconds.
    std::int64_t Countdown = 0;
    std::string PackageType;
    Info OfferInfo;
    bool operator==(const DailyBonusExtraChipOffer&) const = default;
};

} // namespace Quadrel::Core
