#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Quadrel::Core {

/// One countdown of the timer manager, in whole seconds. Shared between the manager and its starter, which may pause
/// it or change what remains while it runs.
struct TimeData
{
    TimeData(std::string key, std::int64_t durationSeconds, std::function<void(std::int64_t)> onTick = {},
             std::function<void()> onFinished = {}, std::function<void()> onStart = {}) :
        Key(std::move(key)), OnTick(std::move(onTick)), OnFinished(std::move(onFinished)), OnStart(std::move(onStart)),
        Remaining(durationSeconds)
    {}

    std::string Key;
    /// Called after each one-second step with what remains.
    std::function<void(std::int64_t)> OnTick;
    /// Called when the countdown ends or is stopped.
    std::function<void()> OnFinished;
    std::function<void()> OnStart;
    /// Seconds left. A negative value never ticks and never finishes.
    std::int64_t Remaining;
    bool IsPause = false;
};

} // namespace Quadrel::Core
