/*
 * Replaces the wheel catalogue with the given lists, stamping type, payment and slot indices on
 * the wheels before they are shared. Listeners are told last, when the checksum and both lists are
 * in place.
 */
#include "Core/Model/FortuneWheel/FortuneWheelData.h"

#include "Core/Logging/Logger.h"

namespace Quadrel::Core {

namespace {

std::vector<WheelPtr> Normalised(std::vector<Wheel> wheels, WheelType type, PriceType payment)
{
    std::vector<WheelPtr> shared;
    for (Wheel& wheel : wheels) {
        wheel.Type = type;
        wheel.Payment = payment;
        // The map key is the slot's index; copying it into the slot lets code that holds just the
        // slot know its position.
        for (auto& [index, slot] : wheel.Slots)
            slot.Index = index;
        shared.push_back(std::make_shared<Wheel>(std::move(wheel)));
    }
    return shared;
}

} // namespace

void FortuneWheelData::Fill(std::string checksum, std::vector<Wheel> freeWheels, std::vector<Wheel> superWheels)
{
    Checksum = std::move(checksum);
    // Fresh Wheel objects are made on each fill, so pointers kept from an earlier fill no longer
    // refer to the catalogue's wheels.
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

} // namespace Quadrel::Core
