#pragma once

#include "Core/Service/Tracking/ITrackService.h"
#include "Runtime/Format.h"

#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// Writes down each analytics event as "counter kingdom phylum class family attribute", one line each.
class RecordedTracks final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override
    {
        Lines.push_back(Runtime::Format("{0} {1} {2} {3} {4} {5}", event.Counter, event.Kingdom, event.Phylum,
                                        event.Class, event.Family, event.Attribute));
    }

    std::vector<std::string> Lines;
};

} // namespace Quadrel::Core::Testing
