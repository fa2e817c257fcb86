#pragma once

#include "Core/Utils/Events/EventExecutor.h"
#include "Runtime/Subscriptions.h"

namespace Quadrel::Core {

/// The application-wide executor: seeded once a frame, so an event queued while it is idle starts in the next frame's
/// update and never inside `Enqueue`.
class MonoEventExecutor final : public EventExecutor
{
public:
    MonoEventExecutor();

    /// Asks for the frame that starts it.
    void Enqueue(QueueableEventPtr queueableEvent) override;
    /// Also leaves the frames.
    void Dispose() override;

private:
    Runtime::Subscriptions _frame;
};

} // namespace Quadrel::Core
