#pragma once

#include "Runtime/Object.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

/// The app-analytics SDK's milestones and ad revenue; events wait until the SDK has started.
class IFirebaseTrackService : public virtual Object
{
public:
    /// Starts the SDK once, with its consent set from the user-acquisition compliance settings.
    virtual void StartFirebase() = 0;
    virtual void TrackAdMonetization(std::string_view adFormat, std::string_view adSource, std::string_view adUnit,
                                     double revenue, std::string_view currencyCode) = 0;
    /// Once per player and install.
    virtual void TrackFirstGameEnd() = 0;
    /// A level the player reached, by its event name.
    virtual void TrackLevel(std::string_view levelEvent) = 0;
    virtual void TrackUserAuth(std::string_view userId) = 0;
    virtual void TrackEvent(std::string_view eventKey) = 0;
};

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
