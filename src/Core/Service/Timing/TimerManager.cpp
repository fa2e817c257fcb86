#include "Core/Service/Timing/TimerManager.h"

#include "Runtime/IClock.h"

#include <algorithm>
#include <utility>

namespace Quadrel::Core {

TimerManager::TimerManager()
{
    // The rhythm begins when the manager starts, before its first frame; a countdown started before then has begun it.
    MainLoop::Post(Weak(this, [this] { EnsureTicking(); }));
}

TimerManager::~TimerManager()
{
    MainLoop::Unschedule(_tick);
}

void TimerManager::EnsureTicking()
{
    if (IsTicking())
        return;
    // Beats fall on the clock's whole seconds, where the other countdowns on screen step too, so that a second costs
    // one redraw however many countdowns show.
    _nextTick = TimeSpan::FromSeconds(Clock::Current().Elapsed().FloorSeconds());
    ScheduleTick();
}

void TimerManager::ScheduleTick()
{
    // Each beat is due a whole second after the last one was due, so that late frames do not make the rhythm drift.
    // After a stall longer than a beat (no frames, as in the background) the rhythm starts afresh: the missed beats
    // are not made up.
    const TimeSpan now = Clock::Current().Elapsed();
    _nextTick += TickInterval;
    if (_nextTick <= now)
        _nextTick = TimeSpan::FromSeconds(now.FloorSeconds()) + TickInterval;
    const TimeSpan delay = _nextTick - now;
    _tick = MainLoop::Schedule(delay, Weak(this, [this] {
                                   _tick = TimerId::None;
                                   ScheduleTick();
                                   Tick();
                                   // With no countdown left the rhythm rests, so that a screen without one runs no
                                   // frames for it. The next `Start` takes it up again on the next whole second, where
                                   // it would have beaten anyway.
                                   if (_timeDatas.empty())
                                       MainLoop::Unschedule(std::exchange(_tick, TimerId::None));
                               }));
}

void TimerManager::Tick()
{
    // Callbacks start, stop and clear countdowns while this runs: walk a snapshot and skip whatever has left the list.
    const std::vector<std::shared_ptr<TimeData>> snapshot = _timeDatas;
    for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
        TimeData& data = **entry;
        if (!IsListed(&data) || data.IsPause)
            continue;
        if (data.Remaining == 0) {
            Take(&data);
            if (data.OnFinished)
                Guarded(data.OnFinished);
        }
        if (data.Remaining > 0) {
            --data.Remaining;
            if (data.OnTick)
                Guarded([&] { data.OnTick(data.Remaining); });
        }
    }
}

void TimerManager::Start(std::shared_ptr<TimeData> timeData)
{
    EnsureTicking();
    Stop(timeData->Key);
    _timeDatas.push_back(timeData);
    if (timeData->OnStart)
        timeData->OnStart();
}

void TimerManager::Stop(std::string_view key)
{
    End(key, true);
}

void TimerManager::Kill(std::string_view key)
{
    End(key, false);
}

void TimerManager::End(std::string_view key, bool notify)
{
    const std::vector<std::shared_ptr<TimeData>> snapshot = _timeDatas;
    for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
        // The entry leaves the list before its callback runs, so that a callback which starts or stops the same key
        // does not find it again.
        if ((*entry)->Key != key || !Take(entry->get()))
            continue;
        if (notify && (*entry)->OnFinished)
            (*entry)->OnFinished();
    }
}

void TimerManager::Pause(std::string_view key)
{
    const auto found = std::ranges::find(_timeDatas, key, &TimeData::Key);
    if (found != _timeDatas.end())
        (*found)->IsPause = true;
}

void TimerManager::Resume(std::string_view key)
{
    const auto found = std::ranges::find(_timeDatas, key, &TimeData::Key);
    if (found != _timeDatas.end())
        (*found)->IsPause = false;
}

bool TimerManager::IsRunning(std::string_view key) const
{
    return std::ranges::find(_timeDatas, key, &TimeData::Key) != _timeDatas.end();
}

void TimerManager::Clear()
{
    MainLoop::Unschedule(std::exchange(_tick, TimerId::None));
    _timeDatas.clear();
}

bool TimerManager::IsListed(const TimeData* entry) const
{
    return std::ranges::any_of(_timeDatas, [entry](const auto& listed) { return listed.get() == entry; });
}

bool TimerManager::Take(const TimeData* entry)
{
    return std::erase_if(_timeDatas, [entry](const auto& listed) { return listed.get() == entry; }) > 0;
}

} // namespace Quadrel::Core
