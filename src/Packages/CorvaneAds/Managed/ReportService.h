#pragma once

#include "Packages/CorvaneAds/Managed/AdEntities.h"
#include "Packages/CorvaneAds/Managed/IAdService.h"
#include "Packages/CorvaneAds/Managed/ILocalStorageService.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Managed/ReportEvent.h"
#include "Packages/CorvaneAds/Managed/SlotStates.h"
#include "Packages/CorvaneAds/Requests/BaseAdEngineRequest.h"
#include "Runtime/MainLoop.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads {
class InitializationConfiguration;
}

namespace Corvane::Ads::Managed {

class ICreativeAdapter;

/// Keeps the managed engine's report events in the local store and uploads them in batches: on a timer, at once for
/// urgent events, and when it starts. Only one upload cycle runs at a time; a failed one is retried after 0, 1, 2, 4
/// and 8 seconds, and events that took part in five failed uploads are dropped. Runs on the main thread; the store
/// works in the background.
class ReportService : public IReportService, public IAdService, public std::enable_shared_from_this<ReportService>
{
public:
    static constexpr const char* LOG_TAG = "ReportService";
    static constexpr int MAX_ATTEMPTS = 5;
    static constexpr int EXPONENTIAL_BACKOFF_BASE = 2;
    static constexpr int DEFAULT_AUTO_FLUSH_INTERVAL = 300;

    /// Without a configuration the defaults apply: a flush every 300 seconds, reporting on.
    ReportService(std::shared_ptr<const InitializationConfiguration> config,
                  std::shared_ptr<ILocalStorageService> localStorageService, AdEngineEndpoint endpoint);
    ~ReportService() override;

    /// Starts the store, moves the events recorded so far into it and uploads.
    void Start() override;
    /// Stops the store and the timers. Events not yet stored stay in memory.
    void Destroy() override;

    /// Class-wide: uploads are skipped and count as successful.
    static void SetTestMode(bool testMode);
    static bool TestMode();

