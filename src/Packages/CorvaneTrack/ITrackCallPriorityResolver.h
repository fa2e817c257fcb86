#pragma once

#include "Packages/CorvaneTrack/TrackCallBase.h"
#include "Runtime/Object.h"

namespace Corvane::Services::Track {

/// Which wrapped calls go to the high-priority lane.
class ITrackCallPriorityResolver : public virtual Object
{
public:
    virtual bool IsHighPriorityTrackCall(const TrackCallBase& call) const = 0;
};

} // namespace Corvane::Services::Track
