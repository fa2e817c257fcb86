#pragma once

#include "Packages/CorvaneTrack/CallWriter.h"
#include "Packages/CorvaneTrack/JsonTrackCall.h"
#include "Packages/CorvaneTrack/TrackCallBase.h"

namespace Corvane::Services::Track {

/// Makes the tracking calls: from the arguments of a call kind (nothing when a check of the kind fails), or from
/// the stored members of a call.
class TrackCallFactoryBase
{
public:
    virtual ~TrackCallFactoryBase() = default;

    /// Nothing when `source` is not JSON members.
    virtual std::shared_ptr<JsonTrackCall> FromString(std::string_view source, std::string type, TrackCallTag tag,
                                                      bool isAutoCollected = false) const = 0;
    virtual std::shared_ptr<JsonTrackCall> FromString(std::string_view source, std::string type, std::string batchUuid,
                                                      int batchIndex, TrackCallTag tag,
                                                      bool isAutoCollected = false) const = 0;

    template <class Call> std::shared_ptr<JsonTrackCall> Create(const Call& call) const
    {
        auto fragment = std::make_shared<Core::JsonFragment>();
        CallWriter out(*fragment);
        if (!call.Write(out))
            return nullptr;
        return std::make_shared<JsonTrackCall>(std::move(fragment), std::string(Call::Kind.TrackType),
                                               TrackCallTag::None);
    }
};

} // namespace Corvane::Services::Track
