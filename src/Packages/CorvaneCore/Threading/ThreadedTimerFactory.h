/*
 * Makes timers that are already running when returned, since a `ThreadedTimer` starts in its
 * constructor; dropping the last reference cancels the run.
 */
#pragma once

#include "Packages/CorvaneCore/Threading/ITimer.h"
#include "Packages/CorvaneCore/Threading/ITimerFactory.h"
#include "Packages/CorvaneCore/Threading/ThreadedTimer.h"

#include <memory>

namespace Corvane::Core {

class ThreadedTimerFactory final : public ITimerFactory
{
public:
    std::shared_ptr<ITimer> CreateTimerBase(TimeSpan delay, Action action) override
    {
        return New<ThreadedTimer>(delay, std::move(action));
    }
};

} // namespace Corvane::Core
