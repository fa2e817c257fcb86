/*
 * Builds the data of a count event from its fields, leaving out optional ones that are absent.
 */
#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"

namespace Corvane::Payments::IAP {

PurchaseTrackEvent CountEvent(std::string name, const CountFields& fields)
{
    PurchaseTrackEvent event{std::move(name), "1.0.0", {}};
    event.Data.Set("counter", "inAppPurchase");
    // Value starts as 1, so a caller that wants no "value" datum has to pass std::nullopt.
    if (fields.Value)
        event.Data.Set("value", *fields.Value);
    event.Data.Set("kingdom", fields.Kingdom);
    const auto put = [&](const char* key, const std::optional<std::string>& value) {
        if (value)
            event.Data.Set(key, *value);
    };
    put("phylum", fields.Phylum);
    put("class", fields.Class);
    put("family", fields.Family);
    put("genus", fields.Genus);
    put("milestone", fields.Milestone);
    return event;
}

} // namespace Corvane::Payments::IAP
