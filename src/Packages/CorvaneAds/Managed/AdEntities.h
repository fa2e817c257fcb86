#pragma once

#include "Packages/CorvaneAds/Formats/Credit.h"
#include "Runtime/Enum.h"
#include "Runtime/OrderedMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the ad decision engine returned for one ad request: the slots, the waterfall of line items in each, and the
// creative assets of a line item. Plain records filled field by field by the response mapper; a slot owns its line
// items and a line item its contents, credit and reward.

namespace Corvane::Ads::Managed {

class UniZuvaCredit;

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

/// How an asset's payload is read.
enum class PayloadType : std::int32_t { None = 0, Html = 1, Url = 2 };
/// The progress indicator of a video asset.
enum class ProgressType : std::int32_t { None = 0, Timer = 1, PowerBar = 2 };
/// Which asset of a creative an adapter uses.
enum class ContentClassType : std::int32_t {
    Unsupported = 0,
    Content = 1,
    BrandedAsset = 2,
    ThirdParty = 3,
    DapAsset = 4
};

/// Where the native layer places an image or rich creative; `None`: the slot cannot host that creative type.
enum class ImagePlacementType : std::int32_t { None = 0, Banner = 1, Interstitial = 2, DynamicAdPlacement = 3 };
enum class RichPlacementType : std::int32_t { None = 0, Inline = 1, Interstitial = 2, Banner = 3 };

QUADREL_ENUM(AdSlotType, None, Banner, Interstitial, Prestitial, Rewarded, CustomContent, DynamicAdPlacement,
             QovConfiguration)
QUADREL_ENUM(AdCreativeType, None, Image, Video, Rich, ThirdParty, Dap, Dap_With_FullScreen_Ad, Qov_Configuration, Cmp)
QUADREL_ENUM(PayloadType, None, Html, Url)
QUADREL_ENUM(ProgressType, None, Timer, PowerBar)
QUADREL_ENUM(ContentClassType, Unsupported, Content, BrandedAsset, ThirdParty, DapAsset)
QUADREL_ENUM(ImagePlacementType, None, Banner, Interstitial, DynamicAdPlacement)
QUADREL_ENUM(RichPlacementType, None, Inline, Interstitial, Banner)

/// The member names as they go on the wire; empty for a value outside the enumeration.
std::string_view MemberName(AdSlotType type);
std::string_view MemberName(AdCreativeType type);
std::string_view MemberName(PayloadType type);
std::string_view MemberName(ProgressType type);
std::string_view MemberName(ContentClassType type);
std::string_view MemberName(ImagePlacementType type);
std::string_view MemberName(RichPlacementType type);

/// Targeting parameters for ad networks, by group; carried to the native layer untouched.
using TargetingParams = Runtime::OrderedMap<std::string, Runtime::OrderedMap<std::string, std::string>>;

/// One creative asset of a line item.
struct AdContent
{
    using PayloadType = Managed::PayloadType;
    using ProgressType = Managed::ProgressType;
    using ContentClassType = Managed::ContentClassType;

    static constexpr float DEFAULT_OPACITY = 1.0F;

    std::int64_t Id = 0;
    std::string SubType;
    /// HTML markup or an address, as `PayloadDataType` says.
    std::string Payload;
    PayloadType PayloadDataType = PayloadType::None;
    /// Base for relative references in an HTML payload.
    std::string PayloadBaseUrl;
    std::int32_t Bitrate = 0;
    std::string OfferText;
    std::string OfferSubText;
    ProgressType VideoProgressType = ProgressType::None;
    ContentClassType ContentClass = ContentClassType::Unsupported;
    /// Vendor integration code; also the ad unit id that the adapters report.
    std::string Vic;
    std::string ThirdPartyUserId;
    /// Background opacity, 0 to 1.
    float Opacity = DEFAULT_OPACITY;
    std::int32_t Height = 0;
    std::int32_t Width = 0;
    std::string SizeType;
};

/// One entry of a slot's waterfall, as the ad decision engine returned it.
struct LineItem
{
    using AdSlotType = Managed::AdSlotType;
    using AdCreativeType = Managed::AdCreativeType;

    static constexpr std::string_view W2E_CONGRATS_MESSAGE_KEY = "congratsMsg";

