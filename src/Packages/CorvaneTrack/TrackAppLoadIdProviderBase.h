#pragma once

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Runtime/Object.h"

namespace Corvane::Services::Track {

class TrackServiceBase;

/// Names the runs of the app: a cold id per process and a current id that each warm re-entry renews.
class TrackAppLoadIdProviderBase : public virtual Object
{
public:
    /// These make the cold id first when there is none yet.
    virtual std::optional<std::int64_t> CurrentAppLoadId(TrackServiceBase& trackService) = 0;
    virtual std::optional<std::int64_t> ColdAppLoadId(TrackServiceBase& trackService) = 0;
    virtual std::optional<std::int64_t> InitializeAppLoadId(TrackServiceBase& trackService, std::string action,
                                                            bool analyticsTriggered) = 0;
    virtual std::optional<std::int64_t> RefreshAppLoadId(TrackServiceBase& trackService, std::string action,
                                                         bool analyticsTriggered) = 0;
};

} // namespace Corvane::Services::Track
