/*
 * Checks an event that runs a task-returning method and turns the end of the task into a success
 * or failure report. Without a result type, a null, cancelled or faulted task still counts as
 * success; with one, the result listener is called first and the outcome listener after it. Watch
 * writes the outcomes into Heard, whose order the tests compare.
 */
#include "Core/Utils/Events/AsyncMethodCallEvent.h"
#include "Runtime/CancellationSource.h"

#include "Support/LoopTest.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

class AsyncMethodCallEventTest : public LoopTest
{
protected:
    void Watch(QueueableEvent<>& event)
    {
        event.OnSucceeded.AddForEventLifetime([this] { Heard.push_back("succeeded"); });
        event.OnFailed.AddForEventLifetime([this](const ErrorPtr& error) { Heard.push_back(error->ErrorMessage()); });
    }
    std::vector<std::string> Heard;
};

TEST_F(AsyncMethodCallEventTest, WithoutAResultTheQueueGoesOnWhateverTheMethodDid)
{
    TaskCompletionSource<> faulting;
    // The lambda copies faulting, yet both copies drive the same task, so the SetException after
    // the loop ends the third event.
    for (const auto& method : std::vector<std::function<Task<>()>>{
             [] { return Task<>(); }, [] { return Task<>::Canceled(); }, [faulting] { return faulting.GetTask(); }}) {
        const auto event = New<AsyncMethodCallEvent<>>(method);
        Watch(*event);
        event->Execute();
    }
    // The third event is still waiting, and the loop's pointer to it is already gone; it must stay
    // alive to report later.
    EXPECT_THAT(Heard, ElementsAre("succeeded", "succeeded"));
    faulting.SetException(std::make_exception_ptr(std::runtime_error("broken")));
    EXPECT_THAT(Heard, ElementsAre("succeeded", "succeeded", "succeeded"));
}

TEST_F(AsyncMethodCallEventTest, AResultIsHeardBeforeTheOutcomeAndADefaultStandsInForNone)
{
    TaskCompletionSource<bool> pending;
    struct Case
    {
        std::function<Task<bool>()> Method;
        // Empty when the method's task has already ended; otherwise called after Execute, to end a
        // pending task.
        std::function<void()> Finish;
        std::vector<std::string> Heard;
    };
    for (auto& [method, finish, expected] : std::vector<Case>{
             {[] { return Task<bool>(); }, {}, {"false", "Task null"}},
             {[] { return Task<bool>::Canceled(); }, {}, {"false", "Task Canceled"}},
             {[pending] { return pending.GetTask(); },
              [pending] { pending.SetException(std::make_exception_ptr(std::runtime_error("x"))); },
              {"false", "Task Faulted"}},
             {[] { return Task<bool>::FromResult(true); }, {}, {"true", "succeeded"}},
         }) {
        Heard.clear();
        const auto event = New<AsyncMethodCallEvent<bool>>(method);
        event->OnTaskResult.AddForEventLifetime(
            [this](const bool& result) { Heard.push_back(result ? "true" : "false"); });
        Watch(*event);
        event->Execute();
        if (finish)
            finish();
        EXPECT_EQ(Heard, expected);
    }
}

TEST_F(AsyncMethodCallEventTest, TheCallersTokenReachesTheMethod)
{
    Runtime::CancellationSource source;
    bool sawCancelled = false;
    source.Cancel();
    // The source is cancelled before Execute, and the method is still called, with a token that
    // shows the cancellation.
    New<AsyncMethodCallEvent<>>(
        [&](Runtime::CancellationToken token) {
            sawCancelled = token.IsCanceled();
            return Task<>::Completed();
        },
        source.Token())
        ->Execute();
    EXPECT_TRUE(sawCancelled);
}

} // namespace
