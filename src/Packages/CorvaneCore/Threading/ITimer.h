/*
 * Interface of a started timer, which its holder can cancel or restart.
 */
#pragma once

#include "Runtime/Object.h"
#include "Runtime/TimeSpan.h"

namespace Corvane::Core {

class ITimer : public virtual Object
{
public:
    virtual void Cancel() = 0;
    virtual void RestartWithTime(TimeSpan newTime) = 0;
};

} // namespace Corvane::Core
