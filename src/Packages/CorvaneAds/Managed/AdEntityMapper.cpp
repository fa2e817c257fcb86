/*
 * Builds the slots and waterfalls from a selectAds answer, and a reward from a completeActivity
 * answer. Each line item is filled in layers: first the settings of its slot, then its own fields,
 * then its first creative, and last that creative's adSlotOverrides, so a later layer wins over an
 * earlier one. The order also matters for rewarded items, because the incentivization step looks
 * at fields that earlier steps have set. Slot errors are read after the slots, so that they can
 * attach to a slot already in the map.
 */
#include "Packages/CorvaneAds/Managed/AdEntityMapper.h"

#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Util/CollectionUtil.h"
#include "Packages/CorvaneAds/Util/EnumUtil.h"

#include <algorithm>

namespace Corvane::Ads::Managed {

namespace {

using Core::Variant;
using Core::VariantList;
using Core::VariantMap;
using Util = Ads::CollectionUtil;

std::string Text(const VariantMap& object, std::string_view key, std::string_view fallback = {})
{
    return Util::GetString(object, key, fallback);
}

template <class E> E EnumOf(const VariantMap& object, std::string_view key, E fallback)
{
    // The text is kept in a local because ToEnum receives a view into it.
    const std::optional<std::string> text = Util::FindString(object, key);
    return EnumUtil::ToEnum<E>(text ? std::optional<std::string_view>(*text) : std::nullopt, fallback);
}

/// The objects of a list entry, in order; nothing when the entry is no list.
std::vector<const VariantMap*> Objects(const VariantMap& object, std::string_view key)
{
    // The pointers lead into the caller's map, so they are good only while that map lives
    // unchanged. Elements of another kind are skipped: a list of a number, an object and a null
    // gives one pointer.
    std::vector<const VariantMap*> objects;
    if (const VariantList* list = Util::GetList(object, key))
        for (const Variant& item : *list)
            if (const VariantMap* element = item.AsDictionary())
                objects.push_back(element);
    return objects;
}

const VariantMap* FirstObject(const VariantMap& object, std::string_view key)
{
    // Takes the first element that is an object, which need not be the first element of the list.
    const std::vector<const VariantMap*> objects = Objects(object, key);
    return objects.empty() ? nullptr : objects.front();
}

/// Some settings come either as a value or as a list of objects whose first holds it under "value".
const VariantMap& NestedSource(const VariantMap& object, std::string_view key, std::string& valueKey)
{
    // For "providerTimeout": [{"value": 8}] the result is the inner object and valueKey is
    // "value"; for "providerTimeout": 8 it is the outer object and valueKey is "providerTimeout".
    // Both forms then read as 8. A list without objects takes the second path too. The returned
    // reference points into the argument, not to a copy.
    if (const VariantMap* first = FirstObject(object, key)) {
        valueKey = "value";
        return *first;
    }
    valueKey = key;
    return object;
}

int GetIntFromNestedValue(const VariantMap& object, std::string_view key, int fallback)
{
    // NestedSource fills this key, so it must run before the read that uses it.
    std::string valueKey;
    const VariantMap& source = NestedSource(object, key, valueKey);
    return Util::GetInt(source, valueKey, fallback);
}

bool GetBoolFromNestedValue(const VariantMap& object, std::string_view key, bool fallback)
{
    std::string valueKey;
    const VariantMap& source = NestedSource(object, key, valueKey);
    return Util::GetBool(source, valueKey, fallback);
}

/// The object's entries as texts; null entries are left out.
std::map<std::string, std::string> TextMap(const VariantMap& object)
{
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : object)
        if (!value.IsNull())
            texts[key] = Text(object, key);
    return texts;
}

std::optional<TargetingParams> CreateTargetingItems(const VariantMap& object, std::string_view key)
{
    const VariantMap* targeting = Util::GetDictionary(object, key);
    // None tells the caller to leave its field alone, while an empty dictionary gives an empty set
    // of targeting that replaces the field.
    if (targeting == nullptr)
        return std::nullopt;
    TargetingParams items;
    for (const auto& [name, value] : *targeting) {
        if (value.IsNull()) {
            AdLogger::Warning("AdEntityMapper CreateTargetingItems: null targeting value for key " + name);
            continue;
        }
        // A value of another kind has no meaning as targeting and is left out.
        if (const VariantMap* group = value.AsDictionary()) {
            // A group whose entries are all null is still set under its name, with nothing in it.
            Runtime::OrderedMap<std::string, std::string> entries;
            for (const auto& [entryKey, entryValue] : *group)
                if (!entryValue.IsNull())
                    entries.Set(entryKey, Text(*group, entryKey));
            items.Set(name, std::move(entries));
        }
    }
    return items;
}

Reward CreateIncentivizedReward(const VariantMap& object)
{
    // The fields are read with an empty text as fallback, unlike the reward of a completeActivity
    // answer, whose unset fields are copied as unset.
    Reward reward;
    reward.type = Text(object, "type");
    reward.value = Text(object, "value");
    reward.validity = Text(object, "validity");
    reward.validitySignature = Text(object, "validitySignature");
    return reward;
}

// Runs once for the slot and again for the overrides. A field missing from the second source keeps
// the value of the first: if the slot gives a claim and the overrides give only a name, the new
// credit has the new name and the old claim. Only the five texts below carry over, because a new
// credit is built each time; anything else set on the old one is lost.
std::shared_ptr<UniZuvaCredit> CreateIncentivizedCredit(const LineItem& item, const VariantMap& source)
{
    const UniZuvaCredit* previous = item.IncentivizedCredit.get();
    const auto fallback = [previous](const OptionalText UniZuvaCredit::* field) {
        return previous ? (previous->*field).value_or("") : std::string();
    };
    // The fallback texts are temporaries that live until this whole expression ends, so the views
    // that Text takes of them stay valid during the calls. The new credit is complete before the
    // assignment in the caller releases the previous one.
    return std::make_shared<UniZuvaCredit>(
        Text(source, "name", fallback(&UniZuvaCredit::SlotName)),
        Text(source, "w2eRewardClaim", fallback(&UniZuvaCredit::RewardClaim)),
        Text(source, "w2eRewardClaimSignature", fallback(&UniZuvaCredit::RewardClaimSignature)),
        Text(source, "w2eProviderPayload", fallback(&UniZuvaCredit::ProviderPayload)),
        Text(source, "w2eProviderPayloadSignature", fallback(&UniZuvaCredit::ProviderPayloadSignature)));
}

void ParseIncentivization(LineItem& item, const VariantMap& source)
{
    // Depends on RewardCreative and Type, so both must be set before this call. For any other line
    // item the credit, activity id and reward stay as they are.
    if (!item.IsIncentivized())
        return;
    item.IncentivizedCredit = CreateIncentivizedCredit(item, source);
    item.IncentivizedActivityId = Text(source, "w2eActivityId", item.IncentivizedActivityId);
    // Only the first reward object counts. Without one, a reward taken from an earlier layer
    // stays.
    if (const VariantMap* reward = FirstObject(source, "w2eRewards"))
        item.IncentivizedReward = CreateIncentivizedReward(*reward);
}

void ParseLocalizationMap(LineItem& item, const VariantMap& source)
{
    // The new map replaces the old one as a whole. If the slot gave two texts and the overrides
    // give one, only that one remains. Unlike the credit, the texts are read for line items of
    // every kind.
    if (const VariantMap* localizations = FirstObject(source, "w2eLocalizationMaps"))
        item.IncentivizedLocalizations = TextMap(*localizations);
}

std::string ProcessPayload(std::string payload, PayloadType type)
{
    // Markup must pass through unchanged, so only an address is looked at. An address such as
    // "//host/a" has no scheme and gets HTTP_MODIFIER in front; one that already names its scheme
    // is returned as it came.
    if (type != PayloadType::Url || payload.empty())
        return payload;
    AdLogger::Warning(payload);
    if (payload.starts_with("//"))
        payload.insert(0, AdEntityMapper::HTTP_MODIFIER);
    return payload;
}

AdContent ParseAdContent(const VariantMap& object)
{
    AdContent content;
    content.Id = Util::GetLong(object, "id", 0);
    content.SubType = Text(object, "subtype");
    // Must come before the payload, since ProcessPayload needs the type to decide whether the text
    // is an address.
    content.PayloadDataType = EnumOf(object, "payloadType", PayloadType::None);
    content.Payload = ProcessPayload(Text(object, "payload"), content.PayloadDataType);
    content.PayloadBaseUrl = Text(object, "payloadBaseUrl");
    content.Bitrate = Util::GetInt(object, "bitrate", 0);
    content.OfferText = Text(object, "text");
    content.OfferSubText = Text(object, "subtext");
    content.VideoProgressType = EnumOf(object, "videoProgressType", ProgressType::None);
    content.ContentClass = EnumOf(object, "class", ContentClassType::Unsupported);
    // The second key is used only as the fallback of the first.
    content.Vic = Text(object, "vendorIntegrationCode", Text(object, "w2eVendorIntegrationCode"));
    content.ThirdPartyUserId = Text(object, "thirdPartyUserId");
    // The answer gives whole percents, while the field holds a fraction: 45 becomes 0.45, 250 is
    // clamped to 100 and becomes 1.0, and -5 becomes 0. A missing value means fully opaque.
    content.Opacity = static_cast<float>(std::clamp(Util::GetInt(object, "opacity", 100), 0, 100)) / 100.0F;
    content.Height = Util::GetInt(object, "height", 0);
    content.Width = Util::GetInt(object, "width", 0);
    content.SizeType = Text(object, "sizeType");
    return content;
}

void ParseCreative(LineItem& item, const VariantMap& creative)
{
    // CreateLineItems has already read this flag from the same creative; here it is set along with
    // the other creative fields.
    item.RewardCreative = Util::GetBool(creative, "incentivized", false);
    item.CreativeId = Util::GetInt(creative, "id", 0);
    item.CreativeType = EnumOf(creative, "type", AdCreativeType::None);
    item.RedirectUrl = Text(creative, "redirect");
    item.Duration = Util::GetInt(creative, "duration", -1);
    item.ProviderId = Text(creative, "providerId");
    item.InternalFeaturesAccess = Util::GetBool(creative, "internalFeaturesAccess", false);
    item.CloseAdOnClickthrough = Util::GetBool(creative, "closeAdOnClickthrough", false);
    item.UseThirdPartyRefreshRate = Util::GetBool(creative, "useThirdPartyRefreshRate", false);
    // Tests for the list itself, not for objects in it: an empty list clears the contents, while a
    // missing one leaves them.
    if (Util::GetList(creative, "contents") != nullptr) {
        item.AdContents.clear();
        for (const VariantMap* content : Objects(creative, "contents"))
            item.AdContents.push_back(ParseAdContent(*content));
    }
    if (const auto urls = Util::GetList<std::string>(creative, "trackingURLs"))
        item.TrackingUrls = *urls;
}

// Each numeric or boolean read passes the item's current value as its fallback, so an override
// changes only the settings it names. With a slot close delay of 5 and no "interstitialCloseDelay"
// here, the item keeps 5.
void SetOverridesIfPresent(LineItem& item, const VariantMap& overrides)
{
    item.RotationInterval = GetIntFromNestedValue(overrides, "rotationIntervals", item.RotationInterval);
    item.RotationCap = GetIntFromNestedValue(overrides, "rotationCaps", item.RotationCap);
    // The fallback is None and not the current type, so a text that matches no member does not
    // keep the slot's type. Without the key the type is left alone.
    if (const std::optional<std::string> type = Util::FindString(overrides, "type"))
        item.Type = EnumUtil::ToEnum<AdSlotType>(*type, AdSlotType::None);
    item.CloseDelay = Util::GetInt(overrides, "interstitialCloseDelay", item.CloseDelay);
    item.LoadTimeout = Util::GetInt(overrides, "loadTimeout", item.LoadTimeout);
    item.ProviderTimeout = GetIntFromNestedValue(overrides, "providerTimeout", item.ProviderTimeout);
    item.ToastDuration = GetIntFromNestedValue(overrides, "toastDuration", item.ToastDuration);
    item.ClickThroughEnabled = GetBoolFromNestedValue(overrides, "clickThroughEnabled", item.ClickThroughEnabled);
    item.PrecacheTTL = GetIntFromNestedValue(overrides, "precacheTTL", item.PrecacheTTL);
    // Must follow the type override, because the type can make the item incentivized. An item that
    // becomes Rewarded only here takes its credit from the overrides alone, as the slot's pass did
    // not apply to it.
    ParseIncentivization(item, overrides);
    ParseLocalizationMap(item, overrides);
}

void ParseLineItemAndCreatives(LineItem& item, const VariantMap& object)
{
    item.LineItemId = Util::GetInt(object, "id", 0);
    item.ImpressionId = Text(object, "impressionId");
    if (auto targeting = CreateTargetingItems(object, "3pTargeting"))
        item.ThirdPartyTargetingParam = std::move(*targeting);
    if (auto targeting = CreateTargetingItems(object, "1pTargeting"))
        item.FirstPartyTargetingParam = std::move(*targeting);
    item.ImpressionCap = Util::GetLong(object, "impressionCap", 0);
    item.EventCap = Util::GetLong(object, "eventCap", 0);
    item.EventDailyCap = Util::GetLong(object, "eventDailyCap", 0);
    item.Priority = Util::GetInt(object, "priority", 0);
    item.CPM = Util::GetDouble(object, "cpm", 0);
    // Only the first creative object is used; further ones are ignored. Its overrides come after
    // its own fields, since they need RewardCreative to be set.
    if (const VariantMap* creative = FirstObject(object, "creatives")) {
        ParseCreative(item, *creative);
        if (const VariantMap* overrides = Util::GetDictionary(*creative, "adSlotOverrides"))
            SetOverridesIfPresent(item, *overrides);
    }
    // Has to be the last step: the overrides may have replaced the credit with a new one, and an
    // id set earlier would be lost with the old object.
    if (item.IncentivizedCredit)
        item.IncentivizedCredit->ImpressionId = item.ImpressionId;
}

// The slot's settings are read anew for each line item, so each gets its own credit and texts, and
// an override on one item does not reach its neighbours.
std::vector<std::shared_ptr<LineItem>> CreateLineItems(const VariantMap& slot, const std::string& requestId)
{
    std::vector<std::shared_ptr<LineItem>> items;
    for (const VariantMap* object : Objects(slot, "lineItems")) {
        auto item = std::make_shared<LineItem>();
        item->RequestId = requestId;
        item->AdSlotName = Text(slot, "name");
        // Here and below, -1 stands for a setting that the slot did not give. It stays in the item
        // unless the overrides name a value.
        item->RotationInterval = Util::GetInt(slot, "rotationInterval", -1);
        item->PrestitialLoadInterval = Util::GetInt(slot, "prestitialLoadInterval", -1);
        item->RotationCap = Util::GetInt(slot, "rotationCap", 0);
        item->Type = EnumOf(slot, "type", AdSlotType::None);
        item->CloseDelay = Util::GetInt(slot, "interstitialCloseDelay", -1);
        item->LoadTimeout = Util::GetInt(slot, "loadTimeout", -1);
        item->ProviderTimeout = GetIntFromNestedValue(slot, "providerTimeout", -1);
        item->ToastDuration = GetIntFromNestedValue(slot, "toastDuration", 5);
        item->ClickThroughEnabled = GetBoolFromNestedValue(slot, "clickThroughEnabled", false);
        item->PrecacheTTL = GetIntFromNestedValue(slot, "precacheTTL", -1);
        // Whether the first creative is rewarded decides whether the slot's incentivization applies.
        if (const VariantMap* creative = FirstObject(*object, "creatives"))
            item->RewardCreative = Util::GetBool(*creative, "incentivized", false);
        // The slot's layer goes first, so that the creative's overrides in the next call find a
        // credit and texts to build on.
        ParseIncentivization(*item, slot);
        ParseLocalizationMap(*item, slot);
        ParseLineItemAndCreatives(*item, *object);
        items.push_back(std::move(item));
    }
    return items;
}

void ParseAdSlots(AdSlotMap& slots, const VariantMap& response, const std::string& requestId)
{
    for (const VariantMap* object : Objects(response, "adSlots")) {
        auto slot = std::make_shared<AdSlot>();
        slot->AdSlotName = Text(*object, "name");
        slot->RequestId = requestId;
        slot->ShouldRetryLoad = Util::GetBool(*object, "shouldRetryLoad", false);
        slot->LoadTimeoutSeconds = Util::GetInt(*object, "loadTimeoutSeconds", 0);
        slot->LoadRetryDurationSeconds = Util::GetInt(*object, "loadRetryDurationSeconds", 0);
        slot->LoadRetryBackoffExponent = Util::GetFloat(*object, "loadRetryBackoffExponent", 0);
        slot->Ads = CreateLineItems(*object, requestId);
        // The first slot of a name wins. A later one is logged and dropped with its whole
        // waterfall, and the loop goes on with the next slot.
        if (slots.Contains(slot->AdSlotName)) {
            AdLogger::Error("AdEntityMapper ParseAdSlots: Duplicate ad slot " + slot->AdSlotName + " found");
            continue;
        }
        slots.Set(slot->AdSlotName, std::move(slot));
    }
}

void ParseAdSlotErrors(AdSlotMap& slots, const VariantMap& response, const std::string& requestId)
{
    for (const VariantMap* object : Objects(response, "errors")) {
        const std::string name = Text(*object, "adSlotName");
        // The name is the key into the map, so an error without one cannot be assigned to a slot.
        if (name.empty()) {
            AdLogger::Warning("AdEntityMapper ParseAdSlotErrors: ad slot name is empty");
            continue;
        }
        std::shared_ptr<AdSlot>* found = slots.Find(name);
        // Binds to the pointer held in the map. A known slot keeps its waterfall and gains the
        // error; an unknown name gets a new slot with no line items. When two errors name the same
        // slot, the texts of the second replace those of the first.
        std::shared_ptr<AdSlot>& slot = found ? *found : slots.Set(name, std::make_shared<AdSlot>());
        slot->AdSlotName = name;
        slot->RequestId = requestId;
        slot->ErrorMessage = Text(*object, "description");
        slot->ServerUnfulfilledBitmask = Text(*object, "unfulfilledCause");
    }
}

} // namespace

std::optional<AdSlotMap> AdEntityMapper::From(const SelectAdsResponse& response)
{
    // None means there was no object to read; an object without slots or errors gives an empty map
    // instead.
    if (!response.ResponseDictionary) {
        AdLogger::Info("AdEntityMapper From: response dictionary null");
        return std::nullopt;
    }
    AdSlotMap slots;
    // Slots first, errors second. In the other order a slot made for an error would be in the map
    // already, and the real slot would be dropped as a duplicate.
    ParseAdSlots(slots, *response.ResponseDictionary, response.RequestId);
    ParseAdSlotErrors(slots, *response.ResponseDictionary, response.RequestId);
    return slots;
}

std::optional<Reward> AdEntityMapper::From(const CompleteActivityResponse& response)
{
    if (!response.reward)
        return std::nullopt;
    // Fields are copied one by one because the two reward types are separate; an unset field stays
    // unset.
    Reward reward;
    reward.type = response.reward->type;
    reward.value = response.reward->value;
    reward.validity = response.reward->validity;
    reward.validitySignature = response.reward->validitySignature;
    return reward;
}

} // namespace Corvane::Ads::Managed
