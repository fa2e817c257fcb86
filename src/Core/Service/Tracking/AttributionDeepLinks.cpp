/*
 * Translates attribution parameters into a game link in a fixed order of preference. `GameLinkOf`
 * logs the parameters with tokens masked, flattens them and looks for a referrer first; only
 * without one does it ask `FindPromotion` for a gift. A promotion is itself JSON text inside a
 * parameter, so it is parsed a second time there. The functions keep no state between calls, and
 * an unusable link ends in an empty result rather than an error for the caller.
 */
#include "Core/Service/Tracking/AttributionDeepLinks.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Platform/Net/Uri.h"

#include <array>
#include <regex>

namespace Quadrel::Core {
namespace {

/// Where a promotion may be, in the order it is looked for.
constexpr std::array<std::string_view, 6> PromotionKeys{"af_sub1", "af_sub2", "af_sub3",
                                                        "af_sub4", "af_sub5", "deep_link_sub2"};
constexpr std::string_view ReferrerKey = "deep_link_sub1";
constexpr std::string_view TokenKey = "token";

// Nested objects are logged under a dotted path: `{"a": {"b": "1"}}` gives the key "a.b" with the
// value "1".
void LogParameters(const Platform::JsonValue::Members& parameters, const std::string& prefix)
{
    for (const auto& [key, value] : parameters) {
        if (value.IsObject()) {
            LogParameters(value.AsObject(), prefix + key + ".");
            continue;
        }
        std::string text = value.IsString() ? value.AsString() : value.ToString();
        // A member named "token" is masked whole. Any other value may itself be JSON text, as the
        // promotion parameters are, so the tokens inside it are masked instead.
        text =
            key == TokenKey ? std::string(AttributionDeepLinks::MaskedValue) : AttributionDeepLinks::MaskTokens(text);
        Logger::Info("[AppsFlyerTrackService]::LogDeepLinkParams key: {0} value: {1}", prefix + key, text);
    }
}

} // namespace

void PromoComplexData::MapJson(Platform::JsonFields& json)
{
    json("type", Type);
    json("event_id", EventId);
    json("token", Token);
}

std::string PromoComplexData::ToString() const
{
    return "type: " + Type + ", event_id: " + std::to_string(EventId) +
           ", token: " + std::string(AttributionDeepLinks::MaskedValue);
}

std::string AttributionDeepLinks::MaskTokens(std::string_view text)
{
    // Matches a string member up to its real closing quote, stepping over escaped characters:
    // `{"token": "a\"b"}` becomes `{"token": "***"}`. `MaskedValue` must not begin with a digit,
    // which would join the "$1" before it into another group number, nor contain a dollar sign.
    static const std::regex token(R"re(("token"\s*:\s*")(?:[^"\\]|\\.)*")re");
    return std::regex_replace(std::string(text), token, "$1" + std::string(MaskedValue) + "\"");
}

std::optional<PromoComplexData> AttributionDeepLinks::FindPromotion(const FlatParameters& parameters)
{
    for (const std::string_view key : PromotionKeys) {
        const auto found = parameters.find(key);
        if (found == parameters.end())
            continue;
        if (found->second.empty()) {
            Logger::Warn("[AppsFlyerTrackService]::ExtractParamsViaDeserializer {0} value is null or empty", key);
            continue;
        }
        Logger::Info("[AppsFlyerTrackService]::ExtractParamsViaDeserializer trying to parse {0} jsonString: {1}", key,
                     MaskTokens(found->second));
        // A parameter that fails to parse, or lacks a type or a token, does not end the search:
        // with plain text in "af_sub1", a complete promotion in "af_sub2" is still found.
        try {
            auto promotion = Platform::FromJson<PromoComplexData>(found->second);
            if (!promotion.Type.empty() && !promotion.Token.empty())
                return promotion;
        } catch (const Platform::JsonException& error) {
            Logger::Error("[AppsFlyerTrackService]::ExtractParamsViaDeserializer Error parsing {0}: {1}", key,
                          error.what());
        }
    }
    return std::nullopt;
}

std::optional<std::string> AttributionDeepLinks::GameLinkOf(const Platform::JsonValue::Members* parameters)
{
    Logger::Warn("[AppsFlyerTrackService]::ProcessDeepLink");
    if (!parameters) {
        Logger::Warn("[AppsFlyerTrackService]::ProcessDeepLink deepLinkEventArgs is null!");
        return std::nullopt;
    }
    LogParameters(*parameters, "");
    const FlatParameters flat = Util::Flatten(*parameters);

    if (const auto referrer = flat.find(ReferrerKey); referrer != flat.end() && !referrer->second.empty()) {
        // Escaping keeps the referrer a single value: "a&b" is written as "a%26b".
        std::string link = std::string(InvitationLinkPrefix) + Platform::Uri::EscapeDataString(referrer->second);
        Logger::Info("[AppsFlyerTrackService]::[ProcessReferrerId] url_scheme: {0}", link);
        return link;
    }
    const auto promotion = FindPromotion(flat);
    if (!promotion) {
        Logger::Error("[AppsFlyerTrackService]::ProcessDeepLink could not processed!");
        return std::nullopt;
    }
    // The head is kept apart from the token so that the log line can show the link with the mask
    // in its place. Event 7 with the token "x/y" gives a link ending in "7&token=x%2Fy".
    const std::string head = std::string(GiftLinkPrefix) + std::to_string(promotion->EventId) + "&token=";
    Logger::Info("[AppsFlyerTrackService]::ProcessDeepLink Campaign: {0}, link: {1}", promotion->ToString(),
                 head + std::string(MaskedValue));
    return head + Platform::Uri::EscapeDataString(promotion->Token);
}

} // namespace Quadrel::Core
