/*
 * Writes an event's type as JSON by its number, so PubSdkAdImpression gives {"Type":1}.
 */
#include "Packages/CorvaneAds/Logging/PublishingEventWrapper.h"

#include "Runtime/Enum.h"

namespace Corvane::Ads {

std::string PublishingEventWrapper::ToString() const
{
    return "{\"Type\":" + std::to_string(static_cast<int>(_type)) + "}";
}

} // namespace Corvane::Ads
