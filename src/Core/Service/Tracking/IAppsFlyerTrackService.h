#pragma once

#include "Runtime/Object.h"

#include <string_view>

namespace Quadrel::Core {

/// The attribution SDK's event tracking.
class IAppsFlyerTrackService : public virtual Object
{
public:
    virtual void TrackEvent(std::string_view eventName) = 0;
};

} // namespace Quadrel::Core
