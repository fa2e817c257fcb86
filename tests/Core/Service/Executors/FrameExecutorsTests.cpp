/*
 * Tests the order in which two executors start their events and when a composite of several events
 * completes. Starts are written to a shared log and the test ends each event by hand, so every
 * check compares the log or a counter after a known step. The application executor waits for a
 * frame before its first start, while the game executor starts at once when idle.
 */
#include "Core/Service/Executors/AsyncCompositeEvent.h"
#include "Core/Service/Executors/GameEventExecutor.h"
#include "Core/Service/Executors/MonoEventExecutor.h"
#include "Support/LoopTest.h"

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

/// An event that ends when the test says so.
class Manual final : public QueueableEvent<>
{
public:
    // Only a reference to the log is kept; the fixture that owns it has to outlive the event.
    Manual(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}

    void Execute() override { _log.push_back(_name + " started"); }
    void Succeed() { OnEventSucceeded(); }
    void Fail() { OnEventFailed(std::make_shared<Error>()); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

class FrameExecutorsTest : public LoopTest
{
protected:
    std::shared_ptr<Manual> Make(std::string name) { return New<Manual>(_log, std::move(name)); }

    std::vector<std::string> _log;
};

TEST_F(FrameExecutorsTest, TheApplicationExecutorStartsInTheNextFrameAndThenChains)
{
    const auto executor = New<MonoEventExecutor>();
    const auto first = Make("first"), second = Make("second");
    executor->Enqueue(first);
    executor->Enqueue(second);
    // Enqueue only stores the events; nothing may start before the loop has made a step.
    EXPECT_TRUE(_log.empty());
    Step();
    EXPECT_THAT(_log, ElementsAre("first started"));
    // The next event starts inside the ending of the previous one, so no second Step is needed.
    first->Succeed();
    EXPECT_THAT(_log, ElementsAre("first started", "second started"));
}

TEST_F(FrameExecutorsTest, AGameExecutorStartsInsideEnqueueWhenIdle)
{
    const auto executor = New<GameEventExecutor>();
    const auto first = Make("first"), second = Make("second");
    executor->Enqueue(first);
    executor->Enqueue(second);
    EXPECT_THAT(_log, ElementsAre("first started"));
    // A failure frees the executor just as a success does, so one failed event does not block
    // those behind it.
    first->Fail();
    EXPECT_THAT(_log, ElementsAre("first started", "second started"));
}

TEST_F(FrameExecutorsTest, ACompositeCompletesOnceWhenItsLastChildDoesWhateverTheOrder)
{
    const auto a = Make("a"), b = Make("b"), c = Make("c");
    int completed = 0;
    {
        // The composite's only handle ends with this scope, which leaves its running children to
        // keep it alive.
        const auto composite = New<AsyncCompositeEvent>();
        for (const auto& child : {a, b, c})
            composite->Add(child);
        composite->OnCompleted.Add([&] { ++completed; });
        composite->Execute();
    }
    // Nobody holds the composite any more while its children run.
    EXPECT_THAT(_log, ElementsAre("a started", "b started", "c started"));
    c->Succeed();
    // Failure also counts as an ending, so after c and a two of three children are done and the
    // counter is still 0.
    a->Fail();
    EXPECT_EQ(completed, 0);
    b->Succeed();
    EXPECT_EQ(completed, 1);
    // An ending reported a second time by the same child must not be counted.
    b->Succeed();
    EXPECT_EQ(completed, 1);
}

TEST_F(FrameExecutorsTest, ACompositeWithoutChildrenCompletesAtOnce)
{
    const auto executor = New<GameEventExecutor>();
    const auto composite = New<AsyncCompositeEvent>();
    // An empty composite is finished before Enqueue returns; otherwise "after" would wait behind
    // it and the log would stay empty.
    executor->Enqueue(composite);
    executor->Enqueue(Make("after"));
    EXPECT_TRUE(composite->IsCompleted());
    EXPECT_THAT(_log, ElementsAre("after started"));
}

} // namespace
