#pragma once

#include "Packages/CorvaneServices/Storage/IJobSerializer.h"
#include "Packages/CorvaneTrack/TrackCallFactoryBase.h"
#include "Packages/CorvaneTrack/TrackEvent.h"

namespace Corvane::Services::Track {

/// The stored line of a lane entry. A named event is the JSON of its fields and ",|v2"; a wrapped call is the JSON
/// of its members and place, a comma, its track type and "|v1". Lines of the older form (members, a comma and the
/// track type) are read too, never written.
class TrackJobSerializer final : public IJobSerializer<TrackEventPtr>
{
public:
    static constexpr std::string_view Version1 = "v1";
    static constexpr std::string_view Version2 = "v2";
    static constexpr char Delimiter = '|';

    explicit TrackJobSerializer(std::shared_ptr<TrackCallFactoryBase> factory) : _factory(std::move(factory)) {}

    /// Empty for no entry.
    std::string Serialize(const TrackEventPtr& job) override;
    /// None when the line holds no entry that can be rebuilt.
    TrackEventPtr Deserialize(std::string_view data, std::string_view additional) override;

private:
    TrackEventPtr ReadCall(std::string_view data, std::string type, bool versioned);
    TrackEventPtr ReadEvent(std::string_view data);

    std::shared_ptr<TrackCallFactoryBase> _factory;
};

} // namespace Corvane::Services::Track
