/*
 * Carries the claim press from the special-day popup to the listener set on it.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IRepublicDayAnnouncementListener : public virtual Object
{
public:
    virtual void OnClaimButtonPressed() = 0;
};

} // namespace Quadrel::Core
