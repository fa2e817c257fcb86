/*
 * Sets up a tracking client that tests can drive without a network: identity and traffic come from
 * the base fixture's scripted requests, and the app-load id is a constant. MakeDirect asks
 * IdProvider for the id source at the moment it builds the client, so a test with its own provider
 * must set it before that call.
 */
#pragma once

#include "Packages/CorvaneTrack/TrackServiceJson.h"
#include "tests/Packages/CorvaneServices/ServiceClientFixture.h"

#include <atomic>

namespace Corvane::Testing {

/// Answers one fixed app-load id and counts how often it was asked.
class FixedAppLoadIdProvider final : public Services::Track::TrackAppLoadIdProviderBase
{
public:
    std::optional<std::int64_t> CurrentAppLoadId(Services::Track::TrackServiceBase&) override
    {
        // Only this call is counted; the cold, initialize and refresh answers leave Asked
        // unchanged.
        ++Asked;
        return Id;
    }
    std::optional<std::int64_t> ColdAppLoadId(Services::Track::TrackServiceBase&) override { return Id; }
    std::optional<std::int64_t> InitializeAppLoadId(Services::Track::TrackServiceBase&, std::string, bool) override
    {
        return Id;
    }
    std::optional<std::int64_t> RefreshAppLoadId(Services::Track::TrackServiceBase&, std::string, bool) override
    {
        return Id;
    }

    // Written to request bodies as the text "-77". Resetting it makes all four answers empty.
    std::optional<std::int64_t> Id = -77;
    std::atomic<int> Asked = 0;
};

/// The direct tracking client on a real service client over scripted requests.
class TrackFixture : public ServiceClientFixture
{
protected:
    std::shared_ptr<Services::Track::TrackServiceJson>
    MakeDirect(std::shared_ptr<Services::Track::BatchedTrackSettings> settings = nullptr)
    {
        return New<Services::Track::TrackServiceJson>(_client, IdProvider(), _hooks, New<Core::DeviceInfoDefault>(),
                                                      nullptr, nullptr, std::move(settings));
    }

    std::shared_ptr<Services::Track::TrackAppLoadIdProviderBase> IdProvider()
    {
        return _idProvider ? _idProvider : _appLoadIds;
    }

    std::string LastBodyText() { return Core::Json::Serialize(LastBody()); }

    std::shared_ptr<FixedAppLoadIdProvider> _appLoadIds = New<FixedAppLoadIdProvider>();
    /// When set, in place of the fixed ids.
    std::shared_ptr<Services::Track::TrackAppLoadIdProviderBase> _idProvider;
    // Shared with the client, so a test can subscribe here before or after MakeDirect.
    std::shared_ptr<Services::Track::TrackHooks> _hooks = New<Services::Track::TrackHooks>();
};

} // namespace Corvane::Testing
