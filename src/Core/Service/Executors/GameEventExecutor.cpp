/*
 * Adds the event first and seeds afterwards, so that the seed finds it in the queue.
 */
#include "Core/Service/Executors/GameEventExecutor.h"

#include "Core/Utils/Events/EventExecutor.h"

namespace Quadrel::Core {

void GameEventExecutor::Enqueue(QueueableEventPtr queueableEvent)
{
    EventExecutor::Enqueue(std::move(queueableEvent));
    Seed();
}

} // namespace Quadrel::Core
