/*
 * Supplies the fallbacks that let a facade implement only the shorter overloads of the logging
 * calls. Each longer form drops its last argument and makes a virtual call to the shorter one, so
 * an override in a derived class is reached. For `LogAssociate` the shorter form has a body here
 * too, and that one logs an error and returns a failed task. The other shorter forms are pure
 * virtual, so a concrete facade has to supply them.
 */
#include "Packages/CorvaneUserAcquisition/ExternalFacades/TrackServiceBase.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"

namespace Corvane::Metrics::UserAcquisition::ExternalFacades {

namespace {

constexpr std::string_view Type = "Corvane.Metrics.UserAcquisition.ExternalFacades.TrackServiceBase";

} // namespace

// The eighth argument is unnamed because it goes no further: a facade that overrides only the
// seven-argument form never sees `value4`.
Task<Core::Result<>> TrackServiceBase::LogAssociate(std::string key, std::string value1, std::string kingdom,
                                                    std::string phylum, std::string clazz, std::string family,
                                                    std::string genus, std::string)
{
    UALogger::Warn(Type, "LogAssociate",
                   "[Deprecation Notice] Please implement LogAssociate(string key, string value1, string kingdom, "
                   "string phylum, string clazz, string family, string genus, string value4)");
    // Seven arguments select the other overload. Passing an eighth here would make the method call
    // itself without end.
    return LogAssociate(std::move(key), std::move(value1), std::move(kingdom), std::move(phylum), std::move(clazz),
                        std::move(family), std::move(genus));
}

Task<Core::Result<>> TrackServiceBase::LogAssociate(std::string, std::string, std::string, std::string, std::string,
                                                    std::string, std::string)
{
    UALogger::Error(Type, "LogAssociate",
                    "Please implement LogAssociate(string key, string value1, string kingdom, string phylum, string "
                    "clazz, string family, string genus, string value4)");
    // The failure travels as an exception in the task, not as an error `Result`, so code that
    // inspects only results has to expect a throw on awaiting.
    return Task<Core::Result<>>::FromException(
        NotSupportedException("LogAssociate not implemented, no data sent to vTrack for the install/dau "
                              "(adjust_device_tracking) stat"));
}

// The auto-collected flag is lost on this path; a facade that needs it must override this form as
// well.
Task<Core::Result<>> TrackServiceBase::LogConversionValue(int fineValue, IosCoarseValue coarseValue, bool lockWindow,
                                                          int postbackWindow, std::string skanVersion, bool)
{
    return LogConversionValue(fineValue, coarseValue, lockWindow, postbackWindow, std::move(skanVersion));
}

Task<Core::Result<>> TrackServiceBase::LogIosAdNetworkAttributionRegistration(bool)
{
    return LogIosAdNetworkAttributionRegistration();
}

Task<Core::Result<>> TrackServiceBase::LogIosAppTrackingTransparencyConsent(std::string attAuthStatus,
                                                                            std::string attSurface, bool)
{
    return LogIosAppTrackingTransparencyConsent(std::move(attAuthStatus), std::move(attSurface));
}

// One text argument leads to the surface-only form, so no authorization status is passed along.
Task<Core::Result<>> TrackServiceBase::LogIosAppTrackingTransparencyConsent(std::string attSurface, bool)
{
    return LogIosAppTrackingTransparencyConsent(std::move(attSurface));
}

} // namespace Corvane::Metrics::UserAcquisition::ExternalFacades
