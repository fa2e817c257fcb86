#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Records that the native ads SDK sends as JSON inside its callbacks. A key fills the member of the same name
// (case-sensitive); an absent key leaves the member at its default; unknown keys are ignored. Texts are optional
// because an absent text and an empty one differ on the wire.

namespace Corvane::Ads {

using OptionalText = std::optional<std::string>;

/// What the SDK loaded for a slot.
struct LoadedAdDetails
{
    OptionalText SlotName;
    OptionalText SlotType;
    OptionalText CreativeType;
    std::int32_t LineItemId = 0;
    std::int32_t CreativeId = 0;
    OptionalText ProviderId;
    OptionalText Network;
    OptionalText AdGroupId;
    OptionalText AdUnitId;
    double Revenue = 0;
    OptionalText CurrencyType;

    static std::optional<LoadedAdDetails> CreateFromJson(const OptionalText& json);
    bool IsNull() const;
    std::string ToString() const;
};

/// One ad network's answer to a load.
struct NetworkResponse
{
    OptionalText NetworkName;
    OptionalText LoadState;
    OptionalText Credentials;
    /// -1 when not reported.
    std::int64_t Latency = -1;
    OptionalText ErrorMessage;

    std::string ToString() const;
};

/// Error details of a failed load or display.
struct AdLifeCycleCallbackDetails
{
    OptionalText ErrorCode;
    OptionalText ErrorMessage;
    std::optional<std::vector<NetworkResponse>> NetworkResponses;

    /// Empty texts and an empty response list read as absent.
    static std::optional<AdLifeCycleCallbackDetails> CreateFromJson(const OptionalText& json);
    /// As sent, for details nested in a callback message.
    static AdLifeCycleCallbackDetails ReadAsSent(const OptionalText& json);
    bool IsNull() const;
    std::string ToString() const;
};

/// Details of a shown ad. Its text form is a stored format: the last banner and full-screen impressions are kept in
/// the preferences that way.
struct AdImpressionDetails
{
    OptionalText impressionId;
    OptionalText slotName;
    OptionalText slotType;
    OptionalText creativeType;
    OptionalText lineItemId;
    OptionalText creativeId;
    OptionalText providerId;
    OptionalText network;
    OptionalText attemptDate;
    OptionalText adGroupId;
    OptionalText adUnitId;

    static std::optional<AdImpressionDetails> CreateFromJson(const OptionalText& json);
    std::string ToString() const;
};

/// Revenue of one impression.
struct AdRevenueDetails
{
    double revenue = 0;
    OptionalText currencyType;
    OptionalText precision;
    OptionalText countryCode;

    static std::optional<AdRevenueDetails> CreateFromJson(const OptionalText& json);
    std::string ToString() const;
};

/// What the game receives for each tracked impression: two records, each sent as a text holding a JSON object.
class AdImpressionData
{
public:
    static constexpr const char* ImpressionDetailsKey = "impressionDetails";
    static constexpr const char* RevenueDetailsKey = "revenueDetails";

    AdImpressionData(std::optional<AdImpressionDetails> impression, std::optional<AdRevenueDetails> revenue);
    /// Both members stay absent unless `data` is an object with both keys.
    explicit AdImpressionData(const OptionalText& data);

    static bool IsImpressionDataNull(const OptionalText& data);

    const std::optional<AdImpressionDetails>& GetAdImpressionDetails() const { return _impression; }
    const std::optional<AdRevenueDetails>& GetAdRevenueDetails() const { return _revenue; }

private:
    std::optional<AdImpressionDetails> _impression;
    std::optional<AdRevenueDetails> _revenue;
};

/// Artwork that an ad offers for the game's HUD.
struct BrandedHudIcon
{
    OptionalText url;
    OptionalText title;
    OptionalText subtext;
    float height = 0;
    float width = 0;

    static std::optional<BrandedHudIcon> CreateFromJson(const OptionalText& json);
};

/// Impression-level revenue, kept as a public record of the package.
struct IlrdInfo
{
    double AdRevenue = 0;
    OptionalText CurrencyType;
    OptionalText Precision;
    OptionalText NetworkName;
    OptionalText NetworkType;
    OptionalText PlacementName;
    OptionalText PlacementType;
    OptionalText Country;
    OptionalText LineItemId;
    OptionalText LineItemName;
};

/// The outcome of an ad-model check: valid when there is no error message.
struct AdValidation
{
    OptionalText ErrorMessage;

    bool IsValid() const { return !ErrorMessage.has_value(); }
};

} // namespace Corvane::Ads
