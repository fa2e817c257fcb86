#include "Core/Service/Tracking/ITrackService.h"

#include "Runtime/Format.h"

namespace Quadrel::Core {

bool AnalyticsEvent::IsEmpty() const
{
    return Counter.empty() && Kingdom.empty() && Phylum.empty() && Class.empty() && Family.empty() && Genus.empty() &&
           Value == 0 && Attribute.empty();
}

std::string AnalyticsEvent::ToString() const
{
    // The kingdom's line has no comma; the log readers' patterns expect exactly this text.
    return "Counter: " + Counter + ",\nKingdom: " + Kingdom + "\nPhylum: " + Phylum + ",\nClass: " + Class +
           ",\nFamily: " + Family + ",\nGenus: " + Genus + ",\n" +
           Runtime::Format("Attribute: {0},\nValue: {1}", Attribute, Value);
}

} // namespace Quadrel::Core