    void ReportInitialized(bool isSubjectToGdpr, const std::string& mediator) override;
    void ReportInitializedDetails(const std::string& deviceDetails, const std::string& countryCode,
                                  const std::string& experiments, const std::string& advertiserId,
                                  const std::string& trackingStatus) override;
    void ReportMobileSessionStart() override;
    void ReportConsent(const LineItem* lineItem, Core::VariantMap* fields) override;
    void ReportCmpAdConsent(const std::string& eventName, Core::VariantMap* fields) override;
    void ReportImpression(const LineItem* lineItem, const std::string& networkType, std::int64_t cachedMs) override;
    void ReportImpressionDetails(const std::string& impressionId, const std::string& networkLineItemId,
                                 const std::string& networkLineItemName, double revenue,
                                 const std::string& networkRequestId, const std::string& networkType,
                                 std::int64_t cachedMs, const std::string& creativeId) override;
    void ReportImpressionSurfaced(const LineItem* lineItem, const std::string& networkType,
                                  const std::string& surfaceName, std::int64_t cachedMs) override;
    void ReportImpressionIlrd(const std::string& impressionId, const std::string& adUnitFormat,
                              const ICreativeAdapter* adapter) override;
    void ReportHiddenImpression(const LineItem* lineItem, std::int64_t loadCreativeMs, LoadStates loadState) override;
    void ReportUnfulfilled(const std::string& slotName, const std::string& impressionId,
                           const std::string& causeBitmask, const std::string& providerError) override;
    void ReportUnavailable(const std::string& slotName, const std::string& impressionId, const AdSlot* adSlot,
                           FailedAdCauses cause) override;
    void ReportClick(const LineItem* lineItem, const std::string& redirectUrl) override;
    void ReportClickDetails(const LineItem* lineItem, const std::string& networkRequestId,
                            const std::string& networkType, const std::string& adGroupId) override;
    void ReportBannerExpandDetails(const LineItem* lineItem, const std::string& networkRequestId,
                                   const std::string& networkType, const std::string& adGroupId) override;
    void ReportEnableRotation(const std::string& slotName, std::int32_t startCount, double pauseMs) override;
    void ReportDisableRotation(const std::string& slotName, const std::string& requestId, const AdSlot* adSlot,
                               std::int32_t impressionCount, double rotationMs) override;
    void ReportStoppedRotation(const std::string& slotName, const std::string& requestId, const AdSlot* adSlot,
                               RotationStoppedCause cause, std::int32_t impressionCount, double rotationMs) override;
    void ReportStop(const LineItem* lineItem, std::int64_t positionSeconds, std::int64_t remainingSeconds) override;
    void ReportQuartile(const LineItem* lineItem, std::int32_t quartile) override;
    void ReportClientAuction(const std::string& slotNames, const std::string& impressionId, std::int32_t auctionSize,
                             std::int32_t loadedItemsSize, const std::string& previousImpressionId) override;
    void ReportClientAuctionResult(const std::string& winningSlot, const std::string& impressionId,
                                   const std::string& secondSlot, const std::string& winningReason,
                                   std::int32_t loadedItemsSize, double secondBid) override;
    void ReportPrompted(const LineItem* lineItem, const std::string& surfaceName) override;
    void ReportPromptAccept(const LineItem* lineItem, const std::string& surfaceName) override;
    void ReportSurfaced(const LineItem* lineItem, const std::string& surfaceName) override;
    void ReportSurfaceClick(const LineItem* lineItem, const std::string& surfaceName) override;
    void ReportActivityStarted(const LineItem* lineItem) override;
    void ReportActivityStopTime(const LineItem* lineItem, std::int64_t positionSeconds) override;
    void ReportActivityCancelDialog(const LineItem* lineItem, std::int64_t position, bool confirmed) override;
    void ReportActivityRewardValidationStarted(const std::string& slotName, const std::string& impressionId) override;
    void ReportActivityRewardValidationSuccess(const std::string& slotName, const std::string& impressionId) override;
    void ReportActivityRewardValidationFailed(const std::string& slotName, const std::string& impressionId) override;
    void ReportActivityClientComplete(const LineItem* lineItem) override;
    void ReportIncentivizedCreditNotify(const std::string& slotName, std::int32_t notifyCount, bool retryLimitReached,
                                        bool hasDelegate) override;
    void ReportIncentivizedCreditProcessed(const std::string& slotName, const std::string& impressionId,
                                           const std::string& surfaceName) override;
    void ReportSelectAdsCompleted(const std::vector<std::string>& slotNames, const std::string& requestId,
                                  std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs,
                                  std::int64_t prepareMs, std::int64_t cachedResultDuration) override;
    void ReportSelectAdsFailed(const std::vector<std::string>& slotNames, const std::string& requestId,
                               std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs,
                               std::int64_t prepareMs, const std::string& cause, const std::string& message) override;
    void ReportLoadAd(const std::string& slotName, AdSlotType slotType, const std::string& requestId, bool isPrecache,
                      std::optional<std::int64_t> bannerSize) override;
    void ReportLoadLineItem(const LineItem* lineItem, std::int64_t startMs, std::int64_t lineItemsAttempted) override;
    void ReportRestartLoadAd(const LineItem* lineItem, const std::string& slotName, AdSlotType slotType,
                             LoadStates loadState, std::int64_t precacheMs) override;
    void ReportFailedLoadAd(const std::string& slotName, const AdSlot* adSlot, AdSlotType slotType, bool isPrecache,
                            std::int64_t loadMs, FailedLoadAdCauses cause, const std::string& message,
                            std::int64_t creativesAttempted, DisplayStates displayState, RestartStates restartState,
                            const std::string& lastProviderError) override;
    void ReportContinueLoadAd(const std::string& slotName, const AdSlot* adSlot, AdSlotType slotType, bool isPrecache,
                              std::int64_t loadMs, FailedLoadAdCauses cause, const std::string& message,
                              std::int64_t creativesAttempted, DisplayStates displayState, RestartStates restartState,
                              bool firstReport) override;
    void ReportFailedLoadLineItem(const std::string& slotName, const std::string& requestId, const LineItem* lineItem,
                                  std::int64_t loadCreativeMs, FailedLoadLineItemCauses cause,
                                  const std::string& message) override;
    void ReportLoadedAd(const LineItem* lineItem, bool isPrecache, bool isReuse, std::int64_t loadMs,
                        std::int64_t loadCreativeMs, std::int64_t creativesAttempted, DisplayStates displayState,
                        RestartStates restartState) override;
    void ReportLoadedAdDetails(const LineItem* lineItem, const std::string& requestId,
                               const std::string& networkRequestId, const std::string& networkType,
                               const std::string& networkLineItemId, double revenue, std::int64_t bannerSize) override;
    void ReportInitializedConfig(const InitializationConfiguration* config) override;
    void ReportAttemptAd(const std::string& slotName, AdSlotType slotType, const std::string& networkLineItemId,
                         const std::string& networkLineItemName, LoadStates loadState, std::int64_t precacheMs,
                         std::int32_t rotationCount, const std::string& impressionId, const std::string& networkType,
                         const std::string& creativeId) override;
    void ReportSkippedAd(const std::string& slotName, AdSlotType slotType) override;
    void ReportDiscardedAd(const LineItem* lineItem, std::int64_t cachedMs, DiscardCauses cause) override;
    void ReportFailedAd(const std::string& slotName, const AdSlot* adSlot, AdSlotType slotType,
                        const std::string& surfaceName, std::int64_t attemptMs, std::int32_t rotationCount,
                        FailedAdCauses cause, const std::string& message, std::int64_t showCreativeMs) override;
    void ReportFailedAdDetails(const std::string& impressionId, const std::string& networkLineItemId,
                               const std::string& networkLineItemName, std::optional<double> revenue,
                               const std::string& networkRequestId, const std::string& networkType,
                               std::int64_t cachedMs, const std::string& creativeId) override;
    void ReportDismissedAd(const LineItem* lineItem, std::int64_t displayMs) override;
    void ReportDisplayedAd(const LineItem* lineItem, std::int64_t attemptMs, std::int64_t showCreativeMs,
                           std::int32_t rotationCount) override;
    void ReportBackgroundedAd(const LineItem* lineItem, DisplayStates displayState, std::int64_t loadMs,
                              std::int64_t displayMs, std::int64_t backgroundMs) override;
    void ReportResumedAd(const LineItem* lineItem, DisplayStates displayState, std::int64_t backgroundMs,
                         bool cancelled) override;
    void ReportShowLineItem(const LineItem* lineItem, std::int64_t startMs) override;
    void ReportFailedLoadDravexExperiment(const std::string& experiment, const std::string& variant,
                                          const std::string& message) override;
    void ReportCustom(const LineItem* lineItem, const std::string& type, Core::VariantMap* fields) override;

