/*
 * Checks queueable events and the ways to run them: as a task, in a chain, in a plain queue and in
 * a priority queue. Many tests use ScriptedEvent objects, which journal their own runs and stops
 * and either report during Execute or wait for the test to report on them. Listeners add to the
 * same journal, so one list shows how runs, stops and reports interleave. A runner stays on its
 * current event until that event reports, which is why the tests hold some events back and finish
 * them by hand.
 */
#include "Core/Utils/Events/ChainEvent.h"
#include "Core/Utils/Events/DeepLinkEvent.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Core/Utils/Events/PriorityEventExecutor.h"
#include "Core/Utils/Events/QueueableActionEvent.h"
#include "Runtime/MainLoop.h"
#include "Runtime/SteppedClock.h"
#include "ScriptedEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

class EventTest : public testing::Test
{
protected:
    // With the default Wait the event reports nothing on Execute and stays pending until the test
    // makes it succeed, fail or complete.
    std::shared_ptr<ScriptedEvent> Make(const std::string& name, OnExecute behaviour = OnExecute::Wait)
    {
        return Runtime::New<ScriptedEvent>(name, _journal, behaviour);
    }

    /// Journals the reports of an event as "name: succeeded" and so on.
    void Listen(const std::shared_ptr<ScriptedEvent>& event, const std::string& name)
    {
        event->OnSucceeded.AddForEventLifetime([this, name] { _journal.push_back(name + ": succeeded"); });
        event->OnFailed.AddForEventLifetime([this, name](const ErrorPtr& error) {
            _journal.push_back(name + ": failed " + Runtime::EnumName(error->Type()));
        });
        event->OnCompleted.AddForEventLifetime([this, name] { _journal.push_back(name + ": completed"); });
        event->OnCompletedWithResult.AddForEventLifetime(
            [this, name](int result) { _journal.push_back(name + ": result " + std::to_string(result)); });
    }

    std::vector<std::string> _journal;
};

TEST(ErrorTest, GivesItsMessageOrTheKeyOfItsKind)
{
    EXPECT_EQ(Error().Type(), ErrorType::Default);
    EXPECT_EQ(Error().ErrorMessage(), "generic_error");
    EXPECT_EQ(Error(ErrorType::RestError).ErrorMessage(), "connection_lost_message");
    EXPECT_EQ(Error(ErrorType::IapFraudError).ErrorMessage(), "iap_fraud_verification_failed_2");
    EXPECT_EQ(Error(ErrorType::IapBlacklistedError).ErrorMessage(), "iap_fraud_verification_blacklisted_2");
    // An empty message that was passed in is kept; the key of the kind stands in when no message
    // was given.
    EXPECT_EQ(Error(ErrorType::IapFraudError, "").ErrorMessage(), "");
    // ToString prints the message as given, not the key, so nothing follows the separator here.
    EXPECT_EQ(Error(ErrorType::RestError).ToString(), "RestError, ");
    EXPECT_EQ(Error(ErrorType::UserBanned, "banned").ToString(), "UserBanned, banned");
    EXPECT_STREQ(Error(ErrorType::UserBanned, "banned").what(), "");
}

TEST_F(EventTest, ReportsInOrderAndOnlyCompletionMarksCompleted)
{
    const auto event = Make("A");
    Listen(event, "A");
    event->SucceedWith(7);
    // SucceedWith calls the OnCompleted listeners, yet IsCompleted stays false: hearing that
    // report does not prove the state.
    EXPECT_FALSE(event->IsCompleted());
    EXPECT_THAT(_journal, ElementsAre("A: succeeded", "A: completed", "A: result 7"));

    _journal.clear();
    event->Fail(ErrorType::RestError);
    event->Complete();
    EXPECT_TRUE(event->IsCompleted());
    std::string message;
    event->OnCompletedWithMessage.AddForEventLifetime([&](const std::string& text) { message = text; });
    event->CompleteWithMessage("done");
    EXPECT_THAT(_journal, ElementsAre("A: failed RestError", "A: completed", "A: completed"));
    EXPECT_EQ(message, "done");
}

TEST_F(EventTest, AListenerRemovedDuringTheReportIsNotCalledInItsLaterSteps)
{
    const auto event = Make("A");
    struct Receiver : Runtime::Object
    {
        void Completed() { ++Calls; }
        int Calls = 0;
    } receiver;
    event->OnCompleted.AddForEventLifetime(&receiver, &Receiver::Completed);
    // Succeed calls OnSucceeded before OnCompleted, so the removal takes effect between two steps
    // of a single report.
    event->OnSucceeded.AddForEventLifetime([&] { event->OnCompleted.Remove(&receiver, &Receiver::Completed); });
    event->Succeed();
    EXPECT_EQ(receiver.Calls, 0);
}

