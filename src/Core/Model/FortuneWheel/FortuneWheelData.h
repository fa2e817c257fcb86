#pragma once

#include "Core/Remote/Web/Wheel/WheelResponses.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Core {

using WheelPtr = std::shared_ptr<Wheel>;

/// The wheel catalogue. Its wheels are shared: the lists of wheels on offer and the wheel screen mark them in place.
class FortuneWheelData : public virtual Object
{
public:
    std::string Checksum;
    std::vector<WheelPtr> FreeWheels;
    std::vector<WheelPtr> SuperWheels;
    Event<> OnDataUpdated;

    /// Free wheels are paid with an ad and super wheels with tickets until the screen says otherwise; every slot
    /// learns its index.
    void Fill(std::string checksum, std::vector<Wheel> freeWheels, std::vector<Wheel> superWheels);
    /// A placeholder wheel for the developer fixtures.
    static Wheel CreateDummy();
};

} // namespace Quadrel::Core
