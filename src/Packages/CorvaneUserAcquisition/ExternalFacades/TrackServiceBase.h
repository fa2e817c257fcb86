/*
 * Defines the contract between user-acquisition code and a tracking facade: asynchronous logging
 * calls plus queries for the current identifiers. Pure virtual methods are the part a concrete
 * facade must write, while the overloads with an extra argument have defaults that forward to the
 * shorter form. Both forms stay virtual, so a facade may take over at either level, and taking
 * over the longer one keeps the extra argument.
 */
#pragma once

#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Packages/CorvaneUserAcquisition/ExternalFacades/VTrackTaxonomy.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Metrics::UserAcquisition::ExternalFacades {

using IosCoarseValue = Services::Track::VTrackIosAppAdCv::EIosCoarseValue;

/// The narrow way from the user-acquisition package to the maker's tracking service.
class TrackServiceBase : public virtual Object
{
public:
    /// Forwards to the form without `value4`, which a facade must implement to send anything.
    virtual Task<Core::Result<>> LogAssociate(std::string key, std::string value1, std::string kingdom,
                                              std::string phylum, std::string clazz, std::string family,
                                              std::string genus, std::string value4);
    // Has a default although it sends nothing: the call logs an error and returns a task holding a
    // `NotSupportedException`. A facade that leaves out both forms therefore compiles and fails
    // only when called.
    virtual Task<Core::Result<>> LogAssociate(std::string key, std::string value1, std::string kingdom,
                                              std::string phylum, std::string clazz, std::string family,
                                              std::string genus);
    virtual Task<Core::Result<>> LogConversionValue(int fineValue, IosCoarseValue coarseValue, bool lockWindow,
                                                    int postbackWindow, std::string skanVersion) = 0;
    virtual Task<Core::Result<>> LogConversionValue(int fineValue, IosCoarseValue coarseValue, bool lockWindow,
                                                    int postbackWindow, std::string skanVersion, bool isAutoCollected);
    virtual Task<Core::Result<>> LogIosAdNetworkAttributionRegistration() = 0;
    virtual Task<Core::Result<>> LogIosAdNetworkAttributionRegistration(bool isAutoCollected);
    // Pass the surface as a `std::string`. A string literal in second place converts to `bool`
    // more readily than to `std::string`, and would choose the overload with the flag.
    virtual Task<Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string attAuthStatus,
                                                                      std::string attSurface) = 0;
    virtual Task<Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string attAuthStatus, std::string attSurface,
                                                                      bool isAutoCollected);
    virtual Task<Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string attSurface) = 0;
    virtual Task<Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string attSurface, bool isAutoCollected);
    /// The smallest 64-bit value while the tracking service has none.
    virtual std::int64_t CurrentAppLoadId() = 0;
    // An empty optional tells "no id" apart from an id that is an empty text.
    virtual std::optional<std::string> CurrentVyid() = 0;
    virtual std::optional<std::string> CurrentPlayerId() = 0;
    // The taxonomy comes by reference while the work is a task, so it should stay alive until the
    // task has finished.
    virtual Task<Core::Result<>> LogEvent(const VTrackTaxonomy& taxonomy) = 0;
    virtual Task<Core::Result<>> LogTrackEvent(Services::Track::TrackEventPtr trackEvent) = 0;
};

} // namespace Corvane::Metrics::UserAcquisition::ExternalFacades
