/*
 * Keeps the window state and its countdown text in step by running one timer at a time under a
 * fixed key. `SetTimeData` picks the state and starts the timer, `OnTick` rebuilds the text, and
 * `OnFinished` feeds the stored durations back into `SetTimeData` to enter the next state. The
 * cycle stops in `Passive`, where no timer runs.
 */
#include "Core/Service/Vured/VuredTimeManager.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Timing/ITimerManager.h"
#include "Core/Utils/Util.h"
#include "Runtime/DateTime.h"

namespace Quadrel::Core {

VuredTimeManager::VuredTimeManager(std::shared_ptr<ITimerManager> timerManager) : _timerManager(std::move(timerManager))
{}

VuredTimeManager::~VuredTimeManager()
{
    if (_timerManager)
        _timerManager->Kill(TimerKey);
}

// An open window takes precedence over an upcoming one. With (-1, 60, 3600) the state is
// `Upcoming` and counts 60; its end calls this with (3600, -1, -1), giving `Active`, and the end
// of that gives `Passive`.
void VuredTimeManager::SetTimeData(std::int64_t currentEnd, std::int64_t upComingStart, std::int64_t upComingEnd)
{
    Logger::Info("[VuredTimeManager]::SetTimeData: currentEnd: {0}, upComingStart: {1}, upComingEnd: {2}", currentEnd,
                 upComingStart, upComingEnd);
    _timerManager->Kill(TimerKey);
    _currentEnd = currentEnd;
    _upComingStart = upComingStart;
    _upComingEnd = upComingEnd;

    if (currentEnd == NotAvailable && upComingStart == NotAvailable && upComingEnd == NotAvailable) {
        _state = VuredState::Passive;
        _timeLeft = Util::Localized("vured_soon");
        return;
    }
    std::int64_t countdown = 0;
    if (currentEnd == NotAvailable) {
        _state = VuredState::Upcoming;
        countdown = upComingStart;
    } else {
        _state = VuredState::Active;
        countdown = currentEnd;
    }
    // Listeners already see the new state here, but `TimeLeft` keeps its former text until a tick
    // rebuilds it.
    _onVuredTickEnd.Raise(_state);

    const Runtime::DateTime now = Runtime::DateTime::Now();
    Logger::Info("[VuredTimeManager]::SetTimeData: {0}, {1}, {2}", Runtime::EnumName(_state),
                 Util::FormatDate(countdown, true),
                 Util::FormatDate(now.AddSeconds(static_cast<double>(countdown)) - now));
    _timerManager->Start(std::make_shared<TimeData>(
        std::string(TimerKey), countdown, Weak(this, [this](std::int64_t remaining) { OnTick(remaining); }),
        Weak(this, [this] { OnFinished(); }), Weak(this, [this] { OnTick(0); })));
}

void VuredTimeManager::OnTick(std::int64_t remainingSeconds)
{
    switch (_state) {
    case VuredState::Passive: _timeLeft = Util::Localized("vured_soon"); break;
    case VuredState::Active:
        _timeLeft = Util::Localized("maincard_timer_to_end_text") + ": " + Util::FormatDate(remainingSeconds, true);
        break;
    case VuredState::Upcoming:
        _timeLeft = Util::Localized("maincard_timer_to_start_text") + ": " + Util::FormatDate(remainingSeconds, true);
        break;
    }
    _onVuredTick.Raise(_timeLeft);
}

void VuredTimeManager::OnFinished()
{
    Logger::Info("[VuredTimeManager]::OnFinished: State = {0}", Runtime::EnumName(_state));
    switch (_state) {
    case VuredState::Passive: _timeLeft = Util::Localized("vured_soon"); break;
    case VuredState::Upcoming: SetTimeData(_upComingEnd, NotAvailable, NotAvailable); break;
    // The members are passed by value, so overwriting them inside the call does no harm. With no
    // upcoming window all three are `NotAvailable`, which leads to `Passive`.
    case VuredState::Active: SetTimeData(NotAvailable, _upComingStart, _upComingEnd); break;
    }
    // `SetTimeData` returns without raising this event when it goes `Passive`, so this line is
    // what reports that change.
    _onVuredTickEnd.Raise(_state);
}

void VuredTimeManager::Clear()
{
    _timerManager->Kill(TimerKey);
}

} // namespace Quadrel::Core
