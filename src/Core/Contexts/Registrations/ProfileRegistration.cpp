#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Service/Profile/AchievementInfoProvider.h"
#include "Core/Service/Profile/AchievementSpriteProvider.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/IAchievementInfoProvider.h"
#include "Core/Service/Profile/IAchievementSpriteProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Service/Profile/ProfileService.h"
#include "Core/Service/Theme/ThemeService.h"
#include "Platform/Assets/AssetLoader.h"
#include "Platform/Host/Services.h"

namespace Quadrel::Core::Registrations {

void RegisterGiftsAndAchievements(Locator& common)
{
    const auto assets = Platform::Find<Platform::AssetLoader>();
    common.Add<IGiftInfoProvider>(New<GiftInfoProvider>(common.Get<IThemeService>(), assets));
    common.Add<IAchievementInfoProvider>(New<AchievementInfoProvider>(assets));
    common.Add<IAchievementSpriteProvider>(New<AchievementSpriteProvider>(assets));
}

void RegisterProfile(const std::shared_ptr<Locator>& common)
{
    common->Add<IProfileService>(New<ProfileService>(*common));
}

} // namespace Quadrel::Core::Registrations
