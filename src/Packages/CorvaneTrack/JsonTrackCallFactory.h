/*
 * Declares the factory that builds JsonTrackCall objects from text, for use through the
 * TrackCallFactoryBase interface.
 */
#pragma once

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneTrack/JsonTrackCall.h"
#include "Packages/CorvaneTrack/TrackCallBase.h"
#include "Packages/CorvaneTrack/TrackCallFactoryBase.h"

namespace Corvane::Services::Track {

class JsonTrackCallFactory final : public TrackCallFactoryBase
{
public:
    // Default arguments follow the static type, so a call through the base takes the base's
    // default for isAutoCollected and not this one.
    std::shared_ptr<JsonTrackCall> FromString(std::string_view source, std::string type, TrackCallTag tag,
                                              bool isAutoCollected = false) const override;
    std::shared_ptr<JsonTrackCall> FromString(std::string_view source, std::string type, std::string batchUuid,
                                              int batchIndex, TrackCallTag tag,
                                              bool isAutoCollected = false) const override;
};

} // namespace Corvane::Services::Track
