/*
 * Gives the user-acquisition package a facade that holds a shared tracking service and overrides
 * the logging calls and current-id queries of its own `TrackServiceBase`. Two classes of that name
 * meet here: the facade base in this namespace, which is inherited, and
 * `Services::Track::TrackServiceBase`, which is held. The seven-argument `LogAssociate` is the one
 * base method left as inherited, so it still ends in the base's failing default.
 */
#pragma once

#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Packages/CorvaneUserAcquisition/ExternalFacades/TrackServiceBase.h"
#include "Packages/CorvaneUserAcquisition/ExternalFacades/VTrackTaxonomy.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Metrics::UserAcquisition::ExternalFacades {

/// The facade over the tracking package's service.
class TrackService final : public TrackServiceBase
{
public:
    // Takes a share of the service without testing it, so a null pointer is stored as it is.
    explicit TrackService(std::shared_ptr<Services::Track::TrackServiceBase> trackService) :
        _trackService(std::move(trackService))
    {}

    using TrackServiceBase::LogAssociate;
    using TrackServiceBase::LogConversionValue;
    using TrackServiceBase::LogIosAdNetworkAttributionRegistration;
    using TrackServiceBase::LogIosAppTrackingTransparencyConsent;

    // Returns a reference to the member itself. Copy the pointer if it has to outlive a later
    // `SetTrackService`, which changes what the reference shows.
    const std::shared_ptr<Services::Track::TrackServiceBase>& GetTrackService() const { return _trackService; }
    void SetTrackService(std::shared_ptr<Services::Track::TrackServiceBase> trackService)
    {
        // Drops this facade's share of the former service, which lives on only while someone else
        // holds it.
        _trackService = std::move(trackService);
    }

    // Overriding one overload hides the base's others by name. The using-declarations above bring
    // them back, so the form without `value4` can still be called on this type.
    Task<Core::Result<>> LogAssociate(std::string key, std::string value1, std::string kingdom, std::string phylum,
                                      std::string clazz, std::string family, std::string genus,
                                      std::string value4) override;
    Task<Core::Result<>> LogConversionValue(int fineValue, IosCoarseValue coarseValue, bool lockWindow,
                                            int postbackWindow, std::string skanVersion) override;
    Task<Core::Result<>> LogConversionValue(int fineValue, IosCoarseValue coarseValue, bool lockWindow,
                                            int postbackWindow, std::string skanVersion, bool isAutoCollected) override;
    Task<Core::Result<>> LogIosAdNetworkAttributionRegistration() override;
    Task<Core::Result<>> LogIosAdNetworkAttributionRegistration(bool isAutoCollected) override;
    Task<Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string attAuthStatus,
                                                              std::string attSurface) override;
    Task<Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string attAuthStatus, std::string attSurface,
                                                              bool isAutoCollected) override;
    Task<Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string attSurface) override;
    Task<Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string attSurface, bool isAutoCollected) override;
    std::int64_t CurrentAppLoadId() override;
    std::optional<std::string> CurrentVyid() override;
    std::optional<std::string> CurrentPlayerId() override;
    Task<Core::Result<>> LogEvent(const VTrackTaxonomy& taxonomy) override;
    Task<Core::Result<>> LogTrackEvent(Services::Track::TrackEventPtr trackEvent) override;

private:
    std::shared_ptr<Services::Track::TrackServiceBase> _trackService;
};

} // namespace Corvane::Metrics::UserAcquisition::ExternalFacades
