#pragma once

#include "Core/Model/AgeGate/AgeGateData.h"
#include "Core/Service/AgeGate/IAgeGateService.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Privacy/IAgeGateListener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The age gate: the range panel, where the player picks one range and approves it, and the waiting panel with the
/// player's id, the countdown and the button that offers the ranges again once the wait is over.
class IAgeGateView : public virtual IView
{
public:
    virtual void SetListener(Handle<IAgeGateListener> listener) = 0;
    virtual void SetAgeGateState(AgeGateState state) = 0;
    /// One button per range, as many as there are ranges and room for.
    virtual void SetAgeRanges(const std::vector<RegionalAgeRange>& ranges) = 0;
    /// Seconds left; below 1 the wait is over.
    virtual void SetTimer(std::int64_t seconds) = 0;
    virtual void SetPlayerId(const std::string& id) = 0;
};

/// The countdown as total hours, minutes and seconds: a wait of a day and an hour reads 25:00:00.
std::string AgeGateCountdownText(std::int64_t seconds);

} // namespace Quadrel::Core
