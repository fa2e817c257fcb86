#pragma once

#include "Runtime/Object.h"

#include <string_view>

namespace Quadrel::Core {

/// The analytics SDK's event tracking.
class IFirebaseTrackService : public virtual Object
{
public:
    /// A level the player reached, by its event name.
    virtual void TrackLevel(std::string_view levelEvent) = 0;
    /// A named event without parameters.
    virtual void TrackEvent(std::string_view /*eventName*/) {}
    /// The revenue of one ad impression.
    virtual void TrackAdMonetization(std::string_view /*adFormat*/, std::string_view /*network*/,
                                     std::string_view /*slot*/, double /*revenue*/, std::string_view /*currency*/)
    {}
};

} // namespace Quadrel::Core
