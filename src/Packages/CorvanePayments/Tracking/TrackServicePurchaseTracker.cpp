#include "Packages/CorvanePayments/Tracking/TrackServicePurchaseTracker.h"

#include "Packages/CorvaneTrack/TrackEventBuilder.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"

namespace Corvane::Payments::IAP {

void TrackServicePurchaseTracker::LogEvent(const PurchaseTrackEvent& event)
{
    if (!_trackService)
        return;
    Services::Track::TrackEventBuilder builder(event.Name, event.Version);
    for (const auto& [key, value] : event.Data)
        builder.Datum(key, value);
    if (const auto built = builder.Build())
        // The track service answers failures in its result and never throws; nothing here waits for it.
        _trackService->LogEvent(built).Forget();
}

std::optional<std::string> TrackServicePurchaseTracker::CurrentPlayerId() const
{
    return _trackService ? _trackService->CurrentPlayerId() : std::nullopt;
}

} // namespace Corvane::Payments::IAP
