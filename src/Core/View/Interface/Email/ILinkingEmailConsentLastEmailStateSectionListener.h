/*
 * Carries the consent section's single button press back to its owner, with no data attached.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class ILinkingEmailConsentLastEmailStateSectionListener : public virtual Object
{
public:
    virtual void OnReturnToGamePressed() = 0;
};

} // namespace Quadrel::Core
