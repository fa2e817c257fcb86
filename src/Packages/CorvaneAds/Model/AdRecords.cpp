/*
 * Turns the ads SDK's JSON texts into typed records and back. Each `CreateFromJson` gives no
 * record for an absent text; a present one goes through `ParseObject`, whose exception reaches the
 * caller when the text is not an object, and is then read member by member with defaults for what
 * is missing. The writers differ: error details and network responses leave blank members out,
 * while loaded-ad, impression and revenue details write every key, with null for an absent text.
 */
#include "Packages/CorvaneAds/Model/AdRecords.h"

#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Ads {

using Core::Variant;
using Core::VariantMap;
using namespace JsonFields;

namespace {

// Only an absent or zero-length text is blank here, so a single space is kept; the `IsBlank` in
// Text.h counts white space as blank too.
bool IsBlank(const OptionalText& text)
{
    return !text || text->empty();
}

// Leaves the key out instead of writing null, so an absent and an empty text look the same in the
// output.
void SetIfPresent(VariantMap& object, std::string key, const OptionalText& text)
{
    if (!IsBlank(text))
        object.Set(std::move(key), *text);
}

NetworkResponse ReadNetworkResponse(const VariantMap& object)
{
    NetworkResponse response;
    response.NetworkName = Text(object, "NetworkName");
    response.LoadState = Text(object, "LoadState");
    response.Credentials = Text(object, "Credentials");
    // The fallback of -1 keeps an unreported latency apart from a real 0.
    response.Latency = Integer(object, "Latency", -1);
    response.ErrorMessage = Text(object, "ErrorMessage");
    return response;
}

VariantMap NetworkResponseObject(const NetworkResponse& response)
{
    VariantMap object;
    SetIfPresent(object, "NetworkName", response.NetworkName);
    SetIfPresent(object, "LoadState", response.LoadState);
    SetIfPresent(object, "Credentials", response.Credentials);
    // A latency of 0 is written and -1 is left out, which `ReadNetworkResponse` turns back into
    // -1.
    if (response.Latency >= 0)
        object.Set("Latency", response.Latency);
    SetIfPresent(object, "ErrorMessage", response.ErrorMessage);
    return object;
}

} // namespace

// The text `{}` still gives a record, with every member at its default; `IsNull` is how a caller
// recognises that case.
std::optional<LoadedAdDetails> LoadedAdDetails::CreateFromJson(const OptionalText& json)
{
    if (!json)
        return std::nullopt;
    const VariantMap object = ParseObject(*json);
    LoadedAdDetails details;
    details.SlotName = Text(object, "SlotName");
    details.SlotType = Text(object, "SlotType");
    details.CreativeType = Text(object, "CreativeType");
    details.LineItemId = static_cast<std::int32_t>(Integer(object, "LineItemId"));
    details.CreativeId = static_cast<std::int32_t>(Integer(object, "CreativeId"));
    details.ProviderId = Text(object, "ProviderId");
    details.Network = Text(object, "Network");
    details.AdGroupId = Text(object, "AdGroupId");
    details.AdUnitId = Text(object, "AdUnitId");
    details.Revenue = Number(object, "Revenue");
    details.CurrencyType = Text(object, "CurrencyType");
    return details;
}

// True only while every member has its default. An empty text counts as present, whereas an id or
// revenue sent as 0 cannot be told from one that was not sent.
bool LoadedAdDetails::IsNull() const
{
    return !SlotName && !SlotType && !CreativeType && LineItemId == 0 && CreativeId == 0 && !ProviderId && !Network &&
           !AdGroupId && !AdUnitId && Revenue == 0.0 && !CurrencyType;
}

