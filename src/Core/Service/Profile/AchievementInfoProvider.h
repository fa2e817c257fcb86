#pragma once

#include "Core/Service/Profile/Assets/AddressableAssetLoader.h"
#include "Core/Service/Profile/Gift.h"
#include "Core/Service/Profile/IAchievementInfoProvider.h"
#include "Runtime/Task.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

/// The achievement catalogue, loaded once at start. A failed load leaves it empty and is not retried.
class AchievementInfoProvider final : public IAchievementInfoProvider
{
public:
    static constexpr std::string_view Key = "achievements_tr";

    explicit AchievementInfoProvider(std::shared_ptr<Platform::AssetLoader> platformLoader);
    explicit AchievementInfoProvider(const Pellacor::ServiceLocating::IServiceLocator& locator);

    std::optional<Achievement> GetAchievement(std::int32_t id) const override;
    const std::map<AchievementType, std::vector<Achievement>>& GetAchievementsByCategory() const override
    {
        return _achievementsByCategory;
    }
    /// Completes when the catalogue is loaded or its load has failed.
    Task<> Init() override;

    /// Throws `JsonException`.
    static std::vector<Achievement> ParseAchievements(std::string_view text);

private:
    Task<> Load();

    std::shared_ptr<Platform::AssetLoader> _platformLoader;
    AddressableAssetLoader<TextAsset> _loader;
    std::map<std::int32_t, Achievement> _achievements;
    std::map<AchievementType, std::vector<Achievement>> _achievementsByCategory;
    bool _initialized = false;
    bool _initializing = false;
    Task<> _loading;
};

} // namespace Quadrel::Core
