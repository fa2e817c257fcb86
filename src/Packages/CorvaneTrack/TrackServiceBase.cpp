/*
 * Holds the ready-made answers shared by tracking services, the defaults for calls that send
 * nothing here, and the conversion of typed events into one `LogEvents` request.
 */
#include "Packages/CorvaneTrack/TrackServiceBase.h"

namespace Corvane::Services::Track {

Task<Core::Result<>> TrackServiceBase::Succeeded()
{
    return Task<Core::Result<>>::FromResult(Core::Result<>::Success());
}

Task<Core::Result<>> TrackServiceBase::PreconditionFailed()
{
    return Task<Core::Result<>>::FromResult(
        Core::Result<>::Error(Core::ErrorCode(TrackCallDroppedCause::PreconditionFailed), "Precondition failed"));
}

Task<Core::Result<>> TrackServiceBase::LogConversionValue(const ConversionValue&, bool)
{
    return Succeeded();
}

Task<Core::Result<>> TrackServiceBase::LogIosAppTrackingTransparencyConsent(std::optional<std::string>, std::string,
                                                                            bool)
{
    return Succeeded();
}

Task<Core::Result<>> TrackServiceBase::LogIosAdNetworkAttributionRegistration(bool)
{
    return Succeeded();
}

// Null entries and events that build nothing are skipped. For the input A, null, B the request
// holds two events, so B is second there though third in the input.
Task<LogEventsOutcome> TrackServiceBase::LogVTrackEvents(const std::vector<std::shared_ptr<VTrackEvent>>& trackEvents)
{
    TrackEvents converted;
    for (const auto& event : trackEvents)
        if (event)
            if (auto built = event->ToTrackEvent())
                converted.push_back(std::move(built));
    return LogEvents(std::move(converted));
}

} // namespace Corvane::Services::Track
