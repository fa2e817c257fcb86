/*
 * Turns the JSON dictionary of a selectAds answer into ad slots, each with its ordered line items.
 * A line item is built in layers: values of the slot first, then those of the line item and its
 * first creative, and last the creative's slot overrides, which use the values already set as
 * their fallbacks. The same two helpers parse incentive data and localizations for both the slot
 * and the override layer. A second pass over the answer's errors attaches them to slots by name,
 * adding a slot where none exists.
 */
#include "Packages/CorvaneAds/Managed/SelectAdsMapping.h"

#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Util/CollectionUtil.h"

namespace Corvane::Ads::Managed {

namespace {

using Core::Variant;
using Core::VariantMap;
using Util = Core::CollectionsUtil;

/// The "value" of the first object when the key holds a list of them, else the key itself.
const Variant* Nested(const VariantMap& map, std::string_view key)
{
    // With [{"value": 3}, {"value": 9}] the result is 3. The search ends at the first object even
    // if it has no "value"; that case, like a list without objects, gives null, and the callers
    // then use their fallback.
    const Variant* value = map.Find(key);
    if (const auto* list = value ? value->AsList() : nullptr) {
        for (const Variant& entry : *list)
            if (const auto* object = entry.AsDictionary())
                return object->Find("value");
        return nullptr;
    }
    return value;
}

// A floating-point value loses its fraction, so 2.9 becomes 2. A value that is neither integer nor
// double gives the fallback.
int NestedInt(const VariantMap& map, std::string_view key, int fallback)
{
    const Variant* value = Nested(map, key);
    if (value && value->AsInteger())
        return static_cast<int>(*value->AsInteger());
    if (value && value->AsDouble())
        return static_cast<int>(*value->AsDouble());
    return fallback;
}

bool NestedBool(const VariantMap& map, std::string_view key, bool fallback)
{
    const Variant* value = Nested(map, key);
    return value && value->AsBool() ? *value->AsBool() : fallback;
}

// Entries that aren't objects are skipped; null means the key holds no list or the list holds no
// object.
const VariantMap* FirstObject(const VariantMap& map, std::string_view key)
{
    if (const auto* list = Util::GetList(map, key))
        for (const Variant& entry : *list)
            if (const auto* object = entry.AsDictionary())
                return object;
    return nullptr;
}

// An absent text reaches `ToEnum` as nullopt together with the fallback, so each caller picks the
// enumerator for a missing key.
template <class T> T EnumOf(const VariantMap& map, std::string_view key, T fallback)
{
    const auto text = Util::FindString(map, key);
    return EnumUtil::ToEnum<T>(text ? std::optional<std::string_view>(*text) : std::nullopt, fallback);
}

// Runs once for the slot and again for the overrides. Each run builds a new credit and takes a
// text missing from `source` from the previous credit, so an override that holds only a new claim
// keeps the old signature and payload.
void ParseIncentivization(LineItem& item, const VariantMap& source)
{
    if (!item.IsIncentivized())
        return;
    auto credit = std::make_shared<UniZuvaCredit>();
    // This raw pointer stays valid while the texts below are read, because the item owns the old
    // credit until the new one is moved in.
    const auto* old = item.IncentivizedCredit.get();
    credit->SlotName = Util::GetString(source, "name", old ? old->SlotName.value_or("") : "");
    credit->RewardClaim = Util::GetString(source, "w2eRewardClaim", old ? old->RewardClaim.value_or("") : "");
    credit->RewardClaimSignature =
        Util::GetString(source, "w2eRewardClaimSignature", old ? old->RewardClaimSignature.value_or("") : "");
    credit->ProviderPayload =
        Util::GetString(source, "w2eProviderPayload", old ? old->ProviderPayload.value_or("") : "");
    credit->ProviderPayloadSignature =
        Util::GetString(source, "w2eProviderPayloadSignature", old ? old->ProviderPayloadSignature.value_or("") : "");
    item.IncentivizedCredit = std::move(credit);
    item.IncentivizedActivityId = Util::GetString(source, "w2eActivityId", item.IncentivizedActivityId);
    // The reward is replaced as a whole: fields missing from the new object are not filled from
    // the old reward. Without a reward object the old one stays.
    if (const auto* reward = FirstObject(source, "w2eRewards"))
        item.IncentivizedReward =
            Reward{Util::GetString(*reward, "type"), Util::GetString(*reward, "value"),
                   Util::GetString(*reward, "validity"), Util::GetString(*reward, "validitySignature")};
}

// Unlike the credit, localizations are read for items of every kind.
void ParseLocalizationMap(LineItem& item, const VariantMap& source)
{
    const auto* texts = FirstObject(source, "w2eLocalizationMaps");
    if (!texts)
        return;
    // The new map replaces the old one instead of merging with it: after "en" and "de" from the
    // slot, an override holding only "fr" leaves just "fr". An empty object therefore clears all
    // texts, while a missing one returned above and kept them.
    item.IncentivizedLocalizations.clear();
    for (const auto& [key, value] : *texts)
        item.IncentivizedLocalizations[key] = value.AsString() ? *value.AsString() : value.ToString();
}

AdContent ParseAdContent(const VariantMap& map)
{
    AdContent content;
    content.Id = Util::GetLong(map, "id", 0);
    content.SubType = Util::GetString(map, "subtype");
    content.PayloadDataType = EnumOf(map, "payloadType", PayloadType::None);
    content.Payload = Util::GetString(map, "payload");
    content.PayloadBaseUrl = Util::GetString(map, "payloadBaseUrl");
    content.Bitrate = Util::GetInt(map, "bitrate", 0);
    content.OfferText = Util::GetString(map, "text");
    content.OfferSubText = Util::GetString(map, "subtext");
    content.VideoProgressType = EnumOf(map, "videoProgressType", ProgressType::None);
    content.ContentClass = EnumOf(map, "class", ContentClassType::Unsupported);
    // The inner lookup is only the default of the outer one, so "vendorIntegrationCode" takes
    // precedence when both keys are present.
    content.Vic = Util::GetString(map, "vendorIntegrationCode", Util::GetString(map, "w2eVendorIntegrationCode"));
    content.ThirdPartyUserId = Util::GetString(map, "thirdPartyUserId");
    // A percentage is limited to 0..100 and scaled to 0..1: 40 becomes 0.4, 150 becomes 1.0, and a
    // missing value counts as 100 and gives 1.0.
    content.Opacity = static_cast<float>(std::clamp(Util::GetInt(map, "opacity", 100), 0, 100)) / 100.0F;
    content.Height = Util::GetInt(map, "height", 0);
    content.Width = Util::GetInt(map, "width", 0);
    content.SizeType = Util::GetString(map, "sizeType");
    return content;
}

// Each current value is passed as the fallback, so a key absent from the overrides leaves the
// slot's setting alone. This works only after the slot's values have been written to the item.
void SetOverrides(LineItem& item, const VariantMap& overrides)
{
    item.RotationInterval = NestedInt(overrides, "rotationIntervals", item.RotationInterval);
    item.RotationCap = NestedInt(overrides, "rotationCaps", item.RotationCap);
    // The check is needed because the fallback here is None and not the current type; without it,
    // overrides that don't mention a type would erase the slot's.
    if (overrides.Contains("type"))
        item.Type = EnumOf(overrides, "type", AdSlotType::None);
    item.CloseDelay = Util::GetInt(overrides, "interstitialCloseDelay", item.CloseDelay);
    item.LoadTimeout = Util::GetInt(overrides, "loadTimeout", item.LoadTimeout);
    item.ProviderTimeout = NestedInt(overrides, "providerTimeout", item.ProviderTimeout);
    item.ToastDuration = NestedInt(overrides, "toastDuration", item.ToastDuration);
    item.ClickThroughEnabled = NestedBool(overrides, "clickThroughEnabled", item.ClickThroughEnabled);
    item.PrecacheTTL = NestedInt(overrides, "precacheTTL", item.PrecacheTTL);
    // Comes after the type has been overridden, because the parser first asks the item whether it
    // is incentivized.
    ParseIncentivization(item, overrides);
    ParseLocalizationMap(item, overrides);
}

// `slot` supplies the settings that all line items of the slot share, and `source` is the line
// item's own object. The order of the steps matters, since later layers overwrite or fall back on
// earlier ones.
std::shared_ptr<LineItem> CreateLineItem(const VariantMap& slot, const VariantMap& source, const std::string& requestId)
{
    auto item = std::make_shared<LineItem>();
    item->RequestId = requestId;
    item->AdSlotName = Util::GetString(slot, "name");
    item->RotationInterval = Util::GetInt(slot, "rotationInterval", -1);
    item->PrestitialLoadInterval = Util::GetInt(slot, "prestitialLoadInterval", -1);
    item->RotationCap = Util::GetInt(slot, "rotationCap", 0);
    item->Type = EnumOf(slot, "type", AdSlotType::None);
    item->CloseDelay = Util::GetInt(slot, "interstitialCloseDelay", -1);
    item->LoadTimeout = Util::GetInt(slot, "loadTimeout", -1);
    item->ProviderTimeout = NestedInt(slot, "providerTimeout", -1);
    item->ToastDuration = NestedInt(slot, "toastDuration", 5);
    item->ClickThroughEnabled = NestedBool(slot, "clickThroughEnabled", false);
    item->PrecacheTTL = NestedInt(slot, "precacheTTL", -1);
    // Only the first creative object is used. Without one the item is still returned, with its
    // creative fields at their defaults and no overrides applied.
    const VariantMap* creative = FirstObject(source, "creatives");
    // Set ahead of the incentive parsing below, which depends on what the item says of itself at
    // that moment.
    if (creative)
        item->RewardCreative = Util::GetBool(*creative, "incentivized", false);
    ParseIncentivization(*item, slot);
    ParseLocalizationMap(*item, slot);

    item->LineItemId = Util::GetInt(source, "id", 0);
    item->ImpressionId = Util::GetString(source, "impressionId");
    item->ImpressionCap = Util::GetLong(source, "impressionCap", 0);
    item->EventCap = Util::GetLong(source, "eventCap", 0);
    item->EventDailyCap = Util::GetLong(source, "eventDailyCap", 0);
    item->Priority = Util::GetInt(source, "priority", 0);
    item->CPM = Util::GetDouble(source, "cpm", 0);
    if (creative) {
        item->RewardCreative = Util::GetBool(*creative, "incentivized", false);
        item->CreativeId = Util::GetInt(*creative, "id", 0);
        item->CreativeType = EnumOf(*creative, "type", AdCreativeType::None);
        item->RedirectUrl = Util::GetString(*creative, "redirect");
        item->Duration = Util::GetInt(*creative, "duration", -1);
        item->ProviderId = Util::GetString(*creative, "providerId");
        item->InternalFeaturesAccess = Util::GetBool(*creative, "internalFeaturesAccess", false);
        item->CloseAdOnClickthrough = Util::GetBool(*creative, "closeAdOnClickthrough", false);
        item->UseThirdPartyRefreshRate = Util::GetBool(*creative, "useThirdPartyRefreshRate", false);
        // Entries that aren't objects are dropped here, whereas a tracking URL entry that isn't
        // text is kept in its `ToString` form.
        if (const auto* contents = Util::GetList(*creative, "contents"))
            for (const Variant& entry : *contents)
                if (const auto* object = entry.AsDictionary())
                    item->AdContents.push_back(ParseAdContent(*object));
        if (const auto* urls = Util::GetList(*creative, "trackingURLs"))
            for (const Variant& url : *urls)
                item->TrackingUrls.push_back(url.AsString() ? *url.AsString() : url.ToString());
        // Has to follow the slot's values, which serve as fallbacks for whatever the overrides
        // leave out.
        if (const auto* overrides = Util::GetDictionary(*creative, "adSlotOverrides"))
            SetOverrides(*item, *overrides);
    }
    // Done last because applying the overrides can replace the credit object, and an impression id
    // set on the earlier one would be lost with it.
    if (item->IncentivizedCredit)
        item->IncentivizedCredit->ImpressionId = item->ImpressionId;
    return item;
}

} // namespace

std::optional<AdSlotList> MapSelectAdsResponse(const SelectAdsResponse& response)
{
    // No dictionary gives nullopt, while a dictionary without slots or errors gives an empty list,
    // so callers can tell the two apart.
    if (!response.ResponseDictionary) {
        AdLogger::Info("AdEntityMapper From: response dictionary null");
        return std::nullopt;
    }
    const VariantMap& body = *response.ResponseDictionary;
    AdSlotList slots;
    // Searches the list in sequence, which keeps the answer's order without a separate index. It
    // captures `slots` by reference and so also sees entries added later.
    const auto find = [&slots](const std::string& name) {
        return std::find_if(slots.begin(), slots.end(), [&](const auto& entry) { return entry.first == name; });
    };
    if (const auto* list = Util::GetList(body, "adSlots")) {
        for (const Variant& entry : *list) {
            const auto* object = entry.AsDictionary();
            if (!object)
                continue;
            auto slot = std::make_shared<AdSlot>();
            slot->AdSlotName = Util::GetString(*object, "name");
            slot->RequestId = response.RequestId;
            slot->ShouldRetryLoad = Util::GetBool(*object, "shouldRetryLoad", false);
            slot->LoadTimeoutSeconds = Util::GetInt(*object, "loadTimeoutSeconds", 0);
            slot->LoadRetryDurationSeconds = Util::GetInt(*object, "loadRetryDurationSeconds", 0);
            slot->LoadRetryBackoffExponent = Util::GetFloat(*object, "loadRetryBackoffExponent", 0);
            if (const auto* items = Util::GetList(*object, "lineItems"))
                for (const Variant& item : *items)
                    if (const auto* itemObject = item.AsDictionary())
                        slot->Ads.push_back(CreateLineItem(*object, *itemObject, response.RequestId));
            // The first slot of a name wins; a later one is logged and dropped together with its
            // line items.
            if (find(slot->AdSlotName) != slots.end()) {
                AdLogger::Error("AdEntityMapper ParseAdSlots: Duplicate ad slot " + slot->AdSlotName + " found");
                continue;
            }
            slots.emplace_back(slot->AdSlotName, std::move(slot));
        }
    }
    // Runs after the slots are in place, so that an error can join the slot it names. That slot
    // keeps its ads, and a name not seen before gets a new slot without ads. If two errors name
    // the same slot, the later one overwrites the texts.
    if (const auto* errors = Util::GetList(body, "errors")) {
        for (const Variant& entry : *errors) {
            const auto* object = entry.AsDictionary();
            if (!object)
                continue;
            const std::string name = Util::GetString(*object, "adSlotName");
            if (name.empty()) {
                AdLogger::Warning("AdEntityMapper ParseAdSlotErrors: ad slot name is empty");
                continue;
            }
            auto found = find(name);
            // Insertion may reallocate the vector and invalidate iterators, so `found` is taken
            // anew from its result.
            if (found == slots.end())
                found = slots.insert(slots.end(), {name, std::make_shared<AdSlot>()});
            AdSlot& slot = *found->second;
            slot.AdSlotName = name;
            slot.RequestId = response.RequestId;
            slot.ErrorMessage = Util::GetString(*object, "description");
            slot.ServerUnfulfilledBitmask = Util::GetString(*object, "unfulfilledCause");
        }
    }
    return slots;
}

} // namespace Corvane::Ads::Managed
