#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class IContext;

/// What the level-up popup is opened with.
struct LevelUpControllerData
{
    std::int32_t NewLevel = 0;
    std::int32_t PrevLevel = 0;
    /// The chips of the level's prize.
    std::int64_t Prize = 0;
    std::string UserName;
    ActiveGameModel::GameMode GameMode = ActiveGameModel::GameMode::Default;
};

/// The popup that congratulates the player on a new level and hands out the level's prize.
class ILevelUpController : public virtual Object
{
public:
    /// Completes with true when the player collects the prize; cancelled when the popup refuses to open or closes
    /// without a collect. Made on first use, anew for each opening.
    virtual Task<bool> ControllerTask() = 0;
    virtual const std::optional<LevelUpControllerData>& LevelUpData() const = 0;
};

/// Opens the context's level-up popup with `data`. The answer is the popup's task when the popup really opened, and
/// nothing when it did not (no such popup in the context, or no VIP data yet): an opener then goes on as if the popup
/// had closed. The task ends, cancelled, when the popup closes without a collect, so nobody waits for ever.
std::optional<Task<bool>> OpenLevelUpPopup(IContext& context, LevelUpControllerData data);

} // namespace Quadrel::Core
