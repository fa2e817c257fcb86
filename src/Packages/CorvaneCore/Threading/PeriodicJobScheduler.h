#pragma once

#include "Packages/CorvaneCore/Threading/IHeartBeat.h"
#include "Packages/CorvaneCore/Threading/PeriodicJobSchedulerBase.h"
#include "Packages/CorvaneCore/Threading/PeriodicJobSchedulerSettings.h"

#include "Runtime/DateTime.h"

#include <optional>

namespace Corvane::Core {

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
    /// From `Start` to `Stop` or disposal. Held by this object, not by a scope: the heartbeat may beat on a
    /// dispatcher's own thread.
    Subscription _beats;
};

} // namespace Corvane::Core
