/*
 * Ties the executor to the main loop: an update seeds it, and queuing requests a frame so that an
 * update follows. Disposal drops the subscription before the base is disposed, so no later update
 * seeds a disposed executor.
 */
#include "Core/Service/Executors/MonoEventExecutor.h"

#include "Core/Utils/Events/EventExecutor.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Subscriptions.h"

namespace Quadrel::Core {

MonoEventExecutor::MonoEventExecutor()
{
    _frame.Add(MainLoop::Current().OnUpdate, this, &MonoEventExecutor::Seed);
}

void MonoEventExecutor::Enqueue(QueueableEventPtr queueableEvent)
{
    EventExecutor::Enqueue(std::move(queueableEvent));
    MainLoop::RequestFrame();
}

void MonoEventExecutor::Dispose()
{
    _frame.Clear();
    EventExecutor::Dispose();
}

} // namespace Quadrel::Core
