#pragma once

#include "Core/Utils/Events/EventExecutor.h"
namespace Quadrel::Core {

/// An executor that starts an event inside `Enqueue` when it is idle; each rack, stack and pile owns one for its
/// tile moves.
class GameEventExecutor final : public EventExecutor
{
public:
    void Enqueue(QueueableEventPtr queueableEvent) override;
};

} // namespace Quadrel::Core
