#pragma once

#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"

#include <memory>

namespace Corvane::Services::Track {
class TrackServiceBase;
}

namespace Corvane::Payments::IAP {

/// The purchase library's events on the kit's track service: each count event built with the track event builder
/// and logged there, and the track service's player as the current one.
class TrackServicePurchaseTracker final : public IPurchaseTracker
{
public:
    explicit TrackServicePurchaseTracker(std::shared_ptr<Services::Track::TrackServiceBase> trackService) :
        _trackService(std::move(trackService))
    {}

    void LogEvent(const PurchaseTrackEvent& event) override;
    std::optional<std::string> CurrentPlayerId() const override;

private:
    std::shared_ptr<Services::Track::TrackServiceBase> _trackService;
};

} // namespace Corvane::Payments::IAP