    /// Records the event; with `shouldFlush` an upload follows once it is stored.
    void RecordEvent(ReportEvent event, bool shouldFlush);

    bool IsFlushing() const { return _flushing.load(); }

    /// Calls the line item's tracking addresses once each.
    void PingTrackingUrls(const LineItem* lineItem) const;

private:
    void Record(const std::string& type, Core::VariantMap& fields, const LineItem* lineItem, bool shouldFlush);
    void SendEvents();
    void SendEventsScheduler();
    void OnAutoFlushTimer();
    void UploadBatch(ReportEvents events);
    void HandleUploadEventsSuccess();
    void HandleUploadEventsFailure(ReportEvents events, const std::optional<std::string>& error);
    void EndCycle();
    double NextBackoffSeconds();

    std::shared_ptr<const InitializationConfiguration> _config;
    std::shared_ptr<ILocalStorageService> _localStorageService;
    AdEngineEndpoint _endpoint;
    std::int32_t _autoFlushInterval = DEFAULT_AUTO_FLUSH_INTERVAL;
    bool _shouldReportEvents = true;
    bool _started = false;
    std::vector<ReportEvent> _startupEvents;
    std::atomic<bool> _flushing = false;
    bool _flushAgain = false;
    std::int32_t _reportRequestAttempts = 0;
    /// Values read from the current back-off sequence; its first value is 0, then 1, 2, 4 and so on.
    int _backoffReads = 0;
    Runtime::TimerId _autoFlushTimeoutTask = Runtime::TimerId::None;
    Runtime::TimerId _retryTask = Runtime::TimerId::None;
};

} // namespace Corvane::Ads::Managed
