#pragma once

#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"
#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"

#include <optional>

namespace Corvane::Core {

enum class PeriodicJobSchedulerState { Stopped = 0, Running = 1 };
QUADREL_ENUM(PeriodicJobSchedulerState, Stopped, Running)

/// How often a periodic job runs. Shared with the scheduler, which may change the interval.
class PeriodicJobSchedulerSettings
{
public:
    static constexpr TimeSpan DefaultInterval = TimeSpan::FromSeconds(60);

    class Builder
    {
    public:
        Builder() = default;
        explicit Builder(const PeriodicJobSchedulerSettings& settings) : _interval(settings.Interval) {}

        Builder& SetInterval(TimeSpan interval)
        {
            _interval = interval;
            return *this;
        }
        /// Null, with the failed precondition, for an interval that is not positive.
        std::shared_ptr<PeriodicJobSchedulerSettings> Build() const;

    private:
        TimeSpan _interval = DefaultInterval;
    };

    TimeSpan Interval = DefaultInterval;
};

class PeriodicJobSchedulerBase;

/// Runs a job at a fixed interval off a heartbeat: listeners of `OnUpdate` are the job. At most one run per tick;
/// missed intervals are not made up. Relies on its heartbeat ticking on one thread.
class PeriodicJobSchedulerBase : public IDisposable
{
public:
    void Dispose() override { OnDispose(true); }

    /// The first run comes at the next tick, or after `initialDelay`. False when disposed or already running.
    virtual bool Start(std::optional<TimeSpan> initialDelay = std::nullopt) = 0;
    virtual bool Stop() = 0;
    virtual TimeSpan Interval() const = 0;
    virtual void Interval(TimeSpan value) = 0;
    virtual PeriodicJobSchedulerState State() const = 0;

    /// A listener's exception ends that run and is dropped.
    Event<PeriodicJobSchedulerBase&> OnUpdate;

protected:
    virtual void OnDispose(bool disposing) = 0;
};

class PeriodicJobScheduler final : public PeriodicJobSchedulerBase
{
public:
    PeriodicJobScheduler(std::shared_ptr<IHeartBeat> heartBeat, std::shared_ptr<PeriodicJobSchedulerSettings> settings);

    bool Start(std::optional<TimeSpan> initialDelay = std::nullopt) override;
    bool Stop() override;
    TimeSpan Interval() const override;
    void Interval(TimeSpan value) override;
    PeriodicJobSchedulerState State() const override;

protected:
    void OnDispose(bool disposing) override;

private:
    void Update();
    void RaiseOnUpdate();

    std::shared_ptr<IHeartBeat> _heartBeat;
    std::shared_ptr<PeriodicJobSchedulerSettings> _settings;
    bool _disposed = false;
    bool _updating = false;
    PeriodicJobSchedulerState _state = PeriodicJobSchedulerState::Stopped;
    DateTime _runReferenceTimestamp = DateTime::UnixEpoch();
    SubscriptionId _subscription;
};

} // namespace Corvane::Core
