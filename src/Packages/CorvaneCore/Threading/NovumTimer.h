/*
 * Declares a timer that only refers to a wait kept by the script; the wait has its own copy of the
 * action, so letting go of the timer does not stop it.
 */
#pragma once

#include "Packages/CorvaneCore/Threading/ITimer.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcherScript.h"
#include "Runtime/Handle.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace Corvane::Core {

/// A main-thread timer in scaled game time. Its action runs outside the dispatcher's guard.
class NovumTimer final : public ITimer
{
public:
    NovumTimer(TimeSpan delay, Action action, const std::shared_ptr<NovumThreadDispatcherScript>& script);

    void Cancel() override;
    void RestartWithTime(TimeSpan newTime) override;
    void RestartWithTime(float newTimeSeconds) { RestartWithTime(TimeSpan::FromSeconds(newTimeSeconds)); }

private:
    void Start(TimeSpan delay);

    Handle<NovumThreadDispatcherScript> _script;
    Action _action;
    // The id of the latest wait, or 0 before the first start has run and after a cancel. It is
    // shared because posted lambdas may outlive the timer. A wait that has run leaves its id here.
    std::shared_ptr<std::atomic<std::uint64_t>> _wait = std::make_shared<std::atomic<std::uint64_t>>(0);
};

} // namespace Corvane::Core
