/*
 * Lets the welcome gift's view hand a claim press to its listener.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IWelcomeToNovumListener : public virtual Object
{
public:
    virtual void OnClaimButtonPressed() = 0;
};

} // namespace Quadrel::Core
