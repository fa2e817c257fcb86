#pragma once

#include "Packages/CorvaneCore/Tasks/ExclusiveQueue.h"
#include "Packages/CorvaneCore/Tasks/TaskUtil.h"

#include <memory>

namespace Corvane::Core {

/// Runs functions that produce tasks one after another: each starts when the task of the one before has completed.
/// Any thread may call `Lock`.
class TaskLock
{
public:
    template <class Creator> auto Lock(Creator taskCreator)
    {
        return Detail::RunQueued(_queuedTasks, std::move(taskCreator), nullptr);
    }

private:
    std::shared_ptr<ExclusiveQueue> _queuedTasks = std::make_shared<ExclusiveQueue>();
};

} // namespace Corvane::Core
