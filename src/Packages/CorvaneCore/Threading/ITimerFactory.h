/*
 * Interface for making timers, through which FactoryDispatcher gets one without knowing its
 * concrete type.
 */
#pragma once

#include "Packages/CorvaneCore/Threading/ITimer.h"

#include "Runtime/Object.h"
#include "Runtime/TimeSpan.h"

#include <memory>

namespace Corvane::Core {

class ITimerFactory : public virtual Object
{
public:
    virtual std::shared_ptr<ITimer> CreateTimerBase(TimeSpan delay, Action action) = 0;
};

} // namespace Corvane::Core
