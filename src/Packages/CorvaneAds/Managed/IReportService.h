/*
 * Gives the engine's parts one set of calls for describing an ad's life: start-up and consent,
 * loading a slot, attempting and showing, clicks, rewards and banner rotation. No operation
 * returns a value, so a caller cannot learn here whether an event was kept. Some operations take a
 * LineItem, while others take loose strings and numbers for callers that have no line item at
 * hand. IncentivizedCreditQueue is one such caller and checks that it has a service before it
 * reports.
 */
#pragma once

#include "Packages/CorvaneAds/Managed/AdEntities.h"
#include "Packages/CorvaneAds/Managed/ReportEvent.h"
#include "Packages/CorvaneAds/Managed/SlotStates.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads {

// Used only through a pointer here, so the declaration is enough; code that reads the
// configuration must include its full header.
class InitializationConfiguration;

} // namespace Corvane::Ads

namespace Corvane::Ads::Managed {

// Declared for ReportImpressionIlrd, which takes a pointer, so that includers of this interface do
// not depend on the adapter's header.
class ICreativeAdapter;

/// The managed engine's analytics: every operation records one event in the report queue. Pointer arguments may be
/// null; a field map given is extended in place.
class IReportService
{
public:
    // Lets an implementation be deleted through a pointer to this interface.
    virtual ~IReportService() = default;
    // The mediator arrives as text, so a caller holding an enumerated mediator type must convert
    // it first.
    virtual void ReportInitialized(bool isSubjectToGdpr, const std::string& mediator) = 0;
    virtual void ReportInitializedDetails(const std::string& deviceDetails, const std::string& countryCode,
                                          const std::string& experiments, const std::string& advertiserId,
                                          const std::string& trackingStatus) = 0;
    virtual void ReportMobileSessionStart() = 0;
    // Because the map comes back with additions, a caller that reuses one map for a second event
    // passes along what the first call put in it.
    virtual void ReportConsent(const LineItem* lineItem, Core::VariantMap* fields) = 0;
    virtual void ReportCmpAdConsent(const std::string& eventName, Core::VariantMap* fields) = 0;
    virtual void ReportImpression(const LineItem* lineItem, const std::string& networkType, std::int64_t cachedMs) = 0;
    // Takes its values loose instead of from a LineItem. The neighbouring strings have the same
    // type, so the compiler accepts them in the wrong order; check each against the declaration.
    virtual void ReportImpressionDetails(const std::string& impressionId, const std::string& networkLineItemId,
                                         const std::string& networkLineItemName, double revenue,
                                         const std::string& networkRequestId, const std::string& networkType,
                                         std::int64_t cachedMs, const std::string& creativeId) = 0;
    virtual void ReportImpressionSurfaced(const LineItem* lineItem, const std::string& networkType,
                                          const std::string& surfaceName, std::int64_t cachedMs) = 0;
    /// The adapter's revenue details of the impression; the ad unit format is carried only.
    virtual void ReportImpressionIlrd(const std::string& impressionId, const std::string& adUnitFormat,
                                      const ICreativeAdapter* adapter) = 0;
    virtual void ReportHiddenImpression(const LineItem* lineItem, std::int64_t loadCreativeMs,
                                        LoadStates loadState) = 0;
    // The causes come as one string prepared by the caller, whereas ReportUnavailable takes a
    // single FailedAdCauses value.
    virtual void ReportUnfulfilled(const std::string& slotName, const std::string& impressionId,
                                   const std::string& causeBitmask, const std::string& providerError) = 0;
    // The slot name and impression id are passed beside adSlot, which may be null, so the event
    // can still be tied to its slot.
    virtual void ReportUnavailable(const std::string& slotName, const std::string& impressionId, const AdSlot* adSlot,
                                   FailedAdCauses cause) = 0;
    virtual void ReportClick(const LineItem* lineItem, const std::string& redirectUrl) = 0;
    virtual void ReportClickDetails(const LineItem* lineItem, const std::string& networkRequestId,
                                    const std::string& networkType, const std::string& adGroupId) = 0;
    virtual void ReportBannerExpandDetails(const LineItem* lineItem, const std::string& networkRequestId,
                                           const std::string& networkType, const std::string& adGroupId) = 0;
    // The rotation durations are doubles, unlike the int64 durations elsewhere: 250.75 ms passes
    // unchanged here but would be cut to 250 by an int64 parameter.
    virtual void ReportEnableRotation(const std::string& slotName, std::int32_t startCount, double pauseMs) = 0;
    virtual void ReportDisableRotation(const std::string& slotName, const std::string& requestId, const AdSlot* adSlot,
                                       std::int32_t impressionCount, double rotationMs) = 0;
    // Differs from ReportDisableRotation only by the cause, which sits before the impression count
    // rather than at the end.
    virtual void ReportStoppedRotation(const std::string& slotName, const std::string& requestId, const AdSlot* adSlot,
                                       RotationStoppedCause cause, std::int32_t impressionCount, double rotationMs) = 0;
    // Both times are in seconds, not in the milliseconds used by the Ms arguments: a position of
    // 90000 ms is passed as 90.
    virtual void ReportStop(const LineItem* lineItem, std::int64_t positionSeconds, std::int64_t remainingSeconds) = 0;
    virtual void ReportQuartile(const LineItem* lineItem, std::int32_t quartile) = 0;
    // The slot names form one string here, so a caller with a list must join it first; the
    // ReportSelectAds operations take a vector instead. The two impression ids are both strings,
    // the current one before the previous one.
    virtual void ReportClientAuction(const std::string& slotNames, const std::string& impressionId,
                                     std::int32_t auctionSize, std::int32_t loadedItemsSize,
                                     const std::string& previousImpressionId) = 0;
    // Neither secondSlot nor secondBid is optional, so a caller without a runner-up must still
    // pass a value for each.
    virtual void ReportClientAuctionResult(const std::string& winningSlot, const std::string& impressionId,
                                           const std::string& secondSlot, const std::string& winningReason,
                                           std::int32_t loadedItemsSize, double secondBid) = 0;
    virtual void ReportPrompted(const LineItem* lineItem, const std::string& surfaceName) = 0;
    virtual void ReportPromptAccept(const LineItem* lineItem, const std::string& surfaceName) = 0;
    virtual void ReportSurfaced(const LineItem* lineItem, const std::string& surfaceName) = 0;
    virtual void ReportSurfaceClick(const LineItem* lineItem, const std::string& surfaceName) = 0;
    virtual void ReportActivityStarted(const LineItem* lineItem) = 0;
    virtual void ReportActivityStopTime(const LineItem* lineItem, std::int64_t positionSeconds) = 0;
    // One operation covers both answers to the dialog, and only the confirmed flag tells them
    // apart.
    virtual void ReportActivityCancelDialog(const LineItem* lineItem, std::int64_t position, bool confirmed) = 0;
    // The reward validation events identify the credit by two strings instead of a LineItem.
    // ValidateCredit copies these strings before it sends its request, so the outcome can be
    // reported without going back to the credit.
    virtual void ReportActivityRewardValidationStarted(const std::string& slotName,
                                                       const std::string& impressionId) = 0;
    // ValidateCredit sends this just before the caller's success handler, and only when the
    // response contains a reward.
    virtual void ReportActivityRewardValidationSuccess(const std::string& slotName,
                                                       const std::string& impressionId) = 0;
    // Covers more than a failed request: ValidateCredit also sends this for an empty response and
    // for one without a reward.
    virtual void ReportActivityRewardValidationFailed(const std::string& slotName, const std::string& impressionId) = 0;
    virtual void ReportActivityClientComplete(const LineItem* lineItem) = 0;
    // The count includes the notification being made. With a retry limit of 3, the queue reports
    // 1, 2 and 3 with retryLimitReached false, then 3 again with it true when it gives the credit
    // up.
    virtual void ReportIncentivizedCreditNotify(const std::string& slotName, std::int32_t notifyCount,
                                                bool retryLimitReached, bool hasDelegate) = 0;
    // Sent by ProcessedCredit before the credit leaves storage; a name that the credit lacks
    // arrives as an empty string.
    virtual void ReportIncentivizedCreditProcessed(const std::string& slotName, const std::string& impressionId,
                                                   const std::string& surfaceName) = 0;
    // Five int64 values follow one another, so a swapped pair compiles without complaint. The
    // total comes first, then the separate stages, then the age of a cached result.
    virtual void ReportSelectAdsCompleted(const std::vector<std::string>& slotNames, const std::string& requestId,
                                          std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs,
                                          std::int64_t prepareMs, std::int64_t cachedResultDuration) = 0;
    // Shares its first six arguments with ReportSelectAdsCompleted, then takes a cause and a
    // message instead of the cached result's duration.
    virtual void ReportSelectAdsFailed(const std::vector<std::string>& slotNames, const std::string& requestId,
                                       std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs,
                                       std::int64_t prepareMs, const std::string& cause,
                                       const std::string& message) = 0;
    // An empty bannerSize is distinct from 0. ReportLoadedAdDetails has no such empty form, so its
    // caller must always supply a number.
    virtual void ReportLoadAd(const std::string& slotName, AdSlotType slotType, const std::string& requestId,
                              bool isPrecache, std::optional<std::int64_t> bannerSize) = 0;
    virtual void ReportLoadLineItem(const LineItem* lineItem, std::int64_t startMs,
                                    std::int64_t lineItemsAttempted) = 0;
    virtual void ReportRestartLoadAd(const LineItem* lineItem, const std::string& slotName, AdSlotType slotType,
                                     LoadStates loadState, std::int64_t precacheMs) = 0;
    virtual void ReportFailedLoadAd(const std::string& slotName, const AdSlot* adSlot, AdSlotType slotType,
                                    bool isPrecache, std::int64_t loadMs, FailedLoadAdCauses cause,
                                    const std::string& message, std::int64_t creativesAttempted,
                                    DisplayStates displayState, RestartStates restartState,
                                    const std::string& lastProviderError) = 0;
    // Matches ReportFailedLoadAd up to restartState but ends in a bool instead of a string. A
    // string literal left in that last place converts to true without an error, so take care when
    // changing a call from one to the other.
    virtual void ReportContinueLoadAd(const std::string& slotName, const AdSlot* adSlot, AdSlotType slotType,
                                      bool isPrecache, std::int64_t loadMs, FailedLoadAdCauses cause,
                                      const std::string& message, std::int64_t creativesAttempted,
                                      DisplayStates displayState, RestartStates restartState, bool firstReport) = 0;
    // The slot name and request id stand on their own because lineItem may be null.
    virtual void ReportFailedLoadLineItem(const std::string& slotName, const std::string& requestId,
                                          const LineItem* lineItem, std::int64_t loadCreativeMs,
                                          FailedLoadLineItemCauses cause, const std::string& message) = 0;
    // isPrecache and isReuse are adjacent bools, and loadMs and loadCreativeMs adjacent integers;
    // an exchanged pair changes the event without a compile error.
    virtual void ReportLoadedAd(const LineItem* lineItem, bool isPrecache, bool isReuse, std::int64_t loadMs,
                                std::int64_t loadCreativeMs, std::int64_t creativesAttempted,
                                DisplayStates displayState, RestartStates restartState) = 0;
    virtual void ReportLoadedAdDetails(const LineItem* lineItem, const std::string& requestId,
                                       const std::string& networkRequestId, const std::string& networkType,
                                       const std::string& networkLineItemId, double revenue,
                                       std::int64_t bannerSize) = 0;
    virtual void ReportInitializedConfig(const InitializationConfiguration* config) = 0;
    // Takes no LineItem, so the caller gathers the network's ids and names itself. The impression
    // id comes after the counters, apart from the other strings.
    virtual void ReportAttemptAd(const std::string& slotName, AdSlotType slotType, const std::string& networkLineItemId,
                                 const std::string& networkLineItemName, LoadStates loadState, std::int64_t precacheMs,
                                 std::int32_t rotationCount, const std::string& impressionId,
                                 const std::string& networkType, const std::string& creativeId) = 0;
    virtual void ReportSkippedAd(const std::string& slotName, AdSlotType slotType) = 0;
    virtual void ReportDiscardedAd(const LineItem* lineItem, std::int64_t cachedMs, DiscardCauses cause) = 0;
    // The two durations are far apart: attemptMs precedes the rotation count, while showCreativeMs
    // closes the list after the message.
    virtual void ReportFailedAd(const std::string& slotName, const AdSlot* adSlot, AdSlotType slotType,
                                const std::string& surfaceName, std::int64_t attemptMs, std::int32_t rotationCount,
                                FailedAdCauses cause, const std::string& message, std::int64_t showCreativeMs) = 0;
    // Revenue is optional, unlike in ReportImpressionDetails, so an ad that failed without a known
    // revenue stays distinct from one worth 0.
    virtual void ReportFailedAdDetails(const std::string& impressionId, const std::string& networkLineItemId,
                                       const std::string& networkLineItemName, std::optional<double> revenue,
                                       const std::string& networkRequestId, const std::string& networkType,
                                       std::int64_t cachedMs, const std::string& creativeId) = 0;
    virtual void ReportDismissedAd(const LineItem* lineItem, std::int64_t displayMs) = 0;
    virtual void ReportDisplayedAd(const LineItem* lineItem, std::int64_t attemptMs, std::int64_t showCreativeMs,
                                   std::int32_t rotationCount) = 0;
    // Carries three durations in a fixed order: loading, display, then background. ReportResumedAd
    // takes only the last of them.
    virtual void ReportBackgroundedAd(const LineItem* lineItem, DisplayStates displayState, std::int64_t loadMs,
                                      std::int64_t displayMs, std::int64_t backgroundMs) = 0;
    virtual void ReportResumedAd(const LineItem* lineItem, DisplayStates displayState, std::int64_t backgroundMs,
                                 bool cancelled) = 0;
    virtual void ReportShowLineItem(const LineItem* lineItem, std::int64_t startMs) = 0;
    virtual void ReportFailedLoadDravexExperiment(const std::string& experiment, const std::string& variant,
                                                  const std::string& message) = 0;
    // The event type is free text, so the compiler cannot catch a misspelt one as it does for the
    // named operations.
    virtual void ReportCustom(const LineItem* lineItem, const std::string& type, Core::VariantMap* fields) = 0;
};

} // namespace Corvane::Ads::Managed
