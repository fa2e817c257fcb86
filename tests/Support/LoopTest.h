#pragma once

#include "Runtime/Async.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"
#include "Runtime/SteppedClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Runtime;

/// A main loop on a stepped clock. An exception that reaches the console fails the test, unless the test takes it.
class LoopTest : public testing::Test
{
public:
    static constexpr TimeSpan FrameTime = TimeSpan::FromMilliseconds(20);

protected:
    LoopTest();
    ~LoopTest() override;

    /// Runs frames, each `FrameTime` after the last.
    void Step(int frames = 1);
    /// Runs frames until `span` has passed. A long span is crossed in larger steps.
    void Advance(TimeSpan span);
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
    /// Lets `span` pass as the desktop host does: a frame only when one is due, at most one every `FrameTime`, and
    /// one after a sleep told so. Returns the frames that ran.
    int RunAsHost(TimeSpan span);
    /// Runs frames until `condition` holds; false if it does not within `limit` of stepped time.
    bool RunUntil(const std::function<bool()>& condition, TimeSpan limit = TimeSpan::FromSeconds(30));

    /// Runs frames until the task has completed, and gives its result or throws its exception.
    template <class T> T Await(const Task<T>& task, TimeSpan limit = TimeSpan::FromSeconds(30))
    {
        RunUntil([&] { return task.IsCompleted(); }, limit);
        return task.Result();
    }

    /// The exceptions reported so far, which then no longer fail the test.
    std::vector<std::string> TakeExceptions();

    /// Ends this run of the app and begins another on the same clock.
    void RestartLoop();

    /// One frame, `elapsed` after the last. A fixture with more to pump than the loop adds it here.
    virtual void RunFrame(TimeSpan elapsed);

    std::shared_ptr<SteppedClock> _clock = std::make_shared<SteppedClock>();

private:
    std::mutex _exceptionsMutex;
    std::vector<std::string> _exceptions;
    /// Before the loop, so that it still hears what the loop reports as it ends.
    Subscription _consoleSubscription;
    std::unique_ptr<MainLoop> _loop;
    TimeSpan _lastHostFrame;
    bool _hostSlept = false;
};

namespace Runtime {
void PrintTo(TimeSpan span, std::ostream* out);
void PrintTo(DateTime time, std::ostream* out);
} // namespace Runtime