    std::string AdSlotName;
    /// Banner rotation, in seconds.
    std::int32_t RotationInterval = 0;
    std::int32_t RotationCap = 0;
    /// Must equal the slot type of the controller that shows it.
    AdSlotType Type = AdSlotType::None;
    std::string IncentivizedActivityId;
    std::optional<Reward> IncentivizedReward;
    std::shared_ptr<UniZuvaCredit> IncentivizedCredit;
    /// Texts of the rewarded flow: the reward toast and the early-close confirmation.
    std::map<std::string, std::string> IncentivizedLocalizations;
    /// Seconds before the full-screen close control is shown.
    std::int32_t CloseDelay = 0;
    std::int32_t LoadTimeout = 0;
    std::string ImpressionId;
    std::string RequestId;
    /// Least seconds between two prestitial showings; 0 or less: the slot setting applies.
    std::int32_t PrestitialLoadInterval = 0;
    bool ClickThroughEnabled = false;
    /// Creative load time-out in seconds; negative: the controller's setting applies.
    std::int32_t ProviderTimeout = 0;
    /// Seconds a precached full-screen ad stays valid.
    std::int32_t PrecacheTTL = 0;
    /// 0 marks an invalid line item.
    std::int32_t LineItemId = 0;
    TargetingParams ThirdPartyTargetingParam;
    TargetingParams FirstPartyTargetingParam;
    std::int64_t ImpressionCap = 0;
    std::int64_t EventCap = 0;
    std::int64_t EventDailyCap = 0;
    std::int32_t Priority = 0;
    /// Price of a thousand impressions.
    double CPM = 0;
    /// 0 or less: no creative id.
    std::int32_t CreativeId = 0;
    /// Decides which creative adapter is built.
    AdCreativeType CreativeType = AdCreativeType::None;
    std::string RedirectUrl;
    std::int32_t Duration = 0;
    std::string ProviderId;
    std::vector<AdContent> AdContents;
    /// Outside addresses pinged with the impression.
    std::vector<std::string> TrackingUrls;
    bool RewardCreative = false;
    std::int32_t ToastDuration = 0;
    bool InternalFeaturesAccess = false;
    bool CloseAdOnClickthrough = false;
    bool UseThirdPartyRefreshRate = false;

    /// A rewarded creative, or a line item of a rewarded slot.
    bool IsIncentivized() const { return RewardCreative || Type == AdSlotType::Rewarded; }
    /// Whether the waterfall already tried this line item.
    bool HasAttemptedLoad() const { return _hasAttemptedLoad; }
    void OnAttemptedLoad() { _hasAttemptedLoad = true; }
    void ResetAttemptedLoad() { _hasAttemptedLoad = false; }
    /// Gives the line item a new request and impression id, to be tried again.
    void OverrideRequestIdAndResetAttemptedLoad(const std::string& requestId);
    /// A consent creative needs no asset; every other kind needs at least one.
    bool HasAdContent() const;
    /// The toast shown once the reward is granted; empty when the answer gave none.
    std::string GetIncentivizedToastMsg() const;

private:
    bool _hasAttemptedLoad = false;
};

/// One slot of a selectAds answer.
struct AdSlot
{
    std::string AdSlotName;
    /// The line item being loaded or shown; set by the controller while it walks `Ads`.
    std::shared_ptr<LineItem> Ad;
    /// The line item tried before `Ad`.
    std::shared_ptr<LineItem> LastAd;
    /// The waterfall, in the server's order.
    std::vector<std::shared_ptr<LineItem>> Ads;
    /// The server's error for the slot; empty when none.
    std::string ErrorMessage;
    std::string RequestId;
    /// The server's unfulfilled-cause bitmask as text; empty when the slot was filled.
    std::string ServerUnfulfilledBitmask;
    /// The slot's permission to retry a failed load, on top of the controller's setting.
    bool ShouldRetryLoad = false;
    std::int32_t LoadTimeoutSeconds = 0;
    /// Base delay before a load retry.
    std::int32_t LoadRetryDurationSeconds = 0;
    float LoadRetryBackoffExponent = 0;
};

} // namespace Corvane::Ads::Managed
