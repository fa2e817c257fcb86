#pragma once

#include "Packages/CorvaneTrack/JsonTrackCall.h"
#include "Packages/CorvaneTrack/TrackCallBase.h"
#include "Packages/CorvaneTrack/TrackEventBase.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Services::Track {

using TrackEventPtr = std::shared_ptr<TrackEventBase>;

/// The only kind of track event. A wrapped call shares its members with the event, so that what the batched service
/// adds ("appLoadId", "playerId") goes out with the call.
class TrackEvent final : public TrackEventBase
{
public:
    /// The members that a semi-structured event may have.
    static const std::vector<std::string>& SemiStructuredProps();

    /// Wraps a call; an absent or invalid call makes an event without data.
    explicit TrackEvent(std::shared_ptr<JsonTrackCall> trackCall);
    /// A named event from the text of a JSON object; a missing name, an absent version or a text that is not
    /// braced makes an event without data.
    TrackEvent(std::optional<std::string> eventNamespace, std::string eventName,
               std::optional<std::string> eventVersion, std::optional<std::string> serializedData, bool highPriority);

    const SharedFragment& Data() const { return _data; }
    EventStructureType StructureType() const override;
    bool IsValid() const override { return _data != nullptr; }
    std::string SerializeData() const override { return _data ? _data->ToString() : std::string(); }
    std::string ToString() const { return SerializeData(); }

    bool operator==(const TrackEvent& other) const;
    std::int32_t GetHashCode() const;

private:
    SharedFragment _data;
};

} // namespace Corvane::Services::Track
