/*
 * Tests the application executor: its first start waits for the next frame, later ones follow
 * directly when an event ends, and disposal releases everything. The disposal test uses events
 * that hold the executor, so executor and events own each other until Dispose breaks the circle.
 * Weak pointers show afterwards that all of them are gone.
 */
#include "Core/Service/Executors/FrameExecutorsTest.h"
#include "Core/Service/Executors/MonoEventExecutor.h"
#include "Runtime/IDisposable.h"

namespace {

TEST_F(FrameExecutorsTest, TheApplicationExecutorStartsInTheNextFrameAndThenChains)
{
    const auto executor = New<MonoEventExecutor>();
    const auto first = Make("first"), second = Make("second");
    executor->Enqueue(first);
    executor->Enqueue(second);
    EXPECT_TRUE(_log.empty());
    Step();
    EXPECT_THAT(_log, ElementsAre("first started"));
    // The frame is only awaited for the first start; the second follows within this call.
    first->Succeed();
    EXPECT_THAT(_log, ElementsAre("first started", "second started"));
}

/// An event that holds the executor that runs it, as the services that a queued event works for do.
class Holding final : public QueueableEvent<>
{
public:
    Holding(std::vector<std::string>& log, std::shared_ptr<IEventExecutor> executor) :
        _log(log), _executor(std::move(executor))
    {}

    void Execute() override { _log.push_back("holding started"); }
    // Written to the log so that a Terminate call during disposal would show up in the comparison
    // below.
    void Terminate() override { _log.push_back("holding terminated"); }

private:
    std::vector<std::string>& _log;
    std::shared_ptr<IEventExecutor> _executor;
};

TEST_F(FrameExecutorsTest, TheApplicationExecutorDisposedLetsGoOfWhatRunsAndWaitsAndRunsNothingLater)
{
    auto executor = New<MonoEventExecutor>();
    // Weak, so that watching the executor does not keep it alive.
    const std::weak_ptr<MonoEventExecutor> left = executor;
    std::weak_ptr<QueueableEvent<>> running, waiting;
    {
        // The strong handles end with this scope; after it the executor alone keeps the two
        // events.
        const auto first = New<Holding>(_log, executor), second = New<Holding>(_log, executor);
        running = first;
        waiting = second;
        executor->Enqueue(first);
        executor->Enqueue(second);
    }
    // Starts the first event only. It never reports an end, so the second is still waiting when
    // the executor is disposed, and both states are covered.
    Step();
    ASSERT_THAT(_log, ElementsAre("holding started"));

    // As the end of the context that registered it disposes it.
    const auto disposable = std::dynamic_pointer_cast<Runtime::IDisposable>(executor).get();
    ASSERT_TRUE(disposable) << "the context's end would not reach the executor";
    disposable->Dispose();
    const auto late = Make("late");
    // An event that arrives after disposal must not start, not even in the next frame.
    executor->Enqueue(late);
    Step();
    // The log is unchanged: the running event was let go without Terminate, and neither the
    // waiting nor the late one was started.
    EXPECT_THAT(_log, ElementsAre("holding started"));
    EXPECT_TRUE(running.expired());
    EXPECT_TRUE(waiting.expired());
    // With the events gone, this is the last strong reference, so the executor must go with it; an
    // event still held somewhere would keep it alive.
    executor.reset();
    EXPECT_TRUE(left.expired());
}

} // namespace
