/*
 * Drives a main loop by moving a stepped clock by hand, so test time passes only when a method
 * here advances it. `Step`, `Advance` and `RunUntil` go through the virtual `RunFrame`, while
 * `RunAsHost` asks the loop when it next needs a frame and calls it directly. Exceptions seen on
 * the console are gathered under a lock and become test failures in the destructor.
 */
#include "Support/LoopTest.h"

#include "Runtime/Random.h"

#include <algorithm>

LoopTest::LoopTest() : _loop(std::make_unique<MainLoop>(_clock))
{
    // A fixed seed gives every test the same starting point for its random draws.
    Random::Seed(1);
    _consoleSubscription = Console::OnMessage().AddUntilRemoved([this](const ConsoleMessage& message) {
        const std::scoped_lock lock(_exceptionsMutex);
        if (message.Type == LogType::Exception)
            _exceptions.push_back(message.Text + message.Trace);
    });
}

LoopTest::~LoopTest()
{
    _loop.reset();
    for (const std::string& exception : TakeExceptions())
        ADD_FAILURE() << "Unhandled " << exception;
}

void LoopTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        RunFrame(FrameTime);
}

void LoopTest::Advance(TimeSpan span)
{
    // Caps the number of frames: up to 60 s runs in 20 ms frames, while 600 s runs in 200 ms ones.
    // The last frame is cut to the rest, so the clock stops exactly at the end of the span.
    constexpr int mostFrames = 3000;
    const TimeSpan step = std::max(FrameTime, span / mostFrames);
    for (; span > TimeSpan::Zero(); span -= step)
        RunFrame(std::min(step, span));
}

int LoopTest::RunAsHost(TimeSpan span)
{
    const TimeSpan end = _clock->Elapsed() + span;
    int frames = 0;
    for (;;) {
        _loop->WaitForWorkers();
        const TimeSpan now = _clock->Elapsed();
        const TimeSpan next = std::max(now, _lastHostFrame + FrameTime);
        const std::optional<TimeSpan> due = _loop->NextFrameDue();
        const TimeSpan at = due ? std::max(*due, next) : end;
        // A frame due exactly at the end still runs; without a due frame the remaining time simply
        // passes.
        if (at >= end && (!due || at > end)) {
            _clock->Advance(end - now);
            // Carries a sleep over to the next call, whose first frame is then run as one after a
            // sleep.
            _hostSlept = _hostSlept || !due || at > next;
            return frames;
        }
        _clock->Advance(at - now);
        const bool slept = std::exchange(_hostSlept, false) || at > next;
        _loop->RunFrame(slept ? std::optional(FrameTime) : std::nullopt);
        _lastHostFrame = at;
        ++frames;
    }
}

bool LoopTest::RunUntil(const std::function<bool()>& condition, TimeSpan limit)
{
    const TimeSpan deadline = _clock->Elapsed() + limit;
    // Checked before the first frame and again at the deadline, so a condition that already holds
    // runs no frame and one met by the last frame still counts.
    while (!condition()) {
        if (_clock->Elapsed() >= deadline)
            return false;
        Step();
    }
    return true;
}

std::vector<std::string> LoopTest::TakeExceptions()
{
    const std::scoped_lock lock(_exceptionsMutex);
    return std::exchange(_exceptions, {});
}

void LoopTest::RestartLoop()
{
    _loop.reset();
    _loop = std::make_unique<MainLoop>(_clock);
}

void LoopTest::RunFrame(TimeSpan elapsed)
{
    // Workers finish before the clock moves, so the outcome of a frame does not hang on thread
    // speed.
    _loop->WaitForWorkers();
    _clock->Advance(elapsed);
    _loop->RunFrame();
}

void Runtime::PrintTo(TimeSpan span, std::ostream* out)
{
    *out << span.ToString();
}

void Runtime::PrintTo(DateTime time, std::ostream* out)
{
    *out << time.ToString("o");
}