TEST_F(EventTest, AThrowingListenerDoesNotCutTheReportShort)
{
    const auto event = Make("A");
    event->OnSucceeded.AddForEventLifetime([] { throw Runtime::InvalidOperationException("first"); });
    // Added after the throwing listener, so the journal shows that later listeners of the same
    // step still run, as do the later steps.
    Listen(event, "A");
    event->OnCompleted.AddForEventLifetime([] { throw Runtime::InvalidOperationException("second"); });
    try {
        event->SucceedWith(1);
        ADD_FAILURE() << "the listener's exception was swallowed";
    } catch (const Runtime::InvalidOperationException& error) {
        // The exception surfaces once the report is finished; of the two thrown, the first is
        // kept.
        EXPECT_EQ(error.Message(), "first");
    }
    EXPECT_THAT(_journal, ElementsAre("A: succeeded", "A: completed", "A: result 1"));
}

TEST_F(EventTest, ExecuteAsTaskEndsOnEveryKindOfReport)
{
    const auto failing = ExecuteAsTask(Make("F", OnExecute::Fail));
    ASSERT_TRUE(failing.IsCompleted());
    // The task's result is the error of a failed event, and null after success or plain
    // completion.
    EXPECT_EQ(failing.Result()->Type(), ErrorType::LoginFailed);
    EXPECT_EQ(ExecuteAsTask(Make("S", OnExecute::Succeed)).Result(), nullptr);
    // An event that only completes ends the task too, instead of leaving its awaiter waiting for ever.
    EXPECT_EQ(ExecuteAsTask(Make("C", OnExecute::Complete)).Result(), nullptr);
    EXPECT_TRUE(ExecuteAsTask(Make("T", OnExecute::Throw)).IsFaulted());

    const auto later = Make("L");
    std::weak_ptr<ScriptedEvent> watch = later;
    const auto task = ExecuteAsTask(later);
    EXPECT_FALSE(task.IsCompleted());
    later->Succeed();
    EXPECT_TRUE(task.IsSucceeded());
    // The first report settles the task: this later failure does not change its null result.
    later->Fail(ErrorType::RestError);
    EXPECT_EQ(task.Result(), nullptr);
}

TEST_F(EventTest, AnEventRunAsATaskThatNeverReportsIsFreedWhenTheRunOfTheAppEnds)
{
    auto loop = std::make_unique<Runtime::MainLoop>(std::make_shared<Runtime::SteppedClock>());
    std::weak_ptr<ScriptedEvent> watch;
    {
        const auto never = Make("N");
        watch = never;
        EXPECT_FALSE(ExecuteAsTask(never).IsCompleted());
    }
    // Nobody else holds it, and it may still report.
    EXPECT_FALSE(watch.expired());
    // Destroying the loop releases the pending run, which was the last thing holding the event.
    loop.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(EventTest, ActionEventCompletesAfterItsCallback)
{
    int calls = 0;
    const auto event = Runtime::New<QueueableActionEvent>([&] { ++calls; });
    bool completed = false;
    event->OnCompleted.AddForEventLifetime([&] { completed = calls == 1; });
    event->Execute();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(event->IsCompleted());
}

TEST_F(EventTest, DeepLinkKeepsTheQueryOfAnAbsoluteLink)
{
    struct Link final : DeepLinkEvent
    {
        using DeepLinkEvent::DeepLinkEvent;
        void Execute() override {}
    };
    const Link gift("quadrel://gift?id=12&from=a%20b&id=13");
    ASSERT_TRUE(gift.DeepLinkParams());
    // The first of two equal keys wins, so id is 12 and not 13, and the escaped space in from is
    // decoded.
    EXPECT_EQ(*gift.DeepLinkParams(), (QueryParameters{{"from", "a b"}, {"id", "12"}}));
    EXPECT_TRUE(gift.PostCloseTask.IsSucceeded());
    // An absent or empty link, one without a query and one that is not absolute give no
    // parameters, even when the text holds "?a=1".
    for (const std::optional<std::string>& url :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("quadrel://gift"),
          std::optional<std::string>("not a link ?a=1")}) {
        const Link link(url);
        EXPECT_FALSE(link.DeepLinkParams()) << url.value_or("(absent)");
        EXPECT_TRUE(link.PostCloseTask.IsSucceeded());
    }
}

