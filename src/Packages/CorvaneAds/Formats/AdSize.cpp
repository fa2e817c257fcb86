#include "Packages/CorvaneAds/Formats/AdSize.h"

#include "Packages/CorvaneAds/Formats/BannerUtils.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Scene.h"

#include <cstdint>

namespace Corvane::Ads {

const AdSize AdSize::Standard{320, 50};
const AdSize AdSize::Leaderboard{728, 90};
const AdSize AdSize::Medium{300, 250};

std::optional<AdSize> AdSize::CreateFromJson(const std::optional<std::string>& json)
{
    if (!json)
        return std::nullopt;
    const Core::VariantMap object = JsonFields::ParseObject(*json);
    return AdSize{static_cast<int>(JsonFields::Integer(object, "Width")),
                  static_cast<int>(JsonFields::Integer(object, "Height"))};
}

AdSize AdSize::MaxWidthWithHeightInDp(int heightInDp)
{
    if (!ZuvaManager::IsAdaptiveBannersEnabled())
        return BannerUtils::GetDefaultAdSize();
    // The screen as it is now: the width stored by a placement is 0 before the first one.
    return {BannerUtils::PixelsToDp(static_cast<int>(Platform::Scene::Current().MainCamera().ScreenSize().X)),
            heightInDp};
}

AdSize AdSize::MaxWidthWithHeightInDp(int phoneHeightInDp, int tabletHeightInDp)
{
    return MaxWidthWithHeightInDp(BannerUtils::IsTablet() ? tabletHeightInDp : phoneHeightInDp);
}

std::string AdSize::ToString() const
{
    return Core::Variant(Core::VariantMap{{"Width", std::int64_t{Width}}, {"Height", std::int64_t{Height}}}).ToString();
}

} // namespace Corvane::Ads
