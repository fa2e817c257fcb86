/*
 * Keeps the player's wheel state from the latest server reply together with the moment it was
 * taken. The stored countdowns do not tick; SuperWheelEndCountdownNow derives the remaining time
 * from them and FilledAt. Fill raises OnDataUpdated after all fields are set, while Clear raises
 * nothing.
 */
#include "Core/Model/FortuneWheel/FortuneWheelUserData.h"

#include "Core/Logging/Logger.h"

namespace Quadrel::Core {

namespace {

std::optional<DateTime> DateOf(const std::string& text)
{
    return text.empty() ? std::nullopt : DateTime::TryParse(text);
}

} // namespace

void FortuneWheelUserData::Fill(const FortuneWheelUserResponse& response)
{
    SuperWheelStartDate = DateOf(response.SuperWheelStartDate);
    SuperWheelEndDate = DateOf(response.SuperWheelEndDate);
    SuperWheelStartCountdown = response.SuperWheelStartCountdown;
    SuperWheelEndCountdown = response.SuperWheelEndCountdown;
    // Has to be taken in the same fill as the countdowns, because the remaining time is measured
    // from this moment.
    FilledAt = DateTime::Now();
    AdData = response.AdData;
    Checksum = response.Checksum;
    UnclaimedWheels = response.UnclaimedWheels;
    JoinCount = response.CampaignJoinCount;
    AvailableWheels = response.AvailableSegments;
    IsIndefinite = response.IsIndefinite;
    DefaultWheel = response.DefaultWheel ? *response.DefaultWheel : Core::DefaultWheel();
    // Combined with the held value, so a later reply cannot lower a flag that is already set.
    IsFirstWheel = IsFirstWheel || response.IsFirstTime;
    Logger::Info("[FortuneWheelUserData]::Fill is Ad null: {0}", !AdData.has_value());
    OnDataUpdated.Raise();
}

void FortuneWheelUserData::Clear()
{
    AdData.reset();
    Checksum.clear();
    UnclaimedWheels.reset();
    AvailableWheels.reset();
    SuperWheelStartCountdown = 0;
    SuperWheelEndCountdown = 0;
}

bool FortuneWheelUserData::IsSuperWheelActive() const
{
    return SuperWheelStartCountdown <= 0 && SuperWheelEndCountdown >= 1 && AvailableWheels && !AvailableWheels->empty();
}

// Returns the seconds as the reply gave them, without subtracting the time since.
std::int64_t FortuneWheelUserData::GetCountdown() const
{
    return SuperWheelStartCountdown > 0 ? SuperWheelStartCountdown : SuperWheelEndCountdown;
}

// With an end countdown of 600 and a fill 90 seconds ago, 510 seconds remain. The result is not
// clamped and turns negative after 600 seconds.
TimeSpan FortuneWheelUserData::SuperWheelEndCountdownNow() const
{
    return TimeSpan::FromSeconds(static_cast<double>(SuperWheelEndCountdown)) - (DateTime::Now() - FilledAt);
}

} // namespace Quadrel::Core
