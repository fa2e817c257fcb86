#pragma once

#include "Core/Service/Tracking/IFirebaseTrackService.h"

#include <string_view>

namespace Quadrel::Core {

/// Tracks nothing: the app-analytics service of a build without that SDK.
class DummyFirebaseTrackService final : public IFirebaseTrackService
{
public:
    void StartFirebase() override {}
    void TrackAdMonetization(std::string_view, std::string_view, std::string_view, double, std::string_view) override {}
    void TrackFirstGameEnd() override {}
    void TrackLevel(std::string_view) override {}
    void TrackUserAuth(std::string_view) override {}
    void TrackEvent(std::string_view) override {}
};

} // namespace Quadrel::Core
