/*
 * Reads the achievement list from a packaged JSON text and indexes it by id and by type. Init
 * starts Load on its first call and gives the same task to callers that come while it runs. Load
 * catches and logs its own failures, so awaiting Init does not tell whether the catalogue was
 * filled.
 */
#include "Core/Service/Profile/AchievementInfoProvider.h"

#include "Core/ServiceLocating/IServiceLocator.h"
#include "Platform/Json/JsonValue.h"

namespace Quadrel::Core {

// The pointer is copied into the first member and then moved into the loader, so _platformLoader
// has to stay declared before _loader.
AchievementInfoProvider::AchievementInfoProvider(std::shared_ptr<Platform::AssetLoader> platformLoader) :
    _platformLoader(platformLoader), _loader(std::move(platformLoader), std::string(Key))
{}

AchievementInfoProvider::AchievementInfoProvider(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    AchievementInfoProvider(locator.Get<Platform::AssetLoader>())
{}

std::vector<Achievement> AchievementInfoProvider::ParseAchievements(std::string_view text)
{
    std::vector<Achievement> achievements;
    // Must outlive the loop, because the entries and the references returned by the field lambda
    // point into it.
    const Platform::JsonValue parsed = Platform::JsonValue::Parse(text);
    for (const auto& entry : parsed.AsArray()) {
        const auto field = [&](std::string_view name) -> const Platform::JsonValue& { return FieldOf(entry, name); };
        achievements.push_back({.Description = field("description").AsString(),
                                .Id = static_cast<std::int32_t>(field("id").AsInt64()),
                                .ImageName = field("image").AsString(),
                                .Limit = static_cast<std::int32_t>(field("limit").AsInt64()),
                                .Reward = static_cast<std::int32_t>(field("reward").AsInt64()),
                                .Title = field("title").AsString(),
                                .Type = static_cast<AchievementType>(field("type").AsInt64())});
    }
    return achievements;
}

std::optional<Achievement> AchievementInfoProvider::GetAchievement(std::int32_t id) const
{
    const auto found = _achievements.find(id);
    return found == _achievements.end() ? std::nullopt : std::optional(found->second);
}

Task<> AchievementInfoProvider::Init()
{
    if (_initialized)
        return Task<>::Completed();
    // The flag is not cleared afterwards, so Load runs at most once for each provider.
    if (!_initializing) {
        _initializing = true;
        _loading = Load();
    }
    return _loading;
}

Task<> AchievementInfoProvider::Load()
{
    try {
        // A locator without the packaged assets (a tool, a test) leaves the catalogue empty.
        if (!_platformLoader)
            throw InvalidOperationException("There is no asset loader to read the achievements from");
        const auto text = co_await _loader.GetAsset();
        // Parsing finishes before either map is touched, so malformed text leaves both empty
        // instead of half filled.
        for (Achievement& achievement : ParseAchievements(text->Text)) {
            // The copy for the category list has to come before the move below. With a repeated id
            // the later entry wins in the id map, while the category lists keep both.
            _achievementsByCategory[achievement.Type].push_back(achievement);
            _achievements.insert_or_assign(achievement.Id, std::move(achievement));
        }
    } catch (...) {
        Logger::Error("[AchievementInfoProvider]::Init: {0}", Describe(std::current_exception()));
    }
    // Set after a failure as well, which makes later Init calls return at once.
    _initialized = true;
}

} // namespace Quadrel::Core
