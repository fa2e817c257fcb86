/*
 * Receives the age gate's button presses and state changes; the approved range arrives as an
 * index, not as the range itself.
 */
#pragma once

#include "Core/Service/AgeGate/IAgeGateService.h"
#include "Runtime/Object.h"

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

} // namespace Quadrel::Core
