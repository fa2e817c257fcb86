/*
 * Holds the state shared by all callers, the dispatcher factory and the exclusive queues by
 * identifier, each under its own mutex. A delay settles its dispatcher first, then waits and hands
 * the outcome over through it. A queue enters the map on first use and leaves it once drained.
 */
#include "Packages/CorvaneCore/Tasks/TaskUtil.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Tasks/ExclusiveQueue.h"
#include "Packages/CorvaneCore/Tasks/NovumTaskUtil.h"
#include "Packages/CorvaneCore/Threading/ImmediateThreadDispatcher.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"

namespace Corvane::Core {

namespace {

struct TaskUtilState
{
    std::mutex DispatcherMutex;
    TaskUtil::DispatcherFactory CachedDispatcherFactory;
    std::mutex ExclusiveMutex;
    std::map<std::string, std::shared_ptr<ExclusiveQueue>> ExclusiveTasks;
};

TaskUtilState& State()
{
    static TaskUtilState state;
    return state;
}

} // namespace

void TaskUtil::SetThreadDispatcherFactory(DispatcherFactory factory)
{
    const std::scoped_lock lock(State().DispatcherMutex);
    State().CachedDispatcherFactory = std::move(factory);
}

std::shared_ptr<ThreadDispatcherBase> TaskUtil::DefaultThreadDispatcher()
{
    const std::scoped_lock lock(State().DispatcherMutex);
    // The factory runs under the mutex, so it must not call back into this function or the setter.
    // A null answer falls through to the choice below.
    if (State().CachedDispatcherFactory)
        if (auto dispatcher = State().CachedDispatcherFactory())
            return dispatcher;
    if (MainLoop::Exists() && MainLoop::IsMainThread())
        return New<NovumThreadDispatcher>();
    return New<ImmediateThreadDispatcher>();
}

Task<> TaskUtil::Delay(TimeSpan delay, CancellationToken cancellationToken,
                       std::shared_ptr<ThreadDispatcherBase> threadDispatcher)
{
    // Chosen on the calling thread, since the delay may complete on another one, where the default
    // could differ.
    if (!threadDispatcher)
        threadDispatcher = DefaultThreadDispatcher();
    const TaskCompletionSource<> answer;
    Runtime::Delay(delay, std::move(cancellationToken)).Callback([answer, threadDispatcher](const Task<>& done) {
        // With the dispatcher disposed, the answer is completed directly, so that the caller is
        // not left waiting.
        if (threadDispatcher->IsDisposed())
            MarshalResults(answer, done);
        else
            threadDispatcher->Invoke([answer, done] { MarshalResults(answer, done); });
    });
    return answer.GetTask();
}

std::shared_ptr<ExclusiveQueue> TaskUtil::ExclusiveQueueFor(const std::string& id)
{
    const std::scoped_lock lock(State().ExclusiveMutex);
    auto& tasks = State().ExclusiveTasks;
    if (const auto found = tasks.find(id); found != tasks.end())
        return found->second;
    // Only a new identifier can be refused; one already in the map was served above, even at the
    // limit.
    if (!Preconditions::False(tasks.size() >= MaxExclusiveTasks, "Too many exclusive tasks are created {0}",
                              tasks.size()))
        return nullptr;
    return tasks.emplace(id, std::make_shared<ExclusiveQueue>()).first->second;
}

void TaskUtil::ForgetExclusiveQueue(const std::string& id, const std::shared_ptr<ExclusiveQueue>& queue)
{
    const std::scoped_lock lock(State().ExclusiveMutex);
    const auto found = State().ExclusiveTasks.find(id);
    // Since `Finish` reported empty, the queue may have received work, or the identifier may name
    // a newer queue after a clean-up; either way the entry stays.
    if (found != State().ExclusiveTasks.end() && found->second == queue && queue->IsEmpty())
        State().ExclusiveTasks.erase(found);
}

void TaskUtil::Cleanup()
{
    NovumTaskUtil::Cleanup();
    {
        const std::scoped_lock lock(State().ExclusiveMutex);
        // Queues with work left live on through the pointers their actions hold; only the lookup
        // by identifier is dropped.
        State().ExclusiveTasks.clear();
    }
    SetThreadDispatcherFactory(nullptr);
}

} // namespace Corvane::Core
