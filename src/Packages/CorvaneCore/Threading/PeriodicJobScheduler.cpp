/*
 * Runs a job from heartbeat ticks by comparing the clock with the time of the last run. `Start`
 * subscribes `Update`, which raises `OnUpdate` once the interval has passed since
 * `_runReferenceTimestamp` and then asks the main loop for a frame at the next due time. `Stop`
 * and disposal drop the subscription; a stopped scheduler can start again, a disposed one cannot.
 * The fields have no lock, so calls must not overlap with a tick.
 */
#include "Packages/CorvaneCore/Threading/PeriodicJobScheduler.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Threading/IHeartBeat.h"
#include "Packages/CorvaneCore/Threading/PeriodicJobSchedulerBase.h"
#include "Packages/CorvaneCore/Threading/PeriodicJobSchedulerSettings.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"

#include "Runtime/MainLoop.h"

namespace Corvane::Core {

namespace {

/// A heartbeat of the main loop beats only in frames: the next job asks for the frame in which it is due.
void AskForBeatAt(DateTime due)
{
    // A due time already past asks for a frame with no delay instead of a negative one.
    MainLoop::RequestFrameIn(std::max(TimeSpan::Zero(), due - TimeUtil::CurrentDateTime()));
}

} // namespace

std::shared_ptr<PeriodicJobSchedulerSettings> PeriodicJobSchedulerSettings::Builder::Build() const
{
    if (!Preconditions::True(_interval > TimeSpan::Zero(), "Interval > TimeSpan.Zero"))
        return nullptr;
    auto settings = std::make_shared<PeriodicJobSchedulerSettings>();
    settings->Interval = _interval;
    return settings;
}

PeriodicJobScheduler::PeriodicJobScheduler(std::shared_ptr<IHeartBeat> heartBeat,
                                           std::shared_ptr<PeriodicJobSchedulerSettings> settings)
{
    const bool heartBeatPresent = static_cast<bool>(Preconditions::NotNull(heartBeat, "heartBeat"));
    const bool settingsPresent = static_cast<bool>(Preconditions::NotNull(settings, "settings"));
    if (!heartBeatPresent || !settingsPresent ||
        !Preconditions::True(settings->Interval > TimeSpan::Zero(), "settings.Interval > TimeSpan.Zero"))
        return;
    // Set only when every check passed. Otherwise both stay null, `Start` returns false and
    // `Interval` gives zero.
    _heartBeat = std::move(heartBeat);
    _settings = std::move(settings);
}

bool PeriodicJobScheduler::Start(std::optional<TimeSpan> initialDelay)
{
    if (!Preconditions::False(_disposed, "disposed") || _state != PeriodicJobSchedulerState::Stopped || !_heartBeat)
        return false;
    // Backdated so that the first run falls `initialDelay` from now: at second 100, with an
    // interval of 60 s and a delay of 10 s, the reference is 50 and the run is due at 110. Without
    // a delay the reference is 40, due at once.
    _runReferenceTimestamp = TimeUtil::CurrentDateTime() - Interval() + initialDelay.value_or(TimeSpan::Zero());
    _beats = _heartBeat->HeartBeat().AddUntilRemoved(this, &PeriodicJobScheduler::Update);
    _state = PeriodicJobSchedulerState::Running;
    AskForBeatAt(_runReferenceTimestamp + Interval());
    return true;
}

bool PeriodicJobScheduler::Stop()
{
    if (!Preconditions::False(_disposed, "disposed") || _state != PeriodicJobSchedulerState::Running)
        return false;
    _beats.Reset();
    _state = PeriodicJobSchedulerState::Stopped;
    return true;
}

TimeSpan PeriodicJobScheduler::Interval() const
{
    if (!Preconditions::False(_disposed, "disposed") || !_settings)
        return TimeSpan::Zero();
    return _settings->Interval;
}

void PeriodicJobScheduler::Interval(TimeSpan value)
{
    if (!Preconditions::False(_disposed, "disposed") ||
        !Preconditions::True(value > TimeSpan::Zero(), "value > TimeSpan.Zero") || !_settings)
        return;
    // This writes to the shared settings object, so its other holders see the change. The new
    // interval counts from the last run: 30 s after one, a change from 60 s to 20 s makes the next
    // due at once.
    _settings->Interval = value;
    if (_state == PeriodicJobSchedulerState::Running)
        AskForBeatAt(_runReferenceTimestamp + value);
}

PeriodicJobSchedulerState PeriodicJobScheduler::State() const
{
    return _disposed ? PeriodicJobSchedulerState::Stopped : _state;
}

void PeriodicJobScheduler::Update()
{
    // `_updating` turns away a tick that a listener sets off from inside the job.
    if (!Preconditions::False(_disposed, "disposed") || _updating)
        return;
    _updating = true;
    const DateTime now = TimeUtil::CurrentDateTime();
    if (now - _runReferenceTimestamp >= Interval()) {
        // Set to the present time, not the due time: a run due at 110 that happens at 115 puts the
        // next at 175, not 170. It is set before the job, so that a listener's `Stop` and `Start`
        // keep the reference `Start` chose.
        _runReferenceTimestamp = now;
        RaiseOnUpdate();
    }
    _updating = false;
    // The job may have stopped or disposed the scheduler.
    if (!_disposed && _state == PeriodicJobSchedulerState::Running)
        AskForBeatAt(_runReferenceTimestamp + Interval());
}

void PeriodicJobScheduler::RaiseOnUpdate()
{
    if (!Preconditions::False(_disposed, "PeriodicJobScheduler was already disposed when calling RaiseOnBatchFlush()"))
        return;
    try {
        OnUpdate.Raise(*this);
    } catch (...) {
        // The job's failure stays with the job; the next interval runs it again.
    }
}

void PeriodicJobScheduler::OnDispose(bool disposing)
{
    if (_disposed)
        return;
    _disposed = true;
    if (disposing)
        _beats.Reset();
}

} // namespace Corvane::Core
