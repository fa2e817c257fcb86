#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Ads::Managed {

struct LineItem;

/// One analytics event of the managed engine, as the report queue stores and uploads it.
struct ReportEvent
{
    /// Fields at their defaults, as the store fills them when it reads a row back.
    ReportEvent() = default;
    /// Extends `customFields` itself (a new map when none is given) with the line item's fields, "timestamp" and
    /// "type", and keeps its JSON text. The service's "timestamp" and "type" replace any the caller put there.
    ReportEvent(const std::string& type, Core::VariantMap* customFields, const LineItem* lineItem);

    /// The fields read back, or none when the text is no JSON object.
    std::optional<Core::VariantMap> ToDictionary() const;

    /// Row key, given by the store on the first write; 0 before.
    std::int32_t Id = 0;
    /// Failed uploads that included the event.
    std::int32_t Attempts = 0;
    std::string CustomFields = "{}";
    /// An upload that includes the event is in flight.
    bool Pending = false;
};

} // namespace Corvane::Ads::Managed
