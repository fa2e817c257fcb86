/*
 * Loads the base gift atlas and, for themes that have one, a theme atlas, and finds sprites in
 * them by name. Init starts Load, which creates the loaders and waits for both atlases; GetSprite
 * then searches the base atlas first and the theme atlas second. Dispose drops the loaders and
 * raises the generation number, so a Load still waiting gives up, and Init can then start afresh.
 */
#include "Core/Service/Profile/GiftSpriteProvider.h"

#include "Core/Model/ThemeType.h"
#include "Core/Service/Profile/IGiftSpriteProvider.h"
#include "Core/Service/Theme/IThemeService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/PendingCompletion.h"
#include "Platform/Host/Services.h"

namespace Quadrel::Core {

namespace {

// A theme that passes here must have an atlas: unlike the theme gift file, one that fails to load
// cancels the whole Init.
bool HasThemeAtlas(ThemeType theme)
{
    return theme != ThemeType::Default && theme != ThemeType::RepublicDay;
}

} // namespace

GiftSpriteProvider::GiftSpriteProvider(std::shared_ptr<IThemeService> themeService,
                                       std::shared_ptr<Platform::AssetLoader> platformLoader) :
    _themeService(std::move(themeService)), _platformLoader(std::move(platformLoader))
{}

GiftSpriteProvider::GiftSpriteProvider(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    // The asset loader is the host's: a locator holds one only where a test puts it there.
    GiftSpriteProvider(locator.Get<IThemeService>(), locator.Get<Platform::AssetLoader>()
                                                         ? locator.Get<Platform::AssetLoader>()
                                                         : Platform::Find<Platform::AssetLoader>())
{}

// Created on first use, so GetSpriteAtlas works without Init. The reference holds only until
// Dispose destroys the loader.
AddressableAssetLoader<SpriteAtlas>& GiftSpriteProvider::BaseLoader()
{
    if (!_giftAtlas)
        _giftAtlas = std::make_unique<AddressableAssetLoader<SpriteAtlas>>(_platformLoader, std::string(BaseKey));
    return *_giftAtlas;
}

Task<SpriteAtlasPtr> GiftSpriteProvider::GetSpriteAtlas()
{
    return BaseLoader().GetAsset();
}

Task<SpriteAtlasPtr> GiftSpriteProvider::GetThemeSpriteAtlas()
{
    // Null until Load has reached the theme step, and again after Dispose.
    if (!_themeGiftAtlas)
        return Task<SpriteAtlasPtr>::FromResult(nullptr);
    return _themeGiftAtlas->GetAsset();
}

Task<> GiftSpriteProvider::Init()
{
    if (_isInitialized)
        return Task<>::Completed();
    return JoinOrStartInitialization(
        _initTcs, [this](const TaskCompletionSource<>& completion) { Load(completion, _generation).Forget(); });
}

Task<> GiftSpriteProvider::Load(TaskCompletionSource<> completion, std::uint64_t generation)
{
    try {
        // The atlas itself is not kept here; GetSprite asks the loader for it again.
        co_await BaseLoader().GetAsset();
        if (generation != _generation)
            co_return;
        const ThemeType theme = _themeService ? _themeService->GetActiveTheme() : ThemeType::Default;
        if (HasThemeAtlas(theme) && !_isThemeInitialized) {
            // Flag and loader are set before the wait, so a GetSprite made meanwhile can already
            // turn to the theme atlas.
            _isAnyThemeActive = true;
            _themeGiftAtlas =
                std::make_unique<AddressableAssetLoader<SpriteAtlas>>(_platformLoader, Format(ThemeKey, theme));
            co_await _themeGiftAtlas->GetAsset();
            if (generation != _generation)
                co_return;
            // Set only after success. If the atlas fails, the next Load builds a new loader and
            // tries again.
            _isThemeInitialized = true;
        }
        _isInitialized = true;
        completion.TrySetResult();
    } catch (...) {
        Logger::Error("[GiftSpriteProvider]::Init: {0}", Describe(std::current_exception()));
        completion.TrySetCanceled();
    }
}

// The name is taken by value because the coroutine still needs it after its waits. A failed load
// gives no sprite instead of an exception.
Task<std::optional<Sprite>> GiftSpriteProvider::GetSprite(std::string name)
{
    // Checks the loader directly instead of calling BaseLoader, so asking for a sprite before Init
    // or after Dispose starts no load.
    if (name.empty() || !_giftAtlas)
        co_return std::nullopt;
    SpriteAtlasPtr atlas;
    try {
        atlas = co_await _giftAtlas->GetAsset();
    } catch (...) {
        co_return std::nullopt;
    }
    if (!atlas)
        co_return std::nullopt;
    // A name found in both atlases gives the base sprite.
    if (auto sprite = atlas->GetSprite(name))
        co_return sprite;
    if (!_isAnyThemeActive || !_themeGiftAtlas)
        co_return std::nullopt;
    try {
        const auto themed = co_await _themeGiftAtlas->GetAsset();
        co_return themed ? themed->GetSprite(name) : std::nullopt;
    } catch (...) {
        co_return std::nullopt;
    }
}

void GiftSpriteProvider::Dispose()
{
    // Load compares this with the number it started with after each wait, and stops before it can
    // mark the disposed state as initialized.
    ++_generation;
    CancelPending(_initTcs);
    _giftAtlas.reset();
    _themeGiftAtlas.reset();
    _isAnyThemeActive = false;
    _isInitialized = false;
    _isThemeInitialized = false;
}

} // namespace Quadrel::Core
