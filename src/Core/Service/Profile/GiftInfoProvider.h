#pragma once

#include "Core/Model/ThemeType.h"
#include "Core/Service/Profile/Assets/AddressableAssetLoader.h"
#include "Core/Service/Profile/Gift.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Runtime/Task.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IThemeService;

/// The names of the theme gift files.
enum class ThemeGiftType { Default = 0, Winter = 1, Ramazan = 2, Autumn = 3, Spring = 4, Summer = 5, ThemePark = 6 };
QUADREL_ENUM(ThemeGiftType, Default, Winter, Ramazan, Autumn, Spring, Summer, ThemePark)

/// The gift catalogue: the base file and, while a holiday theme is active, its own gifts, with the server's prices.
/// Loaded for each table and forgotten when the table is left; the price list outlives that.
class GiftInfoProvider final : public IGiftInfoProvider
{
public:
    static constexpr std::string_view BaseKey = "gifts_tr";
    static constexpr std::string_view ThemeKey = "Theme_{0}_gifts.json";

    GiftInfoProvider(std::shared_ptr<IThemeService> themeService,
                     std::shared_ptr<Platform::AssetLoader> platformLoader);
    explicit GiftInfoProvider(const Pellacor::ServiceLocating::IServiceLocator& locator);

    Task<> Init() override;
    void UpdateGifts(std::optional<std::vector<Gift>> giftsDatas) override;
    Task<GiftPtr> GetGift(std::int32_t id) override;
    Task<std::vector<GiftPtr>> GetGifts() override;
    Task<GiftPtr> GetRandomGiftByTheme(ThemeType themeType) override;
    void Clear() override;

    /// The entries of one gift file; a later entry with an id replaces an earlier one. Throws `JsonException`.
    static std::vector<Gift> ParseGifts(std::string_view text);

private:
    Task<> Load(TaskCompletionSource<> completion, std::uint64_t generation);
    void Merge(std::string_view text);
    void ApplyPrices();

    std::shared_ptr<IThemeService> _themeService;
    std::shared_ptr<Platform::AssetLoader> _platformLoader;
    std::map<std::int32_t, std::shared_ptr<Gift>> _gifts;
    std::unique_ptr<AddressableAssetLoader<TextAsset>> _giftAddressableAssetLoader;
    std::unique_ptr<AddressableAssetLoader<TextAsset>> _themeAddressableAssetLoader;
    bool _isInitialized = false;
    bool _isThemeInitialized = false;
    std::optional<std::vector<Gift>> _updateData;
    std::optional<TaskCompletionSource<>> _initTcs;
    std::uint64_t _generation = 0;
};

} // namespace Quadrel::Core
