#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Core/Utils/IClearable.h"

namespace Quadrel::Core {

/// The queue through which services run their operations, one at a time.
class IEventExecutor : public IClearable
{
public:
    virtual void Enqueue(QueueableEventPtr queueableEvent) = 0;
};

} // namespace Quadrel::Core
