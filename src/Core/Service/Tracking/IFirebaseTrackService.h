#pragma once

#include "Runtime/Object.h"

#include <string_view>

namespace Quadrel::Core {

/// The app-analytics SDK's milestones and ad revenue; events wait until the SDK has started.
class IFirebaseTrackService : public virtual Object
{
public:
    /// Starts the SDK once, with its consent set from the user-acquisition compliance settings.
    virtual void StartFirebase() = 0;
    virtual void TrackAdMonetization(std::string_view adFormat, std::string_view adSource, std::string_view adUnit,
                                     double revenue, std::string_view currencyCode) = 0;
    /// Once per player and install.
    virtual void TrackFirstGameEnd() = 0;
    /// A level the player reached, by its event name.
    virtual void TrackLevel(std::string_view levelEvent) = 0;
    virtual void TrackUserAuth(std::string_view userId) = 0;
    virtual void TrackEvent(std::string_view eventKey) = 0;
};

} // namespace Quadrel::Core
