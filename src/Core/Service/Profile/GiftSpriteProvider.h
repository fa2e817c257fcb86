#pragma once

#include "Core/Service/Profile/Assets/AddressableAssetLoader.h"
#include "Core/Utils/Clearable.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IThemeService;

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

/// The gift pictures of one table: the base atlas and, while a holiday theme is active, the theme's, where a name
/// missing from the base atlas is looked up.
class GiftSpriteProvider final : public IGiftSpriteProvider, public IDisposable
{
public:
    static constexpr std::string_view BaseKey = "Gifts_ipad";
    static constexpr std::string_view ThemeKey = "Theme_{0}_Gift";

    GiftSpriteProvider(std::shared_ptr<IThemeService> themeService,
                       std::shared_ptr<Platform::AssetLoader> platformLoader);
    explicit GiftSpriteProvider(const Pellacor::ServiceLocating::IServiceLocator& locator);

    Task<SpriteAtlasPtr> GetSpriteAtlas() override;
    Task<SpriteAtlasPtr> GetThemeSpriteAtlas() override;
    Task<std::optional<Sprite>> GetSprite(std::string name) override;
    Task<> Init() override;
    void Dispose() override;

private:
    Task<> Load(TaskCompletionSource<> completion, std::uint64_t generation);
    AddressableAssetLoader<SpriteAtlas>& BaseLoader();

    std::shared_ptr<IThemeService> _themeService;
    std::shared_ptr<Platform::AssetLoader> _platformLoader;
    std::unique_ptr<AddressableAssetLoader<SpriteAtlas>> _giftAtlas;
    std::unique_ptr<AddressableAssetLoader<SpriteAtlas>> _themeGiftAtlas;
    bool _isAnyThemeActive = false;
    bool _isInitialized = false;
    bool _isThemeInitialized = false;
    std::optional<TaskCompletionSource<>> _initTcs;
    std::uint64_t _generation = 0;
};

class IAchievementSpriteProvider : public virtual Object
{
public:
    virtual Task<SpriteAtlasPtr> GetSpriteAtlas() = 0;
};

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
