#pragma once

#include "Core/Remote/Web/Wheel/WheelResponses.h"
#include "Runtime/DateTime.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The player's wheel state: the free spin on offer, the super wheels on sale, the spins waiting to be claimed.
class FortuneWheelUserData : public virtual Object
{
public:
    std::optional<DateTime> SuperWheelStartDate;
    std::optional<DateTime> SuperWheelEndDate;
    std::int64_t SuperWheelStartCountdown = 0;
    std::int64_t SuperWheelEndCountdown = 0;
    /// When the last reply was taken: its countdowns count from then.
    DateTime FilledAt;
    bool IsIndefinite = false;
    std::optional<FortuneWheelAdData> AdData;
    std::string Checksum;
    std::optional<std::vector<ClaimableWheel>> UnclaimedWheels;
    std::int32_t JoinCount = 0;
    std::optional<std::vector<WheelData>> AvailableWheels;
    Core::DefaultWheel DefaultWheel;
    Event<> OnDataUpdated;
    /// Kept set once the server reported it, until a claim clears it.
    bool IsFirstWheel = false;

    /// Takes a "wheel/user" reply whole; a first-wheel flag already held stays set.
    void Fill(const FortuneWheelUserResponse& response);
    /// Sign-out: the offers and spins go, the dates and the default wheel stay.
    virtual void Clear();
    /// Started, not ended, and with a wheel on sale.
    bool IsSuperWheelActive() const;
    /// The start countdown while the period has not started, the end countdown after.
    std::int64_t GetCountdown() const;
    /// The time left of the super wheel's period now: the reply's end countdown less the time since.
    TimeSpan SuperWheelEndCountdownNow() const;
};

} // namespace Quadrel::Core
