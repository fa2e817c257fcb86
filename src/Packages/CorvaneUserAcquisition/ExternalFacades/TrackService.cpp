/*
 * Translates the facade's calls into those of the tracking service and brings their outcomes to
 * one result type. Each public call first makes sure a service is set; if not, logging calls give
 * the NoTrackService error and getters give an empty value or a sentinel. Short overloads add
 * isAutoCollected = false and go through the long ones, so the check and the conversion are in one
 * place. The two event calls also pass through AsResult, because the service answers those with a
 * richer type.
 */
#include "Packages/CorvaneUserAcquisition/ExternalFacades/TrackService.h"

#include "Packages/CorvaneTrack/TrackEventBuilder.h"
#include "Packages/CorvaneUserAcquisition/ExternalFacades/TrackServiceBase.h"
#include "Packages/CorvaneUserAcquisition/ExternalFacades/VTrackTaxonomy.h"
#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"

#include <limits>

namespace Corvane::Metrics::UserAcquisition::ExternalFacades {

namespace {

// Takes the task by value so that the coroutine owns it while waiting.
Task<Core::Result<>> AsResult(Task<Services::Track::TrackEventResult> sent)
{
    const Services::Track::TrackEventResult result = co_await sent;
    // Keeps just the Core::Result<> part of the event result, which is all the facade promises;
    // further event details are dropped here.
    co_return static_cast<const Core::Result<>&>(result);
}

// Gives an already finished task, so awaiting it yields the error at once. A missing service is
// thus an ordinary failed result, not an exception.
Task<Core::Result<>> NoService()
{
    return Task<Core::Result<>>::FromResult(
        Core::Result<>::Error(std::string("NoTrackService"), std::string("The tracking service is not set.")));
}

} // namespace

Task<Core::Result<>> TrackService::LogAssociate(std::string key, std::string value1, std::string kingdom,
                                                std::string phylum, std::string clazz, std::string family,
                                                std::string genus, std::string value4)
{
    if (!_trackService)
        return NoService();
    // The five ranks are positional: kingdom, phylum, class, family, genus. Swapping two would
    // still compile, as all are strings, but would file the data under the wrong rank.
    Services::Track::AssociateCall call;
    call.Attribute = std::move(key);
    call.Value1 = std::move(value1);
    call.Taxonomy = {std::move(kingdom), std::move(phylum), std::move(clazz), std::move(family), std::move(genus)};
    call.Value4 = std::move(value4);
    return _trackService->LogAssociate(call);
}

Task<Core::Result<>> TrackService::LogConversionValue(int fineValue, IosCoarseValue coarseValue, bool lockWindow,
                                                      int postbackWindow, std::string skanVersion)
{
    return LogConversionValue(fineValue, coarseValue, lockWindow, postbackWindow, std::move(skanVersion), false);
}

Task<Core::Result<>> TrackService::LogConversionValue(int fineValue, IosCoarseValue coarseValue, bool lockWindow,
                                                      int postbackWindow, std::string skanVersion, bool isAutoCollected)
{
    if (!_trackService)
        return NoService();
    // The package's own version is added here, as the last field, so callers do not supply it. The
    // fields are filled by position and must follow the order in ConversionValue.
    Services::Track::ConversionValue value{
        fineValue, coarseValue, lockWindow, postbackWindow, std::move(skanVersion), std::string(PackageVersion)};
    return _trackService->LogConversionValue(value, isAutoCollected);
}

Task<Core::Result<>> TrackService::LogIosAdNetworkAttributionRegistration()
{
    return LogIosAdNetworkAttributionRegistration(false);
}

Task<Core::Result<>> TrackService::LogIosAdNetworkAttributionRegistration(bool isAutoCollected)
{
    // The service is read once per call, so one set later is used from the next call on.
    return _trackService ? _trackService->LogIosAdNetworkAttributionRegistration(isAutoCollected) : NoService();
}

Task<Core::Result<>> TrackService::LogIosAppTrackingTransparencyConsent(std::string attAuthStatus,
                                                                        std::string attSurface)
{
    return LogIosAppTrackingTransparencyConsent(std::move(attAuthStatus), std::move(attSurface), false);
}

Task<Core::Result<>> TrackService::LogIosAppTrackingTransparencyConsent(std::string attAuthStatus,
                                                                        std::string attSurface, bool isAutoCollected)
{
    // Both texts are moved only if a service is there to receive them.
    return _trackService ? _trackService->LogIosAppTrackingTransparencyConsent(std::move(attAuthStatus),
                                                                               std::move(attSurface), isAutoCollected)
                         : NoService();
}

Task<Core::Result<>> TrackService::LogIosAppTrackingTransparencyConsent(std::string attSurface)
{
    return LogIosAppTrackingTransparencyConsent(std::move(attSurface), false);
}

Task<Core::Result<>> TrackService::LogIosAppTrackingTransparencyConsent(std::string attSurface, bool isAutoCollected)
{
    // Nullopt marks the status as not given, which differs from passing an empty text.
    return _trackService ? _trackService->LogIosAppTrackingTransparencyConsent(std::nullopt, std::move(attSurface),
                                                                               isAutoCollected)
                         : NoService();
}

std::int64_t TrackService::CurrentAppLoadId()
{
    // A missing service and a service without an id end up the same. An id of 42 is returned as
    // 42; in both other cases the result is -9223372036854775808, so compare with that before
    // using the id.
    const auto id = _trackService ? _trackService->CurrentAppLoadId() : std::nullopt;
    return id.value_or(std::numeric_limits<std::int64_t>::min());
}

std::optional<std::string> TrackService::CurrentVyid()
{
    return _trackService ? _trackService->CurrentVyid() : std::nullopt;
}

std::optional<std::string> TrackService::CurrentPlayerId()
{
    return _trackService ? _trackService->CurrentPlayerId() : std::nullopt;
}

Task<Core::Result<>> TrackService::LogEvent(const VTrackTaxonomy& taxonomy)
{
    if (!_trackService)
        return NoService();
    // Converted once, and from here on the taxonomy itself is not used. As this is a plain
    // function and not a coroutine, that happens before the caller gets the task, so a temporary
    // taxonomy is fine.
    const VTrackCountTaxonomy count = taxonomy.ToVTrackCountTaxonomy();
    // The name falls back to empty text, while a missing version is passed on as missing.
    Services::Track::TrackEventBuilder builder(count.EventName.value_or(std::string()), count.EventVersion);
    // Each field is offered under its own key, and the optional carries whether it is set. With
    // just counter and kingdom filled in, those two are the ones with something to add.
    builder.DatumIfSet("counter", count.Counter);
    builder.DatumIfSet("kingdom", count.Kingdom);
    builder.DatumIfSet("phylum", count.Phylum);
    builder.DatumIfSet("family", count.Family);
    builder.DatumIfSet("class", count.Class);
    builder.DatumIfSet("value", count.Value, false);
    builder.DatumIfSet("genus", count.Genus);
    return AsResult(_trackService->LogEvent(builder.Build()));
}

Task<Core::Result<>> TrackService::LogTrackEvent(Services::Track::TrackEventPtr trackEvent)
{
    // The event is moved on as it is, with no taxonomy step. AsResult is needed here too, so that
    // both branches have the same task type.
    return _trackService ? AsResult(_trackService->LogEvent(std::move(trackEvent))) : NoService();
}

} // namespace Corvane::Metrics::UserAcquisition::ExternalFacades
