#pragma once

#include "Core/Service/Timing/ITimerManager.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/MainLoop.h"

#include <vector>

namespace Quadrel::Core {

/// Runs the countdowns of `ITimerManager` on one shared one-second rhythm of real time, which starts with the manager
/// (in the frame after it is made) or with the first countdown after a `Clear` and beats on the clock's whole seconds.
/// It rests from the first beat that finds no countdown listed until the next `Start`.
class TimerManager final : public ITimerManager, public IClearable
{
public:
    static constexpr TimeSpan TickInterval = TimeSpan::FromSeconds(1);

    TimerManager();
    ~TimerManager() override;

    void Start(std::shared_ptr<TimeData> timeData) override;
    void Stop(std::string_view key) override;
    void Kill(std::string_view key) override;
    void Pause(std::string_view key) override;
    void Resume(std::string_view key) override;
    bool IsRunning(std::string_view key) const override;

    /// Forgets every countdown without a finish callback and stops the rhythm until the next `Start`.
    void Clear() override;

    bool IsTicking() const { return _tick != TimerId::None; }

private:
    void EnsureTicking();
    void ScheduleTick();
    void Tick();
    bool IsListed(const TimeData* entry) const;
    bool Take(const TimeData* entry);
    void End(std::string_view key, bool notify);

    std::vector<std::shared_ptr<TimeData>> _timeDatas;
    TimerId _tick = TimerId::None;
    TimeSpan _nextTick;
};

} // namespace Quadrel::Core
