/*
 * Declares the events reported along an offer-wall visit, from seeing the entry point to
 * completing, failing or not opening it.
 */
#pragma once

#include "Core/Service/TapJoy/ITapJoyService.h"
#include "Runtime/Object.h"

#include <string>

namespace Quadrel::Core {

/// The analytics of an offer-wall visit.
class ITapJoyTrackHandler : public virtual Object
{
public:
    virtual void TrackSeenEvent(TapJoy::PlacementType placementType) = 0;
    // TapJoyService makes a new visit id here and attaches it to the later events, so the click
    // has to be reported first.
    virtual void TrackClickedEvent(TapJoy::PlacementType placementType) = 0;
    virtual void TrackCompletedEvent(TapJoy::PlacementType placementType, const std::string& currency,
                                     const std::string& amount, const std::string& taskInfo) = 0;
    virtual void TrackFailEvent(TapJoy::PlacementType placementType, const std::string& currency,
                                const std::string& amount, const std::string& failReason,
                                const std::string& taskInfo) = 0;
    // The flag selects whether the parent page path or the active one is reported.
    virtual void TrackOpenedEvent(TapJoy::PlacementType placementType, bool isParentPath) = 0;
    virtual void TrackOpeningFailed(TapJoy::PlacementType placementType, const std::string& failReason) = 0;
};

} // namespace Quadrel::Core
