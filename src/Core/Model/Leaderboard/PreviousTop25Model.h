#pragma once

#include "Core/Model/Leaderboard/WeeklyTop25Model.h"

namespace Quadrel::Core {

/// Last week's lists: stale only once the week they name is over.
class PreviousTop25Model final : public WeeklyTop25Model
{
public:
    bool IsUpdateRequired() const override { return HasExpired(); }
    bool IsEmpty() const;
};

} // namespace Quadrel::Core
