/*
 * Checks how asynchronous work is queued and repeated: exclusive runs that share an identifier, a
 * lock taken from several threads, retries with growing waits, and routines stepped once a frame.
 * Work that has to stay unfinished hangs on a completion source, so the test itself decides when
 * the next piece may begin. Frames and time move through Step, AdvanceSeconds and Await of the
 * loop fixture. RetryTest also records the waits asked for, so the growth of the delay can be
 * compared exactly.
 */
#include "Packages/CorvaneCore/Tasks/NovumTaskRunnerComponent.h"
#include "Packages/CorvaneCore/Tasks/NovumTaskRunnerProvider.h"
#include "Packages/CorvaneCore/Tasks/NovumTaskUtil.h"
#include "Packages/CorvaneCore/Tasks/RetryHelper.h"
#include "Packages/CorvaneCore/Tasks/TaskLock.h"
#include "Platform/Scene/Node.h"
#include "Runtime/CancellationSource.h"
#include "Runtime/Handle.h"
#include "Support/LoopTest.h"

#include <thread>

using namespace Corvane::Core;
using testing::ElementsAre;

namespace {

using TaskQueueTest = LoopTest;

// Both runs use the identifier "load", so the second creator must not even be called while the
// first task is pending. Completing the first source starts the second within that same call,
// which is why no Step is needed before the next check.
TEST_F(TaskQueueTest, ExclusiveRunsWaitForTheOneBefore)
{
    const TaskCompletionSource<int> first;
    std::vector<int> started;
    const auto one = TaskUtil::RunExclusively(
        [&] {
            started.push_back(1);
            return first.GetTask();
        },
        "load");
    const auto two = TaskUtil::RunExclusively(
        [&] {
            started.push_back(2);
            return Task<int>::FromResult(2);
        },
        "load");
    EXPECT_THAT(started, ElementsAre(1));
    first.TrySetResult(1);
    EXPECT_THAT(started, ElementsAre(1, 2));
    EXPECT_EQ(one.Result(), 1);
    EXPECT_EQ(two.Result(), 2);
}

TEST_F(TaskQueueTest, ExclusiveIdentifiersAreLimited)
{
    // One unfinished task per identifier uses up the limit. A further identifier then gives a
    // faulted task instead of throwing, and the same identifier is accepted once the sources
    // complete, so finished runs give their place back.
    std::vector<TaskCompletionSource<>> busy(TaskUtil::MaxExclusiveTasks);
    for (std::size_t index = 0; index < busy.size(); ++index)
        TaskUtil::RunExclusively([&, index] { return busy[index].GetTask(); }, std::to_string(index));
    const auto refused = TaskUtil::RunExclusively([] { return Task<>::Completed(); }, "one more");
    ASSERT_TRUE(refused.IsFaulted());
    EXPECT_THAT(Describe(refused.Error()), testing::HasSubstr("Too many exclusive tasks are created 256"));
    for (const auto& source : busy)
        source.TrySetResult();
    EXPECT_TRUE(TaskUtil::RunExclusively([] { return Task<>::Completed(); }, "one more").IsSucceeded());
}

// Logging threads and a background loop take one lock at the same time: every write must run once, and one at a
// time.
TEST_F(TaskQueueTest, TaskLockRunsEachCreatorOnceAndAloneAcrossThreads)
{
    TaskLock lock;
    constexpr int Threads = 4;
    constexpr int PerThread = 100;
    std::atomic<int> running = 0;
    std::atomic<int> overlaps = 0;
    std::atomic<int> ran = 0;
    std::vector<Task<>> written;
    std::mutex writtenMutex;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < Threads; ++thread) {
        threads.emplace_back([&] {
            for (int write = 0; write < PerThread; ++write) {
                auto task = lock.Lock([&] {
                    // A count above 1 means that the work of another creator was still under way
                    // when this one began.
                    if (++running > 1)
                        ++overlaps;
                    ++ran;
                    const TaskCompletionSource<> done;
                    // The work goes on after the creator returns, so the lock must wait for the
                    // task and not just for the call. running drops before the task completes,
                    // because completion may let in the next creator, which would otherwise count
                    // an overlap that did not happen.
                    std::thread([&running, done] {
                        --running;
                        done.TrySetResult();
                    }).detach();
                    return done.GetTask();
                });
                // The threads append to one vector, which has no locking of its own.
                const std::scoped_lock guard(writtenMutex);
                written.push_back(task);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Joining the threads ends the calls to Lock, not the work behind them. The counters are final
    // once these tasks are done.
    for (const Task<>& task : written)
        ASSERT_TRUE(task.Wait(TimeSpan::FromSeconds(10)));
    EXPECT_EQ(ran, Threads * PerThread);
    EXPECT_EQ(overlaps, 0);
}

// An attempt succeeds from number SucceedAt on. The threshold is static, so a test that lowers it
// has to put it back; 1000 is beyond what these tests reach, which makes attempts unsuccessful by
// default.
struct Attempt
{
    int Number;
    bool IsSuccessful() const { return Number >= SucceedAt; }
    static inline int SucceedAt = 1000;
};

class RetryTest : public LoopTest
{
protected:
    // Builds a helper whose attempts finish at once and are numbered from 1. Waits begin at 1
    // second, double each time and stop growing at 5. The last argument stands in for the delay:
    // it notes the seconds asked for before it waits, so a wait that is cut short is recorded too.
    std::shared_ptr<RetryHelper<Attempt>> Make(int maxRetries)
    {
        return New<RetryHelper<Attempt>>(
            [this] { return Task<Attempt>::FromResult({++_attempts}); }, maxRetries, TimeSpan::FromSeconds(1), 2.0,
            TimeSpan::FromSeconds(5), nullptr, nullptr,
            [this](TimeSpan delay, CancellationToken token, const std::shared_ptr<ThreadDispatcherBase>&) {
                _waits.push_back(delay.TotalSeconds());
                return Runtime::Delay(delay, token);
            });
    }

    int _attempts = 0;
    std::vector<double> _waits;
};

TEST_F(RetryTest, WaitsGrowUntilTheLastAttempt)
{
    // Three retries make four attempts, with 1, 2 and 4 seconds between them. When the retries run
    // out, the last unsuccessful result is returned instead of an error.
    const auto outcome = Make(3)->RunTask();
    const Attempt last = Await(outcome);
    EXPECT_EQ(last.Number, 4);
    EXPECT_THAT(_waits, ElementsAre(1, 2, 4));
}

TEST_F(RetryTest, TheDelayIsCappedAndASuccessEndsTheRun)
{
    Attempt::SucceedAt = 6;
    // The sixth attempt succeeds after five waits. The fourth would be 8 seconds and is cut to 5,
    // which brings the sum to 17, well within the 60 given to Await.
    const Attempt last = Await(Make(RetryHelper<Attempt>::InfiniteRetries)->RunTask(), TimeSpan::FromSeconds(60));
    Attempt::SucceedAt = 1000;
    EXPECT_EQ(last.Number, 6);
    EXPECT_THAT(_waits, ElementsAre(1, 2, 4, 5, 5));
}

TEST_F(RetryTest, NoRetriesRunsOnce)
{
    EXPECT_EQ(Await(Make(0)->RunTask()).Number, 1);
    EXPECT_TRUE(_waits.empty());
}

TEST_F(RetryTest, ForcingARetrySkipsTheWaitButNotTheGrowth)
{
    const auto helper = Make(2);
    const auto outcome = helper->RunTask();
    Step();
    // The first attempt has failed and its wait of 1 second is already recorded. Forcing ends that
    // wait, so the second attempt runs without the clock being advanced by a second.
    helper->ForceRetryNow();
    Step();
    EXPECT_EQ(_attempts, 2);
    // The skipped wait still counts for the growth: the next one is 2 seconds, not 1 again.
    AdvanceSeconds(2.1);
    EXPECT_EQ(Await(outcome).Number, 3);
    EXPECT_THAT(_waits, ElementsAre(1, 2));
}

TEST_F(RetryTest, ACancelledAttemptEndsTheRun)
{
    int attempts = 0;
    const auto helper = New<RetryHelper<Attempt>>(
        [&] {
            ++attempts;
            // A cancelled attempt is not a failed one: none of the 5 retries is used and the run
            // itself ends as cancelled.
            return Task<Attempt>::Canceled();
        },
        5, TimeSpan::FromSeconds(1), 2.0, TimeSpan::FromSeconds(5));
    const auto outcome = helper->RunTask();
    Step();
    EXPECT_TRUE(outcome.IsCanceled());
    EXPECT_EQ(attempts, 1);
}

TEST_F(TaskQueueTest, EngineRoutinesStepOnceAFrame)
{
    int steps = 0;
    // A routine goes on while it returns true. This one returns true for steps 1 and 2 and false
    // for step 3, so it finishes in the third frame. Starting it runs no step yet.
    const auto finished = NovumTaskUtil::RunNovumCoroutine([&] { return ++steps < 3; });
    const CancellationSource cancel;
    const auto canceled = NovumTaskUtil::RunNovumCoroutine([] { return true; }, cancel.Token());
    const auto failed = NovumTaskUtil::RunNovumCoroutine([]() -> bool { throw IoException("step"); });
    EXPECT_EQ(steps, 0);
    Step();
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(failed.IsFaulted());
    // Cancelling takes effect at once, without waiting for another frame.
    cancel.Cancel();
    EXPECT_TRUE(canceled.IsCanceled());
    Step(2);
    EXPECT_TRUE(finished.Result());
    EXPECT_EQ(steps, 3);
}

TEST_F(TaskQueueTest, RoutinesRunOnOneHiddenRunnerAndCanWaitForATask)
{
    const TaskCompletionSource<> answer;
    const auto waited = NovumTaskUtil::RunNovumCoroutine(NovumTaskUtil::ToNovumCoroutine(answer.GetTask()));
    // Nobody can complete this task, so the limit of 1 second is what ends the routine. That
    // counts as a normal end, with the result true.
    const auto timedOut = NovumTaskUtil::RunNovumCoroutine(
        NovumTaskUtil::ToNovumCoroutine(TaskCompletionSource<>().GetTask(), TimeSpan::FromSeconds(1)));
    auto& runner = NovumTaskRunnerComponent::GetOrCreateInstance();
    EXPECT_EQ(&NovumTaskRunnerProvider::Get(), &runner);
    EXPECT_EQ(runner.GetNode().Name(), "Novum Task Runner");
    EXPECT_FALSE(runner.GetNode().IsRendered());

    Step(3);
    EXPECT_FALSE(waited.IsCompleted());
    AdvanceSeconds(1);
    EXPECT_TRUE(timedOut.Result());
    EXPECT_FALSE(waited.IsCompleted());
    answer.TrySetResult();
    Step();
    EXPECT_TRUE(waited.Result());

    const auto stopped = NovumTaskUtil::RunNovumCoroutine([] { return true; });
    // The clean-up cancels running routines immediately, but the runner itself goes away with the
    // next frame. The handle can therefore still be taken from the reference here and turns null
    // after the Step.
    NovumTaskUtil::Cleanup();
    EXPECT_TRUE(stopped.IsCanceled());
    const Handle<NovumTaskRunnerComponent> first(&runner);
    Step();
    EXPECT_EQ(first.Get(), nullptr) << "the clean-up destroys the runner";
    const auto again = NovumTaskUtil::RunNovumCoroutine([] { return false; });
    Step();
    EXPECT_TRUE(again.Result()) << "on a new runner";
}

} // namespace
