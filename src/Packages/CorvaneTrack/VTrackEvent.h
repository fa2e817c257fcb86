#pragma once

#include "Packages/CorvaneTrack/TrackEvent.h"

#include <memory>

namespace Corvane::Services::Track {

/// A typed event: something that turns itself into a track event.
class VTrackEvent
{
public:
    virtual ~VTrackEvent() = default;
    virtual std::shared_ptr<TrackEvent> ToTrackEvent() const = 0;
};

} // namespace Corvane::Services::Track
