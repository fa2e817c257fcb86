#pragma once

#include "Runtime/Object.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

/// The attribution SDK's event tracking.
class IAppsFlyerTrackService : public virtual Object
{
public:
    virtual void TrackEvent(std::string_view eventName) = 0;
    /// The revenue of one ad impression, as invariant text.
    virtual void TrackAdMonetization(std::string_view /*revenue*/, std::string_view /*currency*/) {}
    /// The player's personal invite link; empty until the SDK has made it.
    virtual std::string InviteURL() const = 0;
};

} // namespace Quadrel::Core
