/*
 * Checks the helpers that chain callbacks, time limits and joins onto tasks. Most tests hold a
 * TaskCompletionSource as the producer, attach a helper to its task, then complete it or move the
 * simulated time on and look at the returned task. Delays complete through the fixture's
 * dispatcher, so a limit runs out only when the test advances the loop.
 */
#include "Packages/CorvaneCore/Tasks/VTaskExtensions.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Runtime/CancellationSource.h"
#include "Support/LoopTest.h"

using namespace Corvane::Core;
using testing::HasSubstr;

namespace {

class TaskExtensionsTest : public LoopTest
{
protected:
    std::shared_ptr<NovumThreadDispatcher> _dispatcher = New<NovumThreadDispatcher>();
};

TEST_F(TaskExtensionsTest, ForwardingSkipsTheCallbackAndPassesTheFirstError)
{
    int calls = 0;
    const auto count = [&] { ++calls; };
    const TaskCompletionSource<int> failing;
    // Two errors go in, but the returned task carries the first alone.
    failing.TrySetException(
        std::vector{std::make_exception_ptr(IoException("first")), std::make_exception_ptr(IoException("second"))});
    const auto failed = CallbackOrForwardErrors(failing.GetTask(), count);
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_EQ(failed.Errors().size(), 1U);
    EXPECT_THAT(Describe(failed.Error()), HasSubstr("first"));
    EXPECT_TRUE(CallbackOrForwardErrors(Task<int>::Canceled(), count).IsCanceled());
    EXPECT_EQ(calls, 0);

    // The callback receives the finished task, not its value, and what it returns becomes the new
    // result: 4 * 2 = 8.
    const auto doubled =
        CallbackOrForwardErrors(Task<int>::FromResult(4), [](const Task<int>& done) { return done.Result() * 2; });
    EXPECT_EQ(doubled.Result(), 8);
    // The logging helper hands the outcome through unchanged and accepts a null logger.
    EXPECT_TRUE(LogIfAnyErrors(Task<int>::Canceled(), nullptr).IsCanceled());
    EXPECT_TRUE(LogIfAnyErrors(Task<int>::FromResult(1), nullptr, "ignored").IsSucceeded());
}

TEST_F(TaskExtensionsTest, ATargetTheCallbackCompletesKeepsItsValue)
{
    const TaskCompletionSource<bool> target;
    // The callback completes the target itself with false, and the helper must not overwrite that
    // or fail because the target is already complete.
    const auto answer = CallbackOrForwardErrors(Task<>::Completed(), target, [&] { target.TrySetResult(false); });
    EXPECT_FALSE(answer.Result());

    const TaskCompletionSource<bool> open;
    // Here nothing completes the target, so the cancellation of the source task is passed on to
    // it.
    EXPECT_TRUE(CallbackOrForwardErrors(Task<>::Canceled(), open, [] {}).IsCanceled());
}

// The smallest result type with an IsSuccessful method. It has no constructor, so {false} and
// {true} can fill it.
struct Outcome
{
    bool Successful;
    bool IsSuccessful() const { return Successful; }
};

TEST_F(TaskExtensionsTest, AnUnsuccessfulResultSkipsTheCallback)
{
    int calls = 0;
    const auto call = [&] { return ++calls; };
    // A skipped callback leaves the default value of its return type, 0 for int. The callback
    // itself would have given 1.
    EXPECT_EQ(CallbackOrLogIfUnsuccessful(Task<Outcome>::FromResult({false}), nullptr, "", call).Result(), 0);
    EXPECT_EQ(CallbackOrLogIfUnsuccessful(Task<Outcome>::FromResult({true}), nullptr, "", call).Result(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskExtensionsTest, CallbackWithTimeoutReportsWhoseTurnCameFirst)
{
    std::vector<bool> timedOut;
    // The flag is true when the wait ended before the task did, by the time limit or by the
    // cancellation token.
    const auto record = [&](const Task<int>&, bool late) { timedOut.push_back(late); };

    const TaskCompletionSource<int> never;
    // Zero means no limit here: ten seconds pass without a call, and the value still comes through
    // afterwards.
    const auto zero = CallbackWithTimeout(never.GetTask(), record, TimeSpan::Zero(), _dispatcher);
    AdvanceSeconds(10);
    EXPECT_TRUE(timedOut.empty());
    never.TrySetResult(3);
    EXPECT_EQ(zero.Result(), 3);

    const TaskCompletionSource<int> slow;
    const auto late = CallbackWithTimeout(slow.GetTask(), record, TimeSpan::FromSeconds(1), _dispatcher);
    AdvanceSeconds(1.1);
    // After the limit the callback runs with true and the returned task is canceled, although the
    // task waited for is still pending.
    EXPECT_TRUE(late.IsCanceled());

    const TaskCompletionSource<int> forced;
    const CancellationSource force;
    const auto early =
        CallbackWithTimeout(forced.GetTask(), record, TimeSpan::FromSeconds(10), _dispatcher, force.Token());
    // Canceling the token ends the wait at once, just as if the ten seconds had run out.
    force.Cancel();
    EXPECT_TRUE(early.IsCanceled());

    const TaskCompletionSource<int> quick;
    const auto inTime = CallbackWithTimeout(quick.GetTask(), record, TimeSpan::FromSeconds(1), _dispatcher);
    quick.TrySetResult(7);
    EXPECT_EQ(inTime.Result(), 7);
    // Goes past the limit of the task that finished in time, to show that the callback is not
    // called a second time.
    AdvanceSeconds(2);
    // In order: the wait without limit, the one that ran late, the forced one and the quick one.
    EXPECT_EQ(timedOut, (std::vector<bool>{false, true, true, false}));

    const auto throwing = CallbackWithTimeout(
        Task<int>::FromResult(1), [](const Task<int>&, bool) { throw IoException("action"); }, TimeSpan::FromSeconds(1),
        _dispatcher);
    // An exception from the callback ends up in the returned task and is not thrown at the caller.
    EXPECT_TRUE(throwing.IsFaulted());
}

// A wait that is still pending when the app ends, as a web queue waiting to be online: neither the waited-for task
// nor the dispatcher that its delay completes on may be kept alive by the wait itself.
TEST_F(TaskExtensionsTest, AWaitPendingWhenTheLoopEndsKeepsNothingAlive)
{
    auto sentinel = std::make_shared<int>(0);
    // The sentinel is moved into the callback below, which becomes its sole owner, so this pointer
    // expires exactly when the callback is destroyed.
    const std::weak_ptr<int> action = sentinel;
    std::weak_ptr<NovumThreadDispatcher> dispatcher = _dispatcher;
    // An optional, so that the test can destroy the producer at a moment of its choosing.
    std::optional<TaskCompletionSource<>> producer(std::in_place);
    CallbackWithTimeout(
        producer->GetTask(), [sentinel = std::move(sentinel)](const Task<>&, bool) {}, TimeSpan::FromSeconds(30),
        _dispatcher)
        .Forget();
    Timeout(producer->GetTask(), TimeSpan::FromSeconds(30), _dispatcher).Forget();
    // Gives up the fixture's own reference; otherwise the dispatcher could not expire, whatever
    // the waits hold.
    _dispatcher.reset();
    AdvanceSeconds(1);
    // One of thirty seconds has passed, so both waits are still pending when the loop ends.
    RestartLoop();
    EXPECT_TRUE(dispatcher.expired());
    EXPECT_FALSE(action.expired()) << "the producer still owns the task and so its continuations";
    // With the producer goes the task, and with the task the continuation that holds the callback.
    producer.reset();
    EXPECT_TRUE(action.expired());
}

TEST_F(TaskExtensionsTest, WithTimeoutGivesTheValueOrNoneAndCancelsTheProducer)
{
    const TaskCompletionSource<int> pending;
    const auto negative = WithTimeout(pending.GetTask(), TimeSpan::FromSeconds(-1));
    ASSERT_TRUE(negative.IsFaulted());
    // A negative limit is an error of the caller, reported through the returned task.
    EXPECT_THAT(Describe(negative.Error()), HasSubstr("wrong timeout: -00:00:01"));

    const CancellationSource producer;
    // Zero means no waiting at all here, unlike in CallbackWithTimeout: a pending task gives an
    // empty result immediately and its producer is canceled.
    const auto zero = WithTimeout(pending.GetTask(), TimeSpan::Zero(), producer);
    EXPECT_TRUE(zero.Result().IsEmpty());
    EXPECT_TRUE(producer.IsCanceled());
    // A task that is already complete gives its value even with a zero limit.
    EXPECT_EQ(WithTimeoutStruct(Task<int>::FromResult(5), TimeSpan::Zero()).Result(), 5);

    const TaskCompletionSource<int> slow;
    const CancellationSource slowProducer;
    const auto late = WithTimeout(slow.GetTask(), TimeSpan::FromSeconds(1), slowProducer, _dispatcher);
    AdvanceSeconds(1.1);
    // Running late is not an error: the task succeeds with an empty result, and the producer is
    // told to stop.
    EXPECT_TRUE(late.Result().IsEmpty());
    EXPECT_TRUE(slowProducer.IsCanceled());

    const TaskCompletionSource<int> quick;
    // Without a cancellation source there is no producer to stop, so the limit just bounds the
    // wait.
    const auto inTime = WithTimeout(quick.GetTask(), TimeSpan::FromSeconds(1), std::nullopt, _dispatcher);
    quick.TrySetResult(9);
    EXPECT_EQ(Await(inTime).Value(), 9);
}

TEST_F(TaskExtensionsTest, DelaysCompleteThroughTheDispatcher)
{
    const auto delay = TaskUtil::Delay(TimeSpan::FromSeconds(1), {}, _dispatcher);
    AdvanceSeconds(0.9);
    EXPECT_FALSE(delay.IsCompleted());
    // 0.9 + 0.2 = 1.1 seconds, just past the limit of one.
    AdvanceSeconds(0.2);
    EXPECT_TRUE(delay.IsSucceeded());

    const CancellationSource cancel;
    const auto canceled = TaskUtil::Delay(TimeSpan::FromSeconds(1), cancel.Token(), _dispatcher);
    cancel.Cancel();
    // One step of the loop is given for the cancellation to arrive; the delay need not run out
    // first.
    Step();
    EXPECT_TRUE(canceled.IsCanceled());

    // The source is a temporary that is gone after this line, so its task can never complete.
    const auto timedOut = Timeout(TaskCompletionSource<int>().GetTask(), TimeSpan::FromSeconds(1), _dispatcher);
    const auto done = Timeout(Task<int>::FromResult(2), TimeSpan::FromSeconds(1), _dispatcher);
    AdvanceSeconds(1.1);
    EXPECT_TRUE(timedOut.IsCanceled());
    // The result of Timeout is the finished task itself, hence the two Result calls.
    // SynchronousUnwrap removes one of the two layers.
    EXPECT_EQ(done.Result().Result(), 2);
    EXPECT_EQ(SynchronousUnwrap(done).Result(), 2);
}

TEST_F(TaskExtensionsTest, Joins)
{
    // An empty list could never have a first task, so it gives a faulted task instead of one that
    // stays pending.
    EXPECT_THAT(Describe(TaskUtil::WhenAny(std::vector<Task<int>>()).Error()),
                HasSubstr("The tasks argument contains no tasks."));
    const TaskCompletionSource<int> second;
    const auto any = TaskUtil::WhenAny(std::vector{TaskCompletionSource<int>().GetTask(), second.GetTask()});
    second.TrySetResult(2);
    // The result is the task that finished first, not its value.
    EXPECT_EQ(any.Result(), second.GetTask());

    // With nothing to wait for, the join is complete at once.
    EXPECT_TRUE(TaskUtil::WhenAll(std::vector<Task<>>()).IsSucceeded());
    const auto mixed = TaskUtil::WhenAll(std::vector{Task<>::FromException(IoException("x")), Task<>::Canceled()});
    // An error outweighs a cancellation when both occur.
    EXPECT_TRUE(mixed.IsFaulted());
}

} // namespace
