/*
 * Builds an ad report event by flattening its fields into one JSON string, which is parsed afresh
 * on each request for a map.
 */
#include "Packages/CorvaneAds/Managed/ReportEvent.h"

#include "Packages/CorvaneAds/Managed/ReportFields.h"
#include "Packages/CorvaneCore/Json/Json.h"

#include <chrono>

namespace Corvane::Ads::Managed {

ReportEvent::ReportEvent(const std::string& type, Core::VariantMap* customFields, const LineItem* lineItem)
{
    Core::VariantMap own;
    // Binds by reference, so a caller's map is itself modified and keeps the added entries after
    // construction.
    Core::VariantMap& fields = customFields ? *customFields : own;
    if (lineItem)
        ReportFields::AddLineItemFieldsToEvent(&fields, lineItem, true);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    fields.Set("timestamp", std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    fields.Set("type", type);
    CustomFields = Core::Json::Serialize(fields);
}

std::optional<Core::VariantMap> ReportEvent::ToDictionary() const
{
    const Core::Variant value = Core::Json::Deserialize(CustomFields);
    // A null pointer here means no dictionary, giving nullopt; otherwise the map is copied out
    // before the local value dies.
    if (const Core::VariantMap* map = value.AsDictionary())
        return *map;
    return std::nullopt;
}

} // namespace Corvane::Ads::Managed
