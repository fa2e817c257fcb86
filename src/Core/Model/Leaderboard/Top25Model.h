#pragma once

#include "Core/Model/Leaderboard/WeeklyTop25Model.h"
#include "Runtime/TimeSpan.h"

namespace Quadrel::Core {

/// This week's lists: stale 30 seconds after they came, or once the week is over.
class Top25Model final : public WeeklyTop25Model
{
public:
    static constexpr TimeSpan RefreshInterval = TimeSpan::FromSeconds(30);

    bool IsUpdateRequired() const override;
};

} // namespace Quadrel::Core
