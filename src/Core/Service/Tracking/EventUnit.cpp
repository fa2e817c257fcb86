/*
 * Joins the collected parts with colons, leaving the parts unchanged.
 */
#include "Core/Service/Tracking/EventUnit.h"

#include "Runtime/Strings.h"

namespace Quadrel::Core {

std::string EventUnit::ToString() const
{
    return Join(_parts, ":");
}

} // namespace Quadrel::Core
