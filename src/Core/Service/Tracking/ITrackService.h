#pragma once

#include "Runtime/Object.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// One analytics event; texts that are not set stay empty.
struct AnalyticsEvent
{
    std::string Counter;
    std::string Kingdom;
    std::string Phylum;
    std::string Class;
    std::string Family;
    std::string Genus;
    std::int64_t Value = 0;
    std::string Attribute;

    /// True for the record whose texts are all empty and whose value is 0.
    bool IsEmpty() const;
    /// Eight lines from the counter to the value, as the debug log shows them.
    std::string ToString() const;
};

/// Queues analytics events for delivery.
class ITrackService : public virtual Object
{
public:
    virtual void Track(AnalyticsEvent event) = 0;
};

} // namespace Quadrel::Core
