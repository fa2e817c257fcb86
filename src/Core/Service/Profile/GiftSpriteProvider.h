/*
 * Declares the provider of gift sprites, which owns one loader for the base atlas and one for the
 * theme atlas. Init prepares both, and Dispose returns the object to its state before Init.
 */
#pragma once

#include "Core/Service/Profile/Assets/AddressableAssetLoader.h"
#include "Core/Service/Profile/IGiftSpriteProvider.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IThemeService;

/// The gift pictures of one table: the base atlas and, while a holiday theme is active, the theme's, where a name
/// missing from the base atlas is looked up.
class GiftSpriteProvider final : public IGiftSpriteProvider, public IDisposable
{
public:
    static constexpr std::string_view BaseKey = "Gifts_ipad";
    // {0} is filled with the active theme when Load creates the theme loader.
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
    // Null until BaseLoader first runs and after Dispose; GetSprite gives nothing while it is
    // null.
    std::unique_ptr<AddressableAssetLoader<SpriteAtlas>> _giftAtlas;
    std::unique_ptr<AddressableAssetLoader<SpriteAtlas>> _themeGiftAtlas;
    // Tells GetSprite that the theme atlas may be searched. It turns true before that atlas has
    // loaded, _isThemeInitialized only afterwards.
    bool _isAnyThemeActive = false;
    bool _isInitialized = false;
    bool _isThemeInitialized = false;
    std::optional<TaskCompletionSource<>> _initTcs;
    // Raised by Dispose; a Load that started under a lower number ends without changing the state.
    std::uint64_t _generation = 0;
};

} // namespace Quadrel::Core
