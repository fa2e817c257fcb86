#pragma once

#include "Packages/CorvaneAds/Managed/AdEntities.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads::Managed {

/// The field builders that several report events share. None replaces a key that the map already holds.
class ReportFields
{
public:
    /// The line item's slot, impression and request; with creative specifics also its provider, activity, creative
    /// and line item ids and its creative type; always its slot type.
    static void AddLineItemFieldsToEvent(Core::VariantMap* fields, const LineItem* lineItem,
                                         bool withCreativeSpecifics);
    /// The slot's current line item, then the slot's own name, error message and request id.
    static void AddSelectAdsResultFieldsToCustomFields(Core::VariantMap* fields, const AdSlot* slot,
                                                       bool withCreativeSpecifics);
    /// "lineItemIdAndName" for a bidding network, whose id is the network type's first word when it has none.
    static void AddHeliumLineItemIdAndNameToEvent(Core::VariantMap& fields, std::string networkLineItemId,
                                                  const std::string& networkLineItemName,
                                                  const std::string& networkType);
    /// The names joined by one space; empty without a list.
    static std::string BuildSlotNameString(const std::optional<std::vector<std::string>>& names);
};

} // namespace Corvane::Ads::Managed
