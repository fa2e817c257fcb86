/*
 * Fills the wheel catalogue and the player's wheel state from server data. Both Fill methods store
 * their fields first and raise OnDataUpdated at the end, so that handlers read a complete state.
 * The activity test and the countdown choice work on the stored seconds as the reply gave them.
 */
#include "Core/Model/FortuneWheel/FortuneWheelModels.h"

#include "Core/Logging/Logger.h"

namespace Quadrel::Core {

namespace {

std::vector<WheelPtr> Normalised(std::vector<Wheel> wheels, WheelType type, PriceType payment)
{
    std::vector<WheelPtr> shared;
    for (Wheel& wheel : wheels) {
        wheel.Type = type;
        wheel.Payment = payment;
        for (auto& [index, slot] : wheel.Slots)
            slot.Index = index;
        // The wheel is moved from here, so its type, payment and slot indices have to be set
        // before this line.
        shared.push_back(std::make_shared<Wheel>(std::move(wheel)));
    }
    return shared;
}

// An empty text gives no date without trying to parse it.
std::optional<DateTime> DateOf(const std::string& text)
{
    return text.empty() ? std::nullopt : DateTime::TryParse(text);
}

} // namespace

void FortuneWheelData::Fill(std::string checksum, std::vector<Wheel> freeWheels, std::vector<Wheel> superWheels)
{
    Checksum = std::move(checksum);
    FreeWheels = Normalised(std::move(freeWheels), WheelType::Free, PriceType::Ad);
    SuperWheels = Normalised(std::move(superWheels), WheelType::Super, PriceType::Ticket);
    OnDataUpdated.Raise();
}

Wheel FortuneWheelData::CreateDummy()
{
    Wheel wheel;
    wheel.Prices.push_back(Price{.Type = PriceType::InApp, .PriceAmount = 5});
    return wheel;
}

void FortuneWheelUserData::Fill(const FortuneWheelUserResponse& response)
{
    SuperWheelStartDate = DateOf(response.SuperWheelStartDate);
    SuperWheelEndDate = DateOf(response.SuperWheelEndDate);
    SuperWheelStartCountdown = response.SuperWheelStartCountdown;
    SuperWheelEndCountdown = response.SuperWheelEndCountdown;
    AdData = response.AdData;
    Checksum = response.Checksum;
    UnclaimedWheels = response.UnclaimedWheels;
    JoinCount = response.CampaignJoinCount;
    AvailableWheels = response.AvailableSegments;
    IsIndefinite = response.IsIndefinite;
    // A reply without a default wheel resets the field to a default-constructed one, so nothing of
    // the previous reply remains.
    DefaultWheel = response.DefaultWheel ? *response.DefaultWheel : Core::DefaultWheel();
    // The flag is only ever raised here: once true, a later reply with IsFirstTime false does not
    // lower it.
    IsFirstWheel = IsFirstWheel || response.IsFirstTime;
    Logger::Info("[FortuneWheelUserData]::Fill is Ad null: {0}", !AdData.has_value());
    OnDataUpdated.Raise();
}

// Raises no event, so listeners are not told of the cleared state. With the end countdown at 0,
// IsSuperWheelActive is false afterwards.
void FortuneWheelUserData::Clear()
{
    AdData.reset();
    Checksum.clear();
    UnclaimedWheels.reset();
    AvailableWheels.reset();
    SuperWheelStartCountdown = 0;
    SuperWheelEndCountdown = 0;
}

// A start of 0 and an end of 1 with one wheel is active; an end of 0, or an absent or empty wheel
// list, is not.
bool FortuneWheelUserData::IsSuperWheelActive() const
{
    return SuperWheelStartCountdown <= 0 && SuperWheelEndCountdown >= 1 && AvailableWheels && !AvailableWheels->empty();
}

// A start of 30 and an end of 600 give 30; once the start is 0 or less the result is 600.
std::int64_t FortuneWheelUserData::GetCountdown() const
{
    return SuperWheelStartCountdown > 0 ? SuperWheelStartCountdown : SuperWheelEndCountdown;
}

} // namespace Quadrel::Core
