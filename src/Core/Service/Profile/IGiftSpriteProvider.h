#pragma once

#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>

namespace Quadrel::Core {

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

class IGiftSpriteProvider : public virtual Object
{
public:
    virtual Task<SpriteAtlasPtr> GetSpriteAtlas() = 0;
    /// Null when no theme atlas is in use.
    virtual Task<SpriteAtlasPtr> GetThemeSpriteAtlas() = 0;
    virtual Task<std::optional<Sprite>> GetSprite(std::string name) = 0;
    /// Cancelled when an atlas fails to load.
    virtual Task<> Init() = 0;
};

} // namespace Quadrel::Core
