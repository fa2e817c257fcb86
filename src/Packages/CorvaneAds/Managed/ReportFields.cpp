#include "Packages/CorvaneAds/Managed/ReportFields.h"

#include "Runtime/Strings.h"

namespace Corvane::Ads::Managed {
namespace {

void AddMissing(Core::VariantMap& fields, const char* key, Core::Variant value)
{
    if (!fields.Contains(key))
        fields.Set(key, std::move(value));
}

void AddText(Core::VariantMap& fields, const char* key, const std::string& text)
{
    if (!text.empty())
        AddMissing(fields, key, text);
}

} // namespace

void ReportFields::AddLineItemFieldsToEvent(Core::VariantMap* fields, const LineItem* lineItem,
                                            bool withCreativeSpecifics)
{
    if (!fields || !lineItem)
        return;
    AddText(*fields, "adSlotName", lineItem->AdSlotName);
    AddText(*fields, "impressionId", lineItem->ImpressionId);
    AddText(*fields, "requestId", lineItem->RequestId);
    if (withCreativeSpecifics) {
        AddText(*fields, "providerId", lineItem->ProviderId);
        AddText(*fields, "activityId", lineItem->IncentivizedActivityId);
        if (lineItem->CreativeId != 0)
            AddMissing(*fields, "creativeId", lineItem->CreativeId);
        AddMissing(*fields, "creativeType", Runtime::ToUpper(MemberName(lineItem->CreativeType)));
        if (lineItem->LineItemId != 0)
            AddMissing(*fields, "lineItemId", lineItem->LineItemId);
    }
    AddMissing(*fields, "adSlotType", Runtime::ToLower(MemberName(lineItem->Type)));
}

void ReportFields::AddSelectAdsResultFieldsToCustomFields(Core::VariantMap* fields, const AdSlot* slot,
                                                          bool withCreativeSpecifics)
{
    if (!fields || !slot)
        return;
    AddLineItemFieldsToEvent(fields, slot->Ad.get(), withCreativeSpecifics);
    AddText(*fields, "adSlotName", slot->AdSlotName);
    AddText(*fields, "message", slot->ErrorMessage);
    AddText(*fields, "requestId", slot->RequestId);
}

void ReportFields::AddHeliumLineItemIdAndNameToEvent(Core::VariantMap& fields, std::string networkLineItemId,
                                                     const std::string& networkLineItemName,
                                                     const std::string& networkType)
{
    if (networkLineItemId.empty() && !networkType.empty())
        networkLineItemId = networkType.substr(0, networkType.find(':'));
    if (networkLineItemId.empty())
        return;
    AddMissing(fields, "lineItemIdAndName",
               networkLineItemId + ":" + (networkLineItemName.empty() ? "bidding" : networkLineItemName));
}

std::string ReportFields::BuildSlotNameString(const std::optional<std::vector<std::string>>& names)
{
    if (!names)
        return {};
    std::string joined;
    for (std::size_t index = 0; index < names->size(); ++index)
        joined += (index > 0 ? " " : "") + (*names)[index];
    return joined;
}

} // namespace Corvane::Ads::Managed
