#pragma once

#include "Core/Model/AgeGate/AgeGateData.h"
#include "Core/Service/AgeGate/IAgeGateService.h"
#include "Core/View/Interface/IView.h"

#include <vector>

namespace Quadrel::Core {

class IAgeGateListener : public virtual Object
{
public:
    virtual void OnApprovePressed(int selectedIndex) = 0;
    virtual void ChangeState(AgeGateState nextState) = 0;
    virtual void OnPrivacyButtonPressed() = 0;
    virtual void OnTermsOfServicePressed() = 0;
    virtual void OnDeleteButtonClicked() = 0;
    virtual void OnCustomerServicePressed() = 0;
};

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
