#pragma once

#include <memory>
#include <vector>

namespace Platform::Detail {

struct RoutineState;

/// Resumes the routines whose waits are over. One per run of the app.
class RoutineScheduler
{
public:
    static RoutineScheduler& Current();

    void Park(const std::shared_ptr<RoutineState>& state);
    /// Resumes the routines that wait for a frame, a time or a condition.
    void RunFrameWaits();
    void RunEndOfFrameWaits();

private:
    void Run(bool endOfFrame);

    std::vector<std::weak_ptr<RoutineState>> _parked;
};

} // namespace Platform::Detail
