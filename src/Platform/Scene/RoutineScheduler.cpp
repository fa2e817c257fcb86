/*
 * Keeps weak references to suspended routines and resumes those whose waits are over, in one pass
 * for frame, time and condition waits and another for the end of the frame. Parking a routine and
 * finishing a pass both ask the main loop for a frame in time for the soonest wait.
 */
#include "Platform/Scene/RoutineScheduler.h"

#include "Platform/Scene/Routine.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <optional>

namespace Platform::Detail {

RoutineScheduler& RoutineScheduler::Current()
{
    return RunScoped<RoutineScheduler>();
}

namespace {

/// Seconds of real time until a parked routine may resume: none for one that waits for a task, which resumes by
/// itself. Game time runs with real time between frames.
std::optional<double> SecondsUntilDue(const RoutineState& state)
{
    switch (state.Kind) {
    case WaitKind::Frame:
    case WaitKind::EndOfFrame:
    case WaitKind::Condition: return 0.0;
    case WaitKind::GameTime: return state.Due - MainLoop::Time();
    case WaitKind::RealTime: return state.Due - MainLoop::RealTime();
    case WaitKind::None:
    case WaitKind::Task: return std::nullopt;
    }
    return std::nullopt;
}

void AskForFrameIn(std::optional<double> seconds)
{
    // An overdue wait counts as zero: due at 2.0 when the time is 2.5 gives -0.5, hence a frame at
    // once.
    if (seconds)
        MainLoop::RequestFrameIn(TimeSpan::FromSeconds(std::max(*seconds, 0.0)));
}

} // namespace

void RoutineScheduler::Park(const std::shared_ptr<RoutineState>& state)
{
    _parked.push_back(state);
    AskForFrameIn(SecondsUntilDue(*state));
}

void RoutineScheduler::RunFrameWaits()
{
    Run(false);
}

void RoutineScheduler::RunEndOfFrameWaits()
{
    Run(true);
}

void RoutineScheduler::Run(bool endOfFrame)
{
    // Routines parked while this pass runs wait for the next one.
    auto parked = std::move(_parked);
    // A moved-from vector has no guaranteed content, so it is emptied before routines park in it
    // again.
    _parked.clear();
    const std::int64_t frame = MainLoop::FrameCount();
    for (auto& weak : parked) {
        const auto state = weak.lock();
        if (!state || !state->IsAlive())
            continue;
        bool due = false;
        switch (state->Kind) {
        // A routine parked in frame 7 resumes in frame 8 at the earliest, even if this pass of
        // frame 7 comes after it parked.
        case WaitKind::Frame: due = !endOfFrame && state->Frame < frame; break;
        case WaitKind::EndOfFrame: due = endOfFrame; break;
        case WaitKind::GameTime: due = !endOfFrame && MainLoop::Time() >= state->Due; break;
        case WaitKind::RealTime: due = !endOfFrame && MainLoop::RealTime() >= state->Due; break;
        case WaitKind::Condition:
            if (!endOfFrame && state->Frame < frame)
                Guarded([&] { due = state->Condition(); });
            break;
        case WaitKind::None:
        case WaitKind::Task: continue;
        }
        if (due) {
            // The old entry is dropped before resuming, since a routine that waits again parks a
            // new one and would otherwise be listed twice.
            weak.reset();
            state->Resume();
        }
    }
    std::erase_if(parked, [](const auto& weak) { return weak.expired(); });
    parked.insert(parked.end(), _parked.begin(), _parked.end());
    _parked = std::move(parked);

    // Stopped routines whose state is still held stay in the list but ask for no frame.
    std::optional<double> soonest;
    for (const auto& weak : _parked)
        if (const auto state = weak.lock(); state && state->IsAlive())
            if (const auto due = SecondsUntilDue(*state); due && (!soonest || *due < *soonest))
                soonest = due;
    AskForFrameIn(soonest);
}

} // namespace Platform::Detail
