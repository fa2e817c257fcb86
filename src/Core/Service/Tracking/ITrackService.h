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
};

/// Queues analytics events for delivery.
class ITrackService : public virtual Object
{
public:
    virtual void Track(AnalyticsEvent event) = 0;
};

} // namespace Quadrel::Core
