/*
 * Loads the gift catalogue from a base file and, under a theme with gifts of its own, a theme
 * file, then lays the server's prices over both. Init starts Load, which merges the files into one
 * map by id; the getters read that map as it stands and do not wait for a load. UpdateGifts just
 * stores prices, so they count for a load only if they arrive before its ApplyPrices step. Clear
 * empties the map and raises a generation number, by which a Load still waiting for a file knows
 * that it is outdated.
 */
#include "Core/Service/Profile/GiftInfoProvider.h"

#include "Core/Service/Profile/GiftThemeEnumExtension.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Service/Theme/IThemeService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/PendingCompletion.h"
#include "Platform/Json/JsonValue.h"
#include "Runtime/Random.h"

#include <algorithm>

namespace Quadrel::Core {

// Starts no loading. The theme service may be null, in which case Load goes by the default theme.
GiftInfoProvider::GiftInfoProvider(std::shared_ptr<IThemeService> themeService,
                                   std::shared_ptr<Platform::AssetLoader> platformLoader) :
    _themeService(std::move(themeService)), _platformLoader(std::move(platformLoader))
{}

GiftInfoProvider::GiftInfoProvider(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    GiftInfoProvider(locator.Get<IThemeService>(), locator.Get<Platform::AssetLoader>())
{}

// Entries that share an id are all returned, in file order; Merge is where the later one wins. A
// category number outside GiftCategory is kept as it is.
std::vector<Gift> GiftInfoProvider::ParseGifts(std::string_view text)
{
    std::vector<Gift> gifts;
    const Platform::JsonValue parsed = Platform::JsonValue::Parse(text);
    for (const auto& entry : parsed.AsArray()) {
        const auto field = [&](std::string_view name) -> const Platform::JsonValue& { return FieldOf(entry, name); };
        gifts.push_back({.Category = static_cast<GiftCategory>(field("category").AsInt64()),
                         .Id = static_cast<std::int32_t>(field("id").AsInt64()),
                         .ImageName = field("image").AsString(),
                         .Title = field("title").AsString(),
                         .Price = static_cast<std::int32_t>(field("price").AsInt64()),
                         .SortOrder = static_cast<std::int32_t>(field("sortOrder").AsInt64())});
    }
    return gifts;
}

// Replaces whole gifts, price included, so ApplyPrices has to run afterwards. A theme gift with a
// base gift's id takes its place, while a GiftPtr handed out earlier keeps the old object.
void GiftInfoProvider::Merge(std::string_view text)
{
    for (Gift& gift : ParseGifts(text))
        _gifts.insert_or_assign(gift.Id, std::make_shared<Gift>(std::move(gift)));
}

// Writes into the shared Gift objects, so whoever holds a GiftPtr from this map sees the new price
// too. Ids that the catalogue lacks are skipped.
void GiftInfoProvider::ApplyPrices()
{
    if (!_updateData)
        return;
    for (const Gift& update : *_updateData)
        if (const auto found = _gifts.find(update.Id); found != _gifts.end())
            found->second->Price = update.Price;
}

// No value keeps the earlier prices, whereas an empty list replaces them.
void GiftInfoProvider::UpdateGifts(std::optional<std::vector<Gift>> giftsDatas)
{
    if (giftsDatas)
        _updateData = std::move(giftsDatas);
}

Task<> GiftInfoProvider::Init()
{
    if (_isInitialized)
        return Task<>::Completed();
    // Load is not awaited here; its outcome reaches the callers through the completion.
    return JoinOrStartInitialization(
        _initTcs, [this](const TaskCompletionSource<>& completion) { Load(completion, _generation).Forget(); });
}

Task<> GiftInfoProvider::Load(TaskCompletionSource<> completion, std::uint64_t generation)
{
    if (!_giftAddressableAssetLoader)
        _giftAddressableAssetLoader =
            std::make_unique<AddressableAssetLoader<TextAsset>>(_platformLoader, std::string(BaseKey));
    try {
        const auto base = co_await _giftAddressableAssetLoader->GetAsset();
        // Clear ran during the wait, so this load must not refill the emptied map. With a start at
        // generation 0, Clear makes it 1 and the two differ.
        if (generation != _generation)
            co_return;
        Merge(base->Text);

        const ThemeGiftType theme =
            GiftThemeEnumExtension::ToGiftTheme(_themeService ? _themeService->GetActiveTheme() : ThemeType::Default);
        if (!_isThemeInitialized && theme != ThemeGiftType::Default) {
            _themeAddressableAssetLoader =
                std::make_unique<AddressableAssetLoader<TextAsset>>(_platformLoader, Format(ThemeKey, EnumName(theme)));
            std::shared_ptr<const TextAsset> themed;
            // Only a missing asset is forgiven. The theme text is parsed outside this block, so
            // malformed JSON reaches the outer handler and cancels Init.
            try {
                themed = co_await _themeAddressableAssetLoader->GetAsset();
            } catch (const Platform::AssetException&) {
                // A theme without a gift file of its own has only the base gifts.
                Logger::Warn("[GiftInfoProvider]::Init, no gift file for the theme {0}", theme);
            }
            if (generation != _generation)
                co_return;
            if (themed) {
                Merge(themed->Text);
                ApplyPrices();
                _isThemeInitialized = true;
            }
        }
        // Needed for the path without a theme file; after a theme merge it assigns the same prices
        // again.
        ApplyPrices();
        // Set before the completion, so that a waiter calling Init again finds the work done.
        _isInitialized = true;
        completion.TrySetResult();
    } catch (...) {
        Logger::Error("[GiftInfoProvider]::Init: {0}", Describe(std::current_exception()));
        completion.TrySetCanceled();
    }
}

Task<GiftPtr> GiftInfoProvider::GetGift(std::int32_t id)
{
    const auto found = _gifts.find(id);
    return Task<GiftPtr>::FromResult(found == _gifts.end() ? nullptr : found->second);
}

Task<std::vector<GiftPtr>> GiftInfoProvider::GetGifts()
{
    std::vector<GiftPtr> gifts;
    for (const auto& [id, gift] : _gifts)
        gifts.push_back(gift);
    // Prices 50, 0, 50 with sort orders 3, 1, 7 come out as 0, then 50 with order 7, then 50 with
    // order 3.
    std::ranges::sort(gifts, [](const GiftPtr& left, const GiftPtr& right) {
        if (left->Price != right->Price)
            return left->Price < right->Price;
        return left->SortOrder > right->SortOrder;
    });
    return Task<std::vector<GiftPtr>>::FromResult(std::move(gifts));
}

Task<GiftPtr> GiftInfoProvider::GetRandomGiftByTheme(ThemeType themeType)
{
    const int category = ThemeTypeHelper::ToGiftCategory(themeType);
    if (category == 0)
        return Task<GiftPtr>::FromResult(nullptr);
    std::vector<GiftPtr> free;
    // Prices are those after ApplyPrices, so a gift the server has put a price on no longer counts
    // as free.
    for (const auto& [id, gift] : _gifts)
        if (ToUnderlying(gift->Category) == category && gift->Price == 0)
            free.push_back(gift);
    if (free.empty())
        return Task<GiftPtr>::FromResult(nullptr);
    return Task<GiftPtr>::FromResult(free[static_cast<std::size_t>(Random::Range(0, static_cast<int>(free.size())))]);
}

void GiftInfoProvider::Clear()
{
    // _updateData is left out of the reset on purpose of the next load, which applies the same
    // prices to the freshly read gifts.
    ++_generation;
    CancelPending(_initTcs);
    _gifts.clear();
    _isInitialized = false;
    _isThemeInitialized = false;
    _giftAddressableAssetLoader.reset();
    _themeAddressableAssetLoader.reset();
}

} // namespace Quadrel::Core
