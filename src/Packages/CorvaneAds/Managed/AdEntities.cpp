#include "Packages/CorvaneAds/Managed/AdEntities.h"

#include <array>

namespace Corvane::Ads::Managed {

std::string_view MemberName(AdSlotType type)
{
    static constexpr std::array<std::string_view, 8> names = {
        "None",     "Banner",        "Interstitial",       "Prestitial",
        "Rewarded", "CustomContent", "DynamicAdPlacement", "QovConfiguration"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view();
}

std::string_view MemberName(AdCreativeType type)
{
    static constexpr std::array<std::string_view, 9> names = {
        "None", "Image", "Video", "Rich", "ThirdParty", "Dap", "Dap_With_FullScreen_Ad", "Qov_Configuration", "Cmp"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view();
}

} // namespace Corvane::Ads::Managed
