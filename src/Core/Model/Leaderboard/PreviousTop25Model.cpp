/*
 * Counts last week as empty only when all three lists are, a null list counting as empty.
 */
#include "Core/Model/Leaderboard/PreviousTop25Model.h"

#include "Core/Model/Leaderboard/WeeklyTop25Model.h"

namespace Quadrel::Core {

bool PreviousTop25Model::IsEmpty() const
{
    const auto empty = [](const Top25List& list) { return !list || list->empty(); };
    return empty(Tournament()) && empty(Chip()) && empty(Safe());
}

} // namespace Quadrel::Core
