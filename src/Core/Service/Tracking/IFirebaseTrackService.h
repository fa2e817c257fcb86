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
};

} // namespace Quadrel::Core
