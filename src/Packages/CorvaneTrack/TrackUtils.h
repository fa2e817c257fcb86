#pragma once

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"

namespace Corvane::Services::Track {

/// Random signed 64-bit ids from a fresh GUID: odd for a client, even for a server, never the smallest value.
struct TrackUtils
{
    static std::int64_t GenerateAppLoadId(bool generateForServer);
    /// The even form that the "Vt-App-Load-Id" header carries.
    static std::int64_t ComputeServerLoadId(std::int64_t appLoadId);
};

} // namespace Corvane::Services::Track
