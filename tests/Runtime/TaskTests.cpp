/*
 * These tests drive tasks, delays and the main loop by hand: nothing queued for the main thread
 * runs until a test steps, advances or awaits. Completion sources let a test choose the moment a
 * task ends, so it can look at the state just before and just after. Errors that no task carries
 * onward are collected by the fixture and read back with TakeExceptions. The last two tests cover
 * state kept per run and per type, which a restart of the loop discards.
 */
#include "Runtime/CancellationSource.h"
#include "Support/LoopTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

/// The state of the same name in RunScopedTwin.cpp's anonymous namespace.
std::string& TwinStateText();

namespace {

using TaskTest = LoopTest;

TEST_F(TaskTest, TheFirstCompletionWinsAndContinuationsRunInOrder)
{
    const TaskCompletionSource<int> source;
    std::vector<int> seen;
    // Registered first but seen last: this continuation waits for the next Step, while Then and
    // Callback run inside TrySetResult in the order they were added. Hence 1, 2 at once and 3
    // after the step.
    source.GetTask().ContinueOnMainThread([&] { seen.push_back(3); });
    source.GetTask().Then([&](int value) { seen.push_back(value); });
    source.GetTask().Callback([&] { seen.push_back(2); });

    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW(source.SetResult(5), InvalidOperationException);
    EXPECT_THAT(seen, ElementsAre(1, 2));
    Step();
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST_F(TaskTest, ChainsUnwrapTasksAndPassFailuresOn)
{
    // The continuation returns a task itself, and Then flattens it: 1 goes in, a frame passes, and
    // the outer task yields 2 rather than a task of a task.
    const auto later = [](int value) { return NextFrame().Then([value] { return value + 1; }); };
    EXPECT_EQ(Await(Task<int>::FromResult(1).Then(later)), 2);
    EXPECT_TRUE(Task<int>::Canceled().Then(later).IsCanceled());
    EXPECT_TRUE(Holds<IoException>(Task<int>::FromException(IoException()).Then(later).Error()));

    // Forget hands an error to the loop's exception list, but a canceled task leaves nothing
    // there, so exactly one entry is expected.
    Task<>::Completed().Callback([] { throw Exception("lost"); }).Forget();
    Task<>::Canceled().Forget();
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("lost")));
}

TEST_F(TaskTest, AnAwaitComesBackToTheMainThread)
{
    const TaskCompletionSource<> gate;
    // The worker blocks here until the gate opens, so the task is still pending when the coroutine
    // below awaits it.
    const Task<bool> work = RunOnWorker([gate] { return gate.GetTask().Wait() && MainLoop::IsMainThread(); });
    // The task comes in as a parameter because the coroutine frame keeps its own copy of
    // parameters, whereas captures would live only as long as the lambda object.
    const auto run = [](Task<bool> task) -> Task<std::pair<bool, bool>> {
        const bool workerOnMain = co_await task;
        co_return {workerOnMain, MainLoop::IsMainThread()};
    };
    const auto result = run(work);
    gate.SetResult();
    EXPECT_EQ(Await(result), std::pair(false, true));
}

TEST_F(TaskTest, DelaysFollowTheClockAndTheirToken)
{
    const CancellationSource source;
    const Task<> quick = Delay(TimeSpan::FromSeconds(1), source.Token());
    const Task<> slow = Delay(TimeSpan::FromSeconds(3), source.Token());
    const Task<> never = WaitUntil([] { return false; }, source.Token());
    // The cancellation at 2 s falls between the two delays: quick ends by itself at 1 s, slow
    // would need 3 s, and never has no other way to end.
    source.CancelAfter(TimeSpan::FromSeconds(2));

    AdvanceSeconds(0.98);
    EXPECT_FALSE(quick.IsCompleted());
    Step();
    EXPECT_TRUE(quick.IsSucceeded());
    AdvanceSeconds(1.1);
    EXPECT_TRUE(slow.IsCanceled());
    EXPECT_TRUE(never.IsCanceled());
}

TEST_F(TaskTest, JoinsWaitForAllAndPreferErrorsToCancellation)
{
    const TaskCompletionSource<int> last;
    // One error and one cancellation are present from the start, yet the join stays open until the
    // last task ends and then reports the error.
    const Task<> all = WhenAll({Task<>::Canceled(), Task<>::FromException(IoException()), last.GetTask()});
    const auto values = WhenAll(std::vector{last.GetTask(), Task<int>::FromResult(2)});
    // The result is the index of the task that ended first, and a canceled task counts as ended.
    EXPECT_EQ(WhenAny({last.GetTask(), Task<>::Canceled()}).Result(), 1u);
    EXPECT_FALSE(all.IsCompleted());

    last.SetResult(1);
    EXPECT_TRUE(all.IsFaulted());
    // Values follow the order of the arguments, not of completion: the task holding 2 was done
    // first.
    EXPECT_THAT(values.Result(), ElementsAre(1, 2));
}

TEST_F(TaskTest, AFrameSurvivesAFailingCallbackAndLimitsGameTime)
{
    bool updated = false;
    MainLoop::Post([] { throw Exception("posted"); });
    MainLoop::Current().OnUpdate.AddForEventLifetime([&] { updated = true; });
    RunFrame(TimeSpan::FromSeconds(10));

    EXPECT_TRUE(updated);
    EXPECT_EQ(TakeExceptions().size(), 1u);
    // Real time takes the whole ten seconds, while game time moves by no more than the frame
    // limit.
    EXPECT_DOUBLE_EQ(MainLoop::RealTime(), 10);
    EXPECT_DOUBLE_EQ(MainLoop::Time(), MainLoop::MaxFrameTime.TotalSeconds());
}

/// Named like the one in RunScopedTwin.cpp.
struct TwinState
{
    int Value = 0;
};

TEST_F(TaskTest, RunScopedTellsApartStatesOfOneNameInTwoSources)
{
    // Both sources keep their TwinState in an anonymous namespace, so they are two types with one
    // name; a store keyed by the name alone would mix them up.
    RunScoped<TwinState>().Value = 5;
    EXPECT_EQ(TwinStateText(), "twin") << "the other source's state is one of its own";
    EXPECT_EQ(RunScoped<TwinState>().Value, 5);
}

TEST_F(TaskTest, RunScopedStateEndsWithTheRun)
{
    struct Counter
    {
        int Value = 0;
    };
    ++RunScoped<Counter>().Value;
    EXPECT_EQ(RunScoped<Counter>().Value, 1);
    RestartLoop();
    EXPECT_EQ(RunScoped<Counter>().Value, 0);
}

} // namespace
