/*
 * Starts coroutines on a component and checks, through a shared log, when each stretch of their
 * bodies runs and when their locals are destroyed. A test starts a Walker routine, moves the loop
 * on by frames or seconds, and compares the log, where order matters as much as content. The
 * fixture supplies the node that the component sits on, so that tests can deactivate or destroy it
 * under a waiting routine. The returned handle tells whether a routine finished or was canceled.
 */
#include "Platform/Scene/SceneTest.h"

using namespace Platform;
using testing::ElementsAre;

namespace {

/// Counts its destruction, to show that a routine's locals go when it dies.
struct Witness
{
    Log& Into;
    ~Witness() { Into.push_back("locals gone"); }
};

class Walker : public Component
{
public:
    explicit Walker(Log& log) : _log(log) {}

    Routine Steps()
    {
        // Being the first local, it is destroyed after the last statement has run, so its entry
        // closes the log of a routine that completes and also marks the moment one is cut short.
        Witness witness{_log};
        _log.push_back("first");
        co_await Wait::Frame();
        _log.push_back("frame " + std::to_string(MainLoop::FrameCount()));
        co_await Wait::Seconds(1);
        _log.push_back("second");
        co_await Wait::EndOfFrame();
        _log.push_back("end of frame");
    }

    Routine Awaits(Task<int> task)
    {
        Witness witness{_log};
        const int value = co_await task;
        _log.push_back("got " + std::to_string(value));
    }

    // The reference is kept across the wait, so the caller's flag has to outlive the routine.
    Routine Until(const bool& flag)
    {
        co_await Wait::Until([&flag] { return flag; });
        _log.push_back("until");
    }

    Routine Deactivates()
    {
        Witness witness{_log};
        GetNode().SetActive(false);
        _log.push_back("runs on to its wait");
        co_await Wait::Frame();
        _log.push_back("never");
    }

private:
    Log& _log;
};

class RoutineTest : public SceneTest
{
protected:
    std::shared_ptr<Node> _node = Node::Create("node");
    // Initialised from _node, so it must stay declared after it.
    Walker& _walker = _node->Add<Walker>(_log);
};

TEST_F(RoutineTest, ARoutineRunsAtOnceToItsFirstWaitAndThenWithTheFrames)
{
    const std::int64_t start = MainLoop::FrameCount();
    const RoutineHandle routine = _walker.StartRoutine(_walker.Steps());
    EXPECT_THAT(_log, ElementsAre("first"));
    Step();
    EXPECT_THAT(_log, ElementsAre("first", "frame " + std::to_string(start + 1)));
    AdvanceSeconds(0.9);
    // 0.9 s leaves the one-second wait pending; the next 0.2 s brings the total to 1.1 s and ends
    // it.
    EXPECT_EQ(_log.size(), 2u);
    AdvanceSeconds(0.2);
    EXPECT_THAT(_log,
                ElementsAre("first", "frame " + std::to_string(start + 1), "second", "end of frame", "locals gone"));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(routine.Completion().IsSucceeded());
}

TEST_F(RoutineTest, ARoutineDiesWithTheDeactivationOfItsNode)
{
    const RoutineHandle routine = _walker.StartRoutine(_walker.Steps());
    _node->SetActive(false);
    // No frame has run since the deactivation: the locals are destroyed inside SetActive itself.
    EXPECT_THAT(_log, ElementsAre("first", "locals gone"));
    EXPECT_TRUE(routine.Completion().IsCanceled());
    // Activating the node again does not revive the routine, so three more frames add nothing to
    // the log.
    _node->SetActive(true);
    Step(3);
    EXPECT_EQ(_log.size(), 2u);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnNodeEndsAtItsNextWait)
{
    _walker.StartRoutine(_walker.Deactivates());
    EXPECT_THAT(_log, ElementsAre("runs on to its wait", "locals gone"));
    // With the node inactive, starting another routine yields a handle that tests false.
    EXPECT_FALSE(_walker.StartRoutine(_walker.Steps()));
}

TEST_F(RoutineTest, AStoppedRoutineRunsNoFurther)
{
    const RoutineHandle first = _walker.StartRoutine(_walker.Steps());
    const RoutineHandle second = _walker.StartRoutine(_walker.Steps());
    _walker.StopRoutine(first);
    Step();
    // Both routines write "first" at once, the stop then destroys the first one's locals, and only
    // the second reaches the frame.
    EXPECT_THAT(_log, ElementsAre("first", "first", "locals gone", "frame " + std::to_string(MainLoop::FrameCount())));
    EXPECT_TRUE(second.IsRunning());
    _walker.StopAllRoutines();
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(RoutineTest, ARoutineWaitsForATaskAndForACondition)
{
    const TaskCompletionSource<int> source;
    bool flag = false;
    _walker.StartRoutine(_walker.Awaits(source.GetTask()));
    _walker.StartRoutine(_walker.Until(flag));
    Step();
    source.SetResult(7);
    flag = true;
    // No step lies between SetResult and this check: the awaiting routine resumes within
    // SetResult, while the condition is not looked at until the next frame.
    EXPECT_THAT(_log, ElementsAre("got 7", "locals gone"));
    Step();
    EXPECT_THAT(_log, ElementsAre("got 7", "locals gone", "until"));
}

TEST_F(RoutineTest, ATaskThatCompletesAfterItsNodeIsDestroyedFindsNothingToResume)
{
    const TaskCompletionSource<int> source;
    const Task<int> task = source.GetTask();
    _walker.StartRoutine(_walker.Awaits(task));
    _node->Destroy();
    Step();
    EXPECT_THAT(_log, ElementsAre("locals gone"));
    _node.reset();
    // The result arrives from another thread, after the test has dropped its own reference to the
    // node; the step that follows gives a late resumption its chance to show.
    RunOnWorker([source] { source.SetResult(1); }).Wait();
    Step();
    EXPECT_THAT(_log, ElementsAre("locals gone"));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsReported)
{
    struct Thrower : Component
    {
        Routine Run()
        {
            co_await Wait::Frame();
            throw InvalidOperationException("broken step");
        }
    };
    auto& thrower = _node->Add<Thrower>();
    const RoutineHandle routine = thrower.StartRoutine(thrower.Run());
    Step();
    EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("broken step")));
    // A routine ended by an exception counts as canceled, and the exception itself is collected by
    // the loop's test fixture.
    EXPECT_TRUE(routine.Completion().IsCanceled());
}

} // namespace
