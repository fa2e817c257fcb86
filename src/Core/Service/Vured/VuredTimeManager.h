#pragma once

#include "Core/Service/Vured/IVuredTimeManager.h"
#include "Core/Utils/IClearable.h"

#include <memory>
#include <string_view>

namespace Quadrel::Core {

class ITimerManager;

/// Turns the Vured window durations of the sign-in into a state and a countdown text, and walks by itself from an
/// upcoming window to the open one and on to the next, one keyed one-second countdown at a time. Lives for the run.
class VuredTimeManager final : public IVuredTimeManager, public IClearable
{
public:
    static constexpr std::string_view TimerKey = "VuredTimerKey";

    explicit VuredTimeManager(std::shared_ptr<ITimerManager> timerManager);
    ~VuredTimeManager() override;

    VuredState State() const override { return _state; }
    const std::string& TimeLeft() const override { return _timeLeft; }
    void SetTimeData(std::int64_t currentEnd, std::int64_t upComingStart, std::int64_t upComingEnd) override;
    Event<const std::string&>& OnVuredTick() override { return _onVuredTick; }
    Event<VuredState>& OnVuredTickEnd() override { return _onVuredTickEnd; }

    /// Stops the countdown; the state stays.
    void Clear() override;

private:
    void OnTick(std::int64_t remainingSeconds);
    void OnFinished();

    std::shared_ptr<ITimerManager> _timerManager;
    VuredState _state = VuredState::Passive;
    std::int64_t _currentEnd = NotAvailable;
    std::int64_t _upComingStart = NotAvailable;
    std::int64_t _upComingEnd = NotAvailable;
    std::string _timeLeft;
    Event<const std::string&> _onVuredTick;
    Event<VuredState> _onVuredTickEnd;
};

} // namespace Quadrel::Core