TEST_F(EventTest, ChainRunsChildrenInOrderAndSucceedsOnce)
{
    struct Chain final : ChainEvent
    {
        explicit Chain(std::vector<std::string>& journal) : Journal(journal) {}
        void OnChainCompleted() override { Journal.push_back("chain completed"); }
        std::vector<std::string>& Journal;
    };
    const auto chain = Runtime::New<Chain>(_journal);
    chain->Enqueue(Make("A", OnExecute::Succeed));
    chain->Enqueue(Make("B", OnExecute::Complete));
    chain->OnSucceeded.AddForEventLifetime([this] { _journal.push_back("chain succeeded"); });
    chain->Execute();
    // B completes without succeeding, and the chain still goes on and succeeds. Its own success is
    // reported once, before OnChainCompleted.
    EXPECT_THAT(_journal, ElementsAre("A runs", "B runs", "chain succeeded", "chain completed"));

    _journal.clear();
    Runtime::New<Chain>(_journal)->Execute();
    EXPECT_THAT(_journal, ElementsAre("chain completed"));
}

TEST_F(EventTest, ChainFailsWithTheFirstFailureAndDropsTheRest)
{
    const auto chain = Runtime::New<ChainEvent>();
    const auto b = Make("B");
    const auto c = Make("C");
    chain->Enqueue(Make("A", OnExecute::Succeed));
    chain->Enqueue(b);
    chain->OnFailed.AddForEventLifetime(
        [this](const ErrorPtr& error) { _journal.push_back("chain failed " + error->ToString()); });
    chain->Execute();
    // C joins while B is running. Executing again neither starts B twice nor skips ahead to C, and
    // B's failure then discards C without running or stopping it.
    chain->Enqueue(c);
    chain->Execute();
    EXPECT_TRUE(chain->IsRunning());
    b->Fail(ErrorType::UserBanned);
    EXPECT_FALSE(chain->IsRunning());
    EXPECT_THAT(_journal, ElementsAre("A runs", "B runs", "chain failed UserBanned, "));
}

TEST_F(EventTest, AStoppedChainCompletesOnceWhenItsRunningChildDoes)
{
    const auto chain = Runtime::New<ChainEvent>();
    const auto b = Make("B");
    chain->Enqueue(b);
    chain->Enqueue(Make("C"));
    chain->OnSucceeded.AddForEventLifetime([this] { _journal.push_back("chain succeeded"); });
    chain->OnCompleted.AddForEventLifetime([this] { _journal.push_back("chain completed"); });
    chain->Execute();
    // Terminate is passed to the waiting C but not to the running B, which may still report.
    // IsRunning turns false at once, while the completion report waits for B.
    chain->Terminate();
    EXPECT_FALSE(chain->IsRunning());
    b->Succeed();
    chain->Execute();
    // No success is reported although B succeeded, and the second Execute adds no second
    // completion.
    EXPECT_THAT(_journal, ElementsAre("B runs", "C terminated", "chain completed"));

    // Stopped before it ran anything, a chain completes when it is executed.
    _journal.clear();
    const auto idle = Runtime::New<ChainEvent>();
    idle->Enqueue(Make("D"));
    idle->Cancel();
    idle->OnCompleted.AddForEventLifetime([this] { _journal.push_back("idle completed"); });
    idle->Execute();
    EXPECT_THAT(_journal, ElementsAre("D cancelled", "idle completed"));
}

TEST_F(EventTest, ExecutorStartsOnlyWhenSeededAndThenDrains)
{
    EventExecutor executor;
    const auto a = Make("A");
    executor.Enqueue(a);
    executor.Enqueue(Make("B", OnExecute::Fail));
    executor.Enqueue(Make("C", OnExecute::Succeed));
    EXPECT_TRUE(_journal.empty());
    // Enqueue alone starts nothing. The first Seed runs A; the second finds A still running and
    // does nothing.
    executor.Seed();
    executor.Seed();
    EXPECT_THAT(_journal, ElementsAre("A runs"));
    a->CompleteWithMessage("done");
    // A failure frees the executor like a success.
    EXPECT_THAT(_journal, ElementsAre("A runs", "B runs", "C runs"));
    EXPECT_TRUE(executor.IsIdle());
    executor.Seed();
    EXPECT_EQ(_journal.size(), 3U);
}

