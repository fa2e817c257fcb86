/*
 * Looks up one link parameter for the deep-link events, keeping a missing one apart from an empty
 * one.
 */
#include "Core/Remote/Events/DeepLink/DeepLinkParameter.h"

#include "Core/Utils/Events/DeepLinkEvent.h"

namespace Quadrel::Core {

std::optional<std::string> DeepLinkParameter(const DeepLinkEvent& event, const char* key)
{
    const auto& parameters = event.DeepLinkParams();
    if (!parameters)
        return std::nullopt;
    const auto found = parameters->find(key);
    // The value is copied, so the result outlives the event's own map.
    return found == parameters->end() ? std::nullopt : std::optional(found->second);
}

} // namespace Quadrel::Core
