#pragma once

#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Runtime/Object.h"

namespace Corvane::Services::Track {

class TrackServiceBase;

/// The consent and attribution prompts of other platforms; nothing on this one but the time of the first start.
class TrackAppTransparencyProviderBase : public virtual Object
{
public:
    virtual void LogWindowsAdTracking(TrackServiceBase& trackService, bool isAutoCollected) = 0;
};

} // namespace Corvane::Services::Track
