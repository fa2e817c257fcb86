#pragma once

#include "Packages/CorvaneCore/Json/JsonFragment.h"
#include "Packages/CorvaneTrack/TrackCallBase.h"

#include <string>

namespace Corvane::Services::Track {

/// A tracking call held as its JSON members. The fragment is shared with the track event that wraps the call.
class JsonTrackCall final : public TrackCallBase
{
public:
    /// Checks: a fragment, a type, members that are empty or start with a key; for a placed call, a batch id and an
    /// index of 0 or more. A call that fails one is invalid.
    JsonTrackCall(SharedFragment json, std::string type, TrackCallTag tag, bool isAutoCollected = false);
    JsonTrackCall(SharedFragment json, std::string type, std::string batchUuid, int batchIndex, TrackCallTag tag,
                  bool isAutoCollected = false);

    const SharedFragment& Json() const { return _json; }
    bool IsValid() const override { return _json != nullptr; }
    std::string SerializeData() const override { return _json ? _json->ToString() : std::string(); }
    std::string ToString() const { return SerializeData(); }
    bool operator==(const JsonTrackCall& other) const;

private:
    SharedFragment _json;
};

} // namespace Corvane::Services::Track
