#include "Runtime/Async.h"

#include <algorithm>

namespace Runtime {

Task<> Delay(TimeSpan delay, CancellationToken token)
{
    if (token.IsCanceled())
        return Task<>::Canceled();
    const TaskCompletionSource<> source;
    // Only the loop's timer owns the source. The token's listener looks it up weakly: the token's owner is often
    // reachable from the delay's continuations, and a loop that ends before the delay would otherwise leave the
    // source, the token and whatever the continuations hold keeping each other alive.
    const auto pending = std::make_shared<const TaskCompletionSource<>>(source);
    const TimerId timer = MainLoop::Schedule(delay, [pending] { pending->TrySetResult(); });
    const SubscriptionId registration = token.Register([weak = std::weak_ptr(pending), timer] {
        const auto owned = weak.lock();
        if (!owned)
            return;
        MainLoop::Unschedule(timer);
        MainLoop::Invoke([owned] { owned->TrySetCanceled(); });
    });
    if (registration != SubscriptionId::None) {
        // Through the loop and not the task, which the token's listener already holds: that would be a cycle.
        const TimerId tidy = MainLoop::Schedule(delay, [token, registration] { token.Unregister(registration); });
        source.GetTask().Callback([tidy](const Task<>& done) {
            if (done.IsCanceled())
                MainLoop::Unschedule(tidy);
        });
    }
    return source.GetTask();
}

Task<> NextFrame(CancellationToken token)
{
    return Task<>::Completed().ContinueOnMainThread([] {}, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    token.ThrowIfCanceled();
    while (!condition())
        co_await NextFrame(token);
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    // Holds outcomes, not tasks, so that a task that never completes is not kept alive by its own continuation.
    struct Join
    {
        TaskCompletionSource<> Source;
        std::vector<Task<>> Done;
        std::atomic<std::size_t> Left;

        void Finish() const
        {
            std::vector<std::exception_ptr> errors;
            for (const Task<>& task : Done)
                std::ranges::copy(task.Errors(), std::back_inserter(errors));
            if (!errors.empty())
                Source.TrySetException(std::move(errors));
            else if (std::ranges::any_of(Done, &Task<>::IsCanceled))
                Source.TrySetCanceled();
            else
                Source.TrySetResult();
        }
    };

    if (tasks.empty())
        return Task<>::Completed();
    const auto join = std::make_shared<Join>();
    join->Done.resize(tasks.size());
    join->Left = tasks.size();
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        tasks[index].Callback([join, index](const Task<>& done) {
            join->Done[index] = done;
            if (--join->Left == 0)
                join->Finish();
        });
    }
    return join->Source.GetTask();
}

Task<std::size_t> WhenAny(const std::vector<Task<>>& tasks)
{
    if (tasks.empty())
        throw ArgumentException("There are no tasks to wait for");
    const TaskCompletionSource<std::size_t> source;
    for (std::size_t index = 0; index < tasks.size(); ++index)
        tasks[index].Callback([source, index] { source.TrySetResult(index); });
    return source.GetTask();
}

} // namespace Runtime
