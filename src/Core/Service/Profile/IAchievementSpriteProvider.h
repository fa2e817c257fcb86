/*
 * Interface that hands out the atlas of achievement sprites through a task.
 */
#pragma once

#include "Core/Service/Profile/IGiftSpriteProvider.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

namespace Quadrel::Core {

class IAchievementSpriteProvider : public virtual Object
{
public:
    virtual Task<SpriteAtlasPtr> GetSpriteAtlas() = 0;
};

} // namespace Quadrel::Core
