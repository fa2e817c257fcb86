/*
 * Defines the tracking interface that user-acquisition code calls, and a facade that carries it
 * out through the tracking package's service. Events arrive as a VTrackTaxonomy, which turns
 * itself into a VTrackCountTaxonomy, a plain set of optional fields the facade can copy into an
 * event. Several calls come in pairs, with and without isAutoCollected; in TrackService the short
 * form calls the long one with false. The service behind TrackService can be replaced or absent,
 * so each call works with whatever is set at that moment.
 */
#pragma once

#include "Packages/CorvaneTrack/TrackServiceBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Metrics::UserAcquisition::ExternalFacades {

using IosCoarseValue = Services::Track::VTrackIosAppAdCv::EIosCoarseValue;

/// A count event as plain texts.
struct VTrackCountTaxonomy
{
    // Optional, but an event is still built without it: LogEvent then uses an empty name.
    std::optional<std::string> EventName;
    std::optional<std::string> EventVersion;
    // From here to Genus, an unset field and one holding text are told apart by the optional,
    // which LogEvent passes on as it is.
    std::optional<std::string> Counter;
    std::optional<std::string> Kingdom;
    std::optional<std::string> Phylum;
    std::optional<std::string> Class;
    std::optional<std::string> Family;
    std::optional<std::string> Genus;
    // Unset differs from zero: a count of 0 is a value of its own.
    std::optional<std::int64_t> Value;
    /// Carried, not sent.
    std::optional<std::int64_t> ClientDeviceTs;
};

/// Anything that can be told as a count event.
class VTrackTaxonomy
{
public:
    // Virtual so that an implementation can be destroyed through a pointer to this interface.
    virtual ~VTrackTaxonomy() = default;
    // Const and by value: the caller gets its own copy, which does not depend on the taxonomy
    // object living on.
    virtual VTrackCountTaxonomy ToVTrackCountTaxonomy() const = 0;
};

/// The narrow way from the user-acquisition package to the maker's tracking service.
class TrackServiceBase : public virtual Object
{
public:
    /// Forwards to the form without `value4`, which a facade must implement to send anything.
    virtual Task<Core::Result<>> LogAssociate(std::string key, std::string value1, std::string kingdom,
                                              std::string phylum, std::string clazz, std::string family,
                                              std::string genus, std::string value4);
    // Has a default body, so a facade is not forced to override it. TrackService overrides the
    // form with value4 and inherits this one.
    virtual Task<Core::Result<>> LogAssociate(std::string key, std::string value1, std::string kingdom,
                                              std::string phylum, std::string clazz, std::string family,
                                              std::string genus);
    virtual Task<Core::Result<>> LogConversionValue(int fineValue, IosCoarseValue coarseValue, bool lockWindow,
                                                    int postbackWindow, std::string skanVersion) = 0;
    // Not pure, unlike the form without isAutoCollected, so a facade can be complete without
    // handling the flag. TrackService overrides both.
    virtual Task<Core::Result<>> LogConversionValue(int fineValue, IosCoarseValue coarseValue, bool lockWindow,
                                                    int postbackWindow, std::string skanVersion, bool isAutoCollected);
    virtual Task<Core::Result<>> LogIosAdNetworkAttributionRegistration() = 0;
    virtual Task<Core::Result<>> LogIosAdNetworkAttributionRegistration(bool isAutoCollected);
    virtual Task<Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string attAuthStatus,
                                                                      std::string attSurface) = 0;
    // Three overloads share this name with two or three arguments. With two, the type of the
    // second decides: a std::string is the surface and the first is the status, while a bool is
    // isAutoCollected and the first is the surface.
    virtual Task<Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string attAuthStatus, std::string attSurface,
                                                                      bool isAutoCollected);
    // For a caller that has no status to give. TrackService then passes nullopt as the status, not
    // an empty text.
    virtual Task<Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string attSurface) = 0;
    virtual Task<Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string attSurface, bool isAutoCollected);
    /// The smallest 64-bit value while the tracking service has none.
    virtual std::int64_t CurrentAppLoadId() = 0;
    // Nullopt when there is no id to give, which in TrackService includes having no service.
    virtual std::optional<std::string> CurrentVyid() = 0;
    virtual std::optional<std::string> CurrentPlayerId() = 0;
    // Takes the taxonomy by reference; TrackService reads it fully before returning the task, so
    // it need not outlive the call.
    virtual Task<Core::Result<>> LogEvent(const VTrackTaxonomy& taxonomy) = 0;
    virtual Task<Core::Result<>> LogTrackEvent(Services::Track::TrackEventPtr trackEvent) = 0;
};

/// The facade over the tracking package's service.
class TrackService final : public TrackServiceBase
{
public:
    // A null service is accepted: logging calls then return an error result, and the id getters
    // return their "none" value.
    explicit TrackService(std::shared_ptr<Services::Track::TrackServiceBase> trackService) :
        _trackService(std::move(trackService))
    {}

    using TrackServiceBase::LogAssociate;
    using TrackServiceBase::LogConversionValue;
    using TrackServiceBase::LogIosAdNetworkAttributionRegistration;
    using TrackServiceBase::LogIosAppTrackingTransparencyConsent;

    // Returns a reference to the member, so a reference kept by the caller shows the new service
    // after SetTrackService. Copy the pointer to hold on to the present one.
    const std::shared_ptr<Services::Track::TrackServiceBase>& GetTrackService() const { return _trackService; }
    // Affects calls made from now on; null switches the facade back to answering with errors. The
    // member is replaced without a lock, so the caller must keep this from running alongside other
    // calls.
    void SetTrackService(std::shared_ptr<Services::Track::TrackServiceBase> trackService)
    {
        _trackService = std::move(trackService);
    }

    // Overriding one overload hides the inherited ones of the same name, so the using declarations
    // above are needed to keep the shorter form callable on a TrackService.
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
    // Shared with whoever supplied it, and tested for null before each use.
    std::shared_ptr<Services::Track::TrackServiceBase> _trackService;
};

} // namespace Corvane::Metrics::UserAcquisition::ExternalFacades