// Absent texts are written as null, which `Text` reads back as absent.
std::string LoadedAdDetails::ToString() const
{
    return Variant(VariantMap{{"SlotName", Value(SlotName)},
                              {"SlotType", Value(SlotType)},
                              {"CreativeType", Value(CreativeType)},
                              {"LineItemId", LineItemId},
                              {"CreativeId", CreativeId},
                              {"ProviderId", Value(ProviderId)},
                              {"Network", Value(Network)},
                              {"AdGroupId", Value(AdGroupId)},
                              {"AdUnitId", Value(AdUnitId)},
                              {"Revenue", Revenue},
                              {"CurrencyType", Value(CurrencyType)}})
        .ToString();
}

std::string NetworkResponse::ToString() const
{
    return Variant(NetworkResponseObject(*this)).ToString();
}

// Keeps what `CreateFromJson` clears: empty texts stay empty, and an empty list stays present. An
// absent text gives details with nothing set.
AdLifeCycleCallbackDetails AdLifeCycleCallbackDetails::ReadAsSent(const OptionalText& json)
{
    AdLifeCycleCallbackDetails details;
    if (!json)
        return details;
    const VariantMap object = ParseObject(*json);
    details.ErrorCode = Text(object, "ErrorCode");
    details.ErrorMessage = Text(object, "ErrorMessage");
    if (const Variant* responses = object.Find("NetworkResponses"); responses != nullptr && responses->AsList()) {
        details.NetworkResponses.emplace();
        // An entry that is not an object becomes a default response, so the list keeps its length
        // and order: `[{"Latency":40}, 5]` gives two responses with latencies 40 and -1.
        for (const Variant& entry : *responses->AsList())
            details.NetworkResponses->push_back(entry.AsDictionary() ? ReadNetworkResponse(*entry.AsDictionary())
                                                                     : NetworkResponse{});
    }
    return details;
}

// Clears the blank members after reading, so `{"ErrorCode":"","NetworkResponses":[]}` returns
// details with nothing set, not an absent result.
std::optional<AdLifeCycleCallbackDetails> AdLifeCycleCallbackDetails::CreateFromJson(const OptionalText& json)
{
    if (!json)
        return std::nullopt;
    AdLifeCycleCallbackDetails details = ReadAsSent(json);
    if (IsBlank(details.ErrorCode))
        details.ErrorCode.reset();
    if (IsBlank(details.ErrorMessage))
        details.ErrorMessage.reset();
    if (details.NetworkResponses && details.NetworkResponses->empty())
        details.NetworkResponses.reset();
    return details;
}

// Blank means the same here as in the resets of `CreateFromJson`, so details from either reader
// give the same answer. A list holding one default response is enough to make this false.
bool AdLifeCycleCallbackDetails::IsNull() const
{
    return IsBlank(ErrorCode) && IsBlank(ErrorMessage) && (!NetworkResponses || NetworkResponses->empty());
}

std::string AdLifeCycleCallbackDetails::ToString() const
{
    VariantMap object;
    SetIfPresent(object, "ErrorCode", ErrorCode);
    SetIfPresent(object, "ErrorMessage", ErrorMessage);
    if (NetworkResponses && !NetworkResponses->empty()) {
        Core::VariantList responses;
        // A response with nothing set still adds an object, so the number of responses survives.
        for (const NetworkResponse& response : *NetworkResponses)
            responses.emplace_back(NetworkResponseObject(response));
        object.Set("NetworkResponses", std::move(responses));
    }
    return Variant(std::move(object)).ToString();
}

// The ids are texts here, unlike the integers in `LoadedAdDetails`. A JSON number 42 is accepted
// and becomes "42", since `Text` renders a value that is not a string as its JSON.
std::optional<AdImpressionDetails> AdImpressionDetails::CreateFromJson(const OptionalText& json)
{
    if (!json)
        return std::nullopt;
    const VariantMap object = ParseObject(*json);
    AdImpressionDetails details;
    details.impressionId = Text(object, "impressionId");
    details.slotName = Text(object, "slotName");
    details.slotType = Text(object, "slotType");
    details.creativeType = Text(object, "creativeType");
    details.lineItemId = Text(object, "lineItemId");
    details.creativeId = Text(object, "creativeId");
    details.providerId = Text(object, "providerId");
    details.network = Text(object, "network");
    details.attemptDate = Text(object, "attemptDate");
    details.adGroupId = Text(object, "adGroupId");
    details.adUnitId = Text(object, "adUnitId");
    return details;
}

