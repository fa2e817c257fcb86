#pragma once

#include "Core/Service/Vured/IVuredTimeManager.h"

#include <string>

namespace Quadrel::Core::Testing {

/// The Vured schedule as the test sets it; the test raises its ticks and state changes itself.
class SteppedVuredSchedule final : public IVuredTimeManager
{
public:
    VuredState State() const override { return Current; }
    const std::string& TimeLeft() const override { return Text; }
    void SetTimeData(std::int64_t, std::int64_t, std::int64_t) override {}
    Event<const std::string&>& OnVuredTick() override { return Tick; }
    Event<VuredState>& OnVuredTickEnd() override { return TickEnd; }

    VuredState Current = VuredState::Active;
    std::string Text = "Closes in: 10:00";
    Event<const std::string&> Tick;
    Event<VuredState> TickEnd;
};

} // namespace Quadrel::Core::Testing
