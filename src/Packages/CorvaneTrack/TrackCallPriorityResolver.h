#pragma once

#include "Packages/CorvaneTrack/ITrackCallPriorityResolver.h"
#include "Packages/CorvaneTrack/TrackCallBase.h"

namespace Corvane::Services::Track {

/// Installs, sessions, demographics, languages, levels, milestones, payments, economy and network changes.
class TrackCallPriorityResolver final : public ITrackCallPriorityResolver
{
public:
    bool IsHighPriorityTrackCall(const TrackCallBase& call) const override;
};

} // namespace Corvane::Services::Track
