/*
 * Decides by the track type alone whether a tracking call has high priority; its tag, batch place
 * and members play no part.
 */
#include "Packages/CorvaneTrack/TrackCallPriorityResolver.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Corvane::Services::Track {

bool TrackCallPriorityResolver::IsHighPriorityTrackCall(const TrackCallBase& call) const
{
    // Names must equal the TrackType of a record's CallKind exactly, case included: installSendKey
    // is listed, while preInstall and preinstallSendkey are not and give false. The count in the
    // array type has to follow the list, since a larger one would leave empty names at the end.
    static const std::array<std::string_view, 11> highPriority = {"install",
                                                                  "installSendKey",
                                                                  "uninstall",
                                                                  "session",
                                                                  "demographic",
                                                                  "language",
                                                                  "level",
                                                                  "milestone",
                                                                  "payment",
                                                                  "economy",
                                                                  "socialNetworkTransition"};
    return std::ranges::find(highPriority, call.TrackType) != highPriority.end();
}

} // namespace Corvane::Services::Track
