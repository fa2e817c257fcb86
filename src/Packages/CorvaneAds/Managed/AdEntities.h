#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Ads::Managed {

enum class AdSlotType : std::int32_t {
    None = 0,
    Banner = 1,
    Interstitial = 2,
    Prestitial = 3,
    Rewarded = 4,
    CustomContent = 5,
    DynamicAdPlacement = 6,
    QovConfiguration = 7
};

enum class AdCreativeType : std::int32_t {
    None = 0,
    Image = 1,
    Video = 2,
    Rich = 3,
    ThirdParty = 4,
    Dap = 5,
    Dap_With_FullScreen_Ad = 6,
    Qov_Configuration = 7,
    Cmp = 8
};

/// The member names as they go on the wire; empty for a value outside the enumeration.
std::string_view MemberName(AdSlotType type);
std::string_view MemberName(AdCreativeType type);

/// One entry of a slot's waterfall, as the ad decision engine returned it.
struct LineItem
{
    std::string AdSlotName;
    AdSlotType Type = AdSlotType::None;
    std::string IncentivizedActivityId;
    std::string ImpressionId;
    std::string RequestId;
    /// 0 marks an invalid line item.
    std::int32_t LineItemId = 0;
    /// 0 or less: no creative id.
    std::int32_t CreativeId = 0;
    AdCreativeType CreativeType = AdCreativeType::None;
    std::string ProviderId;
    /// Outside addresses pinged with the impression.
    std::vector<std::string> TrackingUrls;
};

/// One slot of a selectAds answer.
struct AdSlot
{
    std::string AdSlotName;
    /// The line item being loaded or shown.
    std::shared_ptr<LineItem> Ad;
    std::vector<std::shared_ptr<LineItem>> Ads;
    std::string ErrorMessage;
    std::string RequestId;
};

} // namespace Corvane::Ads::Managed
