/*
 * Interface for reading achievements, singly by id or grouped by grade. The two getters return
 * directly, not through a task, so loading belongs to the asynchronous Init.
 */
#pragma once

#include "Core/Service/Profile/Gift.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <map>
#include <optional>
#include <vector>

namespace Quadrel::Core {

class IAchievementInfoProvider : public virtual Object
{
public:
    virtual std::optional<Achievement> GetAchievement(std::int32_t id) const = 0;
    /// Each grade's achievements in file order.
    virtual const std::map<AchievementType, std::vector<Achievement>>& GetAchievementsByCategory() const = 0;
    virtual Task<> Init() = 0;
};

} // namespace Quadrel::Core
