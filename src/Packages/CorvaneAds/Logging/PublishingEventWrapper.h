#pragma once

#include "Runtime/Task.h"

#include <string>

namespace Corvane::Ads {

/// The base of the events handed to the publishing logger.
class PublishingEventWrapper
{
public:
    enum class EventType : std::int32_t { PubSdkAdAction = 0, PubSdkAdImpression = 1, PubSdkAdLoadedDetails = 2 };

    explicit PublishingEventWrapper(EventType type) : _type(type) {}
    virtual ~PublishingEventWrapper() = default;

    EventType Type() const { return _type; }
    virtual std::string ToString() const;

private:
    EventType _type;
};

} // namespace Corvane::Ads
