#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Object.h"

#include <optional>
#include <string>

namespace Corvane::Payments::IAP {

/// One "count.iap_..." event of the purchase library: its name, its version and its data, where an absent datum is
/// left out.
struct PurchaseTrackEvent
{
    std::string Name;
    std::string Version = "1.0.0";
    Core::VariantMap Data;

    std::string ToString() const { return Name + " " + Core::Variant(Data).ToString(); }
};

/// The taxonomy of a count event; absent members are not sent.
struct CountFields
{
    std::string Kingdom;
    std::optional<std::string> Phylum;
    std::optional<std::int64_t> Value = 1;
    std::optional<std::string> Class;
    std::optional<std::string> Family;
    std::optional<std::string> Genus;
    std::optional<std::string> Milestone;
};

/// A count event with "counter" "inAppPurchase" and the fields in their order.
PurchaseTrackEvent CountEvent(std::string name, const CountFields& fields);

/// Where the purchase library sends its tracking events, and who the current player is for its per-player caches.
/// The host hands it the tracking service it runs.
class IPurchaseTracker : public virtual Runtime::Object
{
public:
    virtual void LogEvent(const PurchaseTrackEvent& event) = 0;
    /// None before sign-in.
    virtual std::optional<std::string> CurrentPlayerId() const = 0;
};

} // namespace Corvane::Payments::IAP
