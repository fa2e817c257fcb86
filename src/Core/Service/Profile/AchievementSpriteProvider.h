#pragma once

#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Profile/IAchievementSpriteProvider.h"
#include "Core/Service/Profile/IGiftSpriteProvider.h"
#include "Core/Utils/IContextClearable.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
} // namespace Pellacor::ServiceLocating

namespace Quadrel::Core {

/// The achievement pictures, loaded on first use and let go at every switch of screen context.
class AchievementSpriteProvider final : public IAchievementSpriteProvider, public IContextClearable
{
public:
    static constexpr std::string_view Key = "Achievements";

    explicit AchievementSpriteProvider(std::shared_ptr<Platform::AssetLoader> platformLoader);
    explicit AchievementSpriteProvider(const Pellacor::ServiceLocating::IServiceLocator& locator);

    /// Cancelled when the atlas fails to load; the next call tries again.
    Task<SpriteAtlasPtr> GetSpriteAtlas() override;
    void ContextClear() override;

private:
    std::shared_ptr<Platform::AssetLoader> _platformLoader;
    SpriteAtlasPtr _spriteAtlas;
    bool _initialized = false;
    bool _initializing = false;
    std::optional<TaskCompletionSource<SpriteAtlasPtr>> _intiTcs;
};

} // namespace Quadrel::Core
