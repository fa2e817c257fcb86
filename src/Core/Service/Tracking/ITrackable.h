#pragma once

#include "Runtime/Object.h"

#include <string>

namespace Quadrel::Core {

/// A screen that takes part in the screen-path tracking.
class ITrackable : public virtual Object
{
public:
    virtual std::string TrackingName() const = 0;
};

} // namespace Quadrel::Core