// The keys must stay the ones `CreateFromJson` looks up: after a rename, texts stored earlier
// would read that member as absent.
std::string AdImpressionDetails::ToString() const
{
    return Variant(VariantMap{{"impressionId", Value(impressionId)},
                              {"slotName", Value(slotName)},
                              {"slotType", Value(slotType)},
                              {"creativeType", Value(creativeType)},
                              {"lineItemId", Value(lineItemId)},
                              {"creativeId", Value(creativeId)},
                              {"providerId", Value(providerId)},
                              {"network", Value(network)},
                              {"attemptDate", Value(attemptDate)},
                              {"adGroupId", Value(adGroupId)},
                              {"adUnitId", Value(adUnitId)}})
        .ToString();
}

// A missing or non-numeric revenue becomes 0, the same as a reported 0.
std::optional<AdRevenueDetails> AdRevenueDetails::CreateFromJson(const OptionalText& json)
{
    if (!json)
        return std::nullopt;
    const VariantMap object = ParseObject(*json);
    AdRevenueDetails details;
    details.revenue = Number(object, "revenue");
    details.currencyType = Text(object, "currencyType");
    details.precision = Text(object, "precision");
    details.countryCode = Text(object, "countryCode");
    return details;
}

std::string AdRevenueDetails::ToString() const
{
    return Variant(VariantMap{{"revenue", revenue},
                              {"currencyType", Value(currencyType)},
                              {"precision", Value(precision)},
                              {"countryCode", Value(countryCode)}})
        .ToString();
}

AdImpressionData::AdImpressionData(std::optional<AdImpressionDetails> impression,
                                   std::optional<AdRevenueDetails> revenue) :
    _impression(std::move(impression)), _revenue(std::move(revenue))
{}

// Uses `Deserialize` directly, not `ParseObject`, so a parsed value that is no object leaves both
// records absent instead of raising the format exception.
AdImpressionData::AdImpressionData(const OptionalText& data)
{
    if (!data)
        return;
    const Variant value = Core::Json::Deserialize(*data);
    const VariantMap* object = value.AsDictionary();
    if (object == nullptr || !object->Contains(ImpressionDetailsKey) || !object->Contains(RevenueDetailsKey))
        return;
    // The text under each key is parsed again by the record's own reader, which does throw when
    // that text is not an object. A key holding null gives no text and so no record.
    _impression = AdImpressionDetails::CreateFromJson(Text(*object, ImpressionDetailsKey));
    _revenue = AdRevenueDetails::CreateFromJson(Text(*object, RevenueDetailsKey));
}

// Applies the constructor's conditions to the outer object, so the two must change together. The
// records are not parsed, so a false result does not promise that both can be read.
bool AdImpressionData::IsImpressionDataNull(const OptionalText& data)
{
    if (!data)
        return true;
    const Variant value = Core::Json::Deserialize(*data);
    const VariantMap* object = value.AsDictionary();
    return object == nullptr || !object->Contains(ImpressionDetailsKey) || !object->Contains(RevenueDetailsKey);
}

// The sizes are read as double and narrowed to float; a missing one is 0.
std::optional<BrandedHudIcon> BrandedHudIcon::CreateFromJson(const OptionalText& json)
{
    if (!json)
        return std::nullopt;
    const VariantMap object = ParseObject(*json);
    BrandedHudIcon icon;
    icon.url = Text(object, "url");
    icon.title = Text(object, "title");
    icon.subtext = Text(object, "subtext");
    icon.height = static_cast<float>(Number(object, "height"));
    icon.width = static_cast<float>(Number(object, "width"));
    return icon;
}

} // namespace Corvane::Ads