TEST_F(EventTest, ExecutorClearTerminatesTheRunningEvent)
{
    EventExecutor executor;
    const auto stubborn = Make("A");
    executor.Enqueue(stubborn);
    executor.Enqueue(Make("B"));
    executor.Seed();
    // Clear drops B without telling it and asks A to stop, but A holds the executor until it
    // reports. C therefore waits, even after a new Seed.
    executor.Clear();
    executor.Enqueue(Make("C", OnExecute::Succeed));
    executor.Seed();
    EXPECT_THAT(_journal, ElementsAre("A runs", "A terminated"));
    stubborn->Complete();
    EXPECT_THAT(_journal, ElementsAre("A runs", "A terminated", "C runs"));

    const auto obliging = Make("D");
    // An event that completes inside Terminate frees the executor before Clear returns.
    obliging->CompletesWhenStopped = true;
    executor.Enqueue(obliging);
    executor.Seed();
    executor.Clear();
    EXPECT_TRUE(executor.IsIdle());
}

TEST_F(EventTest, AnEventThatThrowsInExecuteFreesTheExecutor)
{
    EventExecutor executor;
    executor.Enqueue(Make("A", OnExecute::Throw));
    executor.Enqueue(Make("B", OnExecute::Succeed));
    // A's exception reaches the caller of Seed, and B does not start by itself; the queue resumes
    // with the next Seed.
    EXPECT_THROW(executor.Seed(), Runtime::InvalidOperationException);
    EXPECT_TRUE(executor.IsIdle());
    executor.Seed();
    EXPECT_THAT(_journal, ElementsAre("A runs", "B runs"));

    PriorityEventExecutor priority;
    // This call already runs the event, so the exception comes out of Enqueue itself.
    EXPECT_THROW(priority.Enqueue(Make("C", OnExecute::Throw), 0, true), Runtime::InvalidOperationException);
    EXPECT_FALSE(priority.IsExecuting());
}

TEST_F(EventTest, PriorityExecutorRunsTheLowestPriorityFirst)
{
    PriorityEventExecutor executor;
    int commands = 0;
    executor.OnCommandCompleted.AddForEventLifetime([&] { ++commands; });
    executor.OnQueueEmpty.AddForEventLifetime([&] { _journal.push_back("empty after " + std::to_string(commands)); });
    const auto blocker = Make("blocker");
    // The blocker starts at once and holds the executor, so the events after it queue up and are
    // sorted by priority rather than run on arrival.
    executor.Enqueue(blocker, -1, true);
    executor.Enqueue(Make("5a", OnExecute::Succeed), 5, true);
    executor.Enqueue(Make("1", OnExecute::Succeed), 1, true);
    executor.Enqueue(Make("5b", OnExecute::Complete), 5, false);
    executor.Enqueue(Make("0", OnExecute::Fail), 0, true);
    // Single precision cannot tell these apart, so they keep their arrival order.
    executor.Enqueue(Make("big-a", OnExecute::Succeed), 2147483647, true);
    // Floats just below 2147483648 are 128 apart, so 2147483647 and 2147483600 both round to
    // 2147483648.
    executor.Enqueue(Make("big-b", OnExecute::Succeed), 2147483600, true);
    const auto early = Make("early");
    executor.Enqueue(early, 3, true);
    // Completed while still queued, early is passed over: it never runs and is not counted.
    early->Complete();
    EXPECT_FALSE(executor.IsQueueEmpty());
    blocker->Succeed();
    // Seven commands are counted: blocker, 0, 1, 5a, 5b, big-a and big-b. The failure of 0 counts
    // too, and 5a runs before 5b because it arrived first.
    EXPECT_THAT(_journal, ElementsAre("blocker runs", "0 runs", "1 runs", "5a runs", "5b runs", "big-a runs",
                                      "big-b runs", "empty after 7"));
    EXPECT_TRUE(executor.IsQueueEmpty());

    _journal.clear();
    executor.ClearQueue();
    // Clearing a queue that is already empty and idle does not report it as empty again.
    EXPECT_TRUE(_journal.empty());
    const auto running = Make("running");
    running->CompletesWhenStopped = true;
    executor.Enqueue(running, 0, true);
    executor.Enqueue(Make("dropped"), 1, false);
    executor.ClearQueue();
    // The terminated event counts as the eighth command; "dropped" leaves no trace, and the empty
    // report comes once.
    EXPECT_THAT(_journal, ElementsAre("running runs", "running terminated", "empty after 8"));
    EXPECT_TRUE(executor.IsQueueEmpty());
}

} // namespace
