/*
 * Reports the consent section's two buttons; the return to the game also brings the consent
 * answer.
 */
#pragma once

#include "Runtime/Task.h"

namespace Quadrel::Core {

class ILinkingEmailConsentStateSectionListener : public virtual Object
{
public:
    virtual void OnReturnToGamePressed(bool isAccepted) = 0;
    virtual void OnPrivacyPolicyButtonPressed() = 0;
};

} // namespace Quadrel::Core
