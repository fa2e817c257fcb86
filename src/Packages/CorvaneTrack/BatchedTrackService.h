#pragma once

#include "Packages/CorvaneCore/Net/NetStatus.h"
#include "Packages/CorvaneCore/Net/NetStatusBase.h"
#include "Packages/CorvaneTrack/AddPlayerToAllowListRequester.h"
#include "Packages/CorvaneTrack/AutoCollectedEventsRemoteConfigProvider.h"
#include "Packages/CorvaneTrack/BatchedTrackServiceBase.h"
#include "Packages/CorvaneTrack/FloodWindow.h"
#include "Packages/CorvaneTrack/TrackAppLoadIdProviderBase.h"
#include "Packages/CorvaneTrack/TrackAppTransparencyProviderBase.h"
#include "Packages/CorvaneTrack/TrackHooks.h"
#include "Packages/CorvaneTrack/TrackSettings.h"

#include <array>
#include <map>

namespace Corvane::Services::Track {

/// The tracking service that every caller talks to. A logging operation answers at once: its call or event goes
/// into one of three lanes (normal, high priority, semi-structured events), is backed up in that lane's storage,
/// and leaves in a batch through the direct client's events request. Batches are held while the device is offline,
/// nobody is signed in, the allow list is pending (trace mode) or the auto-collection switches are unknown; a
/// retryable failure sends the batch again later, up to the lane's retries. Flood control caps what is queued and
/// sent per window. What is on disk at the start comes back into its lane.
///
/// Entries may be logged from any thread. Batches are formed on the heartbeat's thread, and a send completes on the
/// thread that completes its request.
class BatchedTrackService final : public BatchedTrackServiceBase
{
public:
    static constexpr int NormalPriorityUniqueBatchSize = 100;
    static constexpr int HighPriorityUniqueBatchSize = 50;
    static constexpr int SemiStructuredEventUniqueBatchSize = 35;
    static constexpr std::string_view Disposed = "BatchedTrackService is disposed";
    static constexpr std::string_view ExceptionThrown = "Exception has been thrown in BatchedTrackService.";

    using HighPriorityCheck = std::function<bool(const TrackCallBase&)>;

    /// Without one of the required collaborators the service stays unconfigured and refuses everything.
    BatchedTrackService(
        std::shared_ptr<TrackServiceBase> trackService, std::shared_ptr<ServiceClientBase> serviceClient,
        std::shared_ptr<Core::NetStatusBase> netStatus, std::shared_ptr<Core::IHeartBeat> heartBeat,
        std::shared_ptr<BatchedTrackSettings> batchedTrackSettings,
        std::shared_ptr<IBatchedTrackStorage> normalPriorityStorage,
        std::shared_ptr<IBatchedTrackStorage> highPriorityStorage,
        std::shared_ptr<IBatchedTrackStorage> semiStructuredEventStorage, HighPriorityCheck checkHighPriority,
        std::shared_ptr<TrackAppLoadIdProviderBase> appLoadIdProvider, std::shared_ptr<TrackHooks> trackHooks,
        std::shared_ptr<TrackAppTransparencyProviderBase> appTransparencyProvider,
        std::shared_ptr<AutoCollectedEventsRemoteConfigProvider> autoCollectedEventsRemoteConfigProvider,
        std::string allowListBaseUrl = {});
    ~BatchedTrackService() override;

    const std::shared_ptr<TrackServiceBase>& TrackService() const { return _trackService; }
    /// Entries waiting in the lanes, normal, high priority and semi-structured.
    std::array<int, 3> QueuedEntries() const;

    void SendImmediately() override;
    Task<Core::Result<>> LogMessage(MessageCall call) override;
    Task<Core::Result<>> LogMessageClick(MessageClickCall call) override;
    Task<Core::Result<>> LogWindowsAdTracking(bool isAutoCollected) override;

    Task<SendKeyResult> BuildSendKey(BuildSendKeyCall call) override;
    Task<SendKeyResult> RebuildSendKey(RebuildSendKeyCall call) override;
    Task<AnalyticsFlowResult> GetAnalyticsFlow(std::string appId) override;
    Task<AnalyticsFlowResult> GetSandboxAndAnalyticsFlow(std::string appId) override;

    Task<TrackMultiResult> LogMulti(std::optional<TrackCalls> trackCalls) override;
    Task<TrackMultiResult> LogMultiCount(std::optional<TrackCalls> trackCalls) override { return LogMulti(trackCalls); }
    Task<LogBatchOutcome> LogBatch(std::optional<TrackCalls> trackCalls) override;
    Task<TrackEventResult> LogEvent(TrackEventPtr trackEvent) override;
    Task<TrackEventResult> LogEvent(std::optional<std::string> eventNamespace, std::string eventName,
                                    std::optional<Core::VariantMap> eventData) override;
    Task<LogEventsOutcome> LogEvents(std::optional<TrackEvents> trackEvents) override;

    std::shared_ptr<TrackCallFactoryBase> GetTrackCallFactory() override;
    std::optional<std::int64_t> AppLoadId() override;
    std::optional<std::int64_t> CurrentAppLoadId() override;
    std::optional<std::int64_t> InitializeAppLoadId(std::string action, bool analyticsTriggered) override;
    std::optional<std::int64_t> RefreshAppLoadId(std::string action, bool analyticsTriggered) override;
    std::optional<std::string> CurrentVyid() override;
    std::optional<std::string> CurrentPlayerId() override;

    void PauseBatchers() override;
    void ResumeBatchers() override;
    void Dispose() override;

protected:
    Task<Core::Result<>> LogCall(std::shared_ptr<JsonTrackCall> call, const CallKind& kind) override;

private:
    enum LaneId { Normal = 0, High = 1, SemiStructured = 2 };

    /// One priority lane: its queue, its storage, and the batch ids and record indexes it hands out. The lock
    /// guards the ids and the entries of each batch file, which are kept so that a file is never deleted while an
    /// entry that still waits has no other copy on disk.
    struct Lane
    {
        std::shared_ptr<Core::Batcher<TrackEventPtr>> Batcher;
        std::shared_ptr<IBatchedTrackStorage> Storage;
        bool IsHighPriority = false;
        int UniqueBatchSize = 0;
        std::mutex Lock;
        std::string CurrentBatchUuid;
        int CurrentRecordIndex = 0;
        std::int64_t FileGeneration = 0;
        std::map<std::int64_t, std::vector<std::weak_ptr<TrackEventBase>>> FileEntries;
    };

    bool IsConfigured() const { return _lanes[Normal] != nullptr; }
    bool IsDisposed() const { return _disposed.load(); }
    LaneId ChooseLane(const TrackEventBase& event, EventStructureType structure) const;
    /// The priority that a queued-calls flood drop reports; a semi-structured entry may be flagged high priority.
    bool IsHighPriority(const TrackEventBase& event) const;
    void AddTrackEvent(const TrackEventPtr& event, bool newCall);
    void Store(Lane& lane, const TrackEventPtr& event);
    void StoreInItsLane(const TrackEventPtr& event);
    /// Why a batch would be held back now, if it would.
    bool HoldsBatches() const;

    void BeforeBatch(LaneId lane, const Core::JobBatchEventArgs<TrackEventPtr>& args);
    void SendBatch(LaneId lane, std::vector<TrackEventPtr> batch, std::function<void(Core::BatchRetryType)> done);
    void CompleteBatch(LaneId lane, const std::vector<TrackEventPtr>& batch, std::optional<int> closedBatch,
                       std::int64_t closedGeneration, const Task<LogEventsOutcome>& sent,
                       const std::function<void(Core::BatchRetryType)>& done);
    /// Backs up again the entries of a closed file that still wait in the lane, before that file is deleted.
    void KeepWaitingEntries(Lane& lane, std::int64_t generation);
    bool IsFilteredOut(const TrackEventBase& event, const AutoCollectedEventsConfig& config) const;
    void JobDropped(LaneId lane, const Core::JobDroppedEventArgs<TrackEventPtr>& args);
    void ReportDropped(const TrackEventPtr& event, TrackCallDroppedCause cause, std::optional<std::string> reason,
                       bool isHighPriority);
    void Loaded(const TrackEventEventArgs& args);
    void RaiseOnBatchFlush(bool success, bool isHighPriority);

    Task<Core::Result<>> LogWhenReady(MessageCall call);
    Task<Core::Result<>> LogClickWhenReady(MessageClickCall call);

    std::shared_ptr<TrackServiceBase> _trackService;
    std::shared_ptr<ServiceClientBase> _serviceClient;
    std::shared_ptr<TrackHooks> _trackHooks;
    std::shared_ptr<Core::NetStatusBase> _netStatus;
    HighPriorityCheck _checkHighPriority;
    std::shared_ptr<BatchedTrackSettings> _settings;
    FloodWindow _batchFloodWindow;
    FloodWindow _callSentFloodWindow;
    FloodWindow _callQueuedFloodWindow;
    std::shared_ptr<TrackAppLoadIdProviderBase> _appLoadIdProvider;
    std::shared_ptr<TrackAppTransparencyProviderBase> _appTransparencyProvider;
    std::shared_ptr<AutoCollectedEventsRemoteConfigProvider> _configProvider;
    std::shared_ptr<AddPlayerToAllowListRequester> _allowListRequester;
    std::array<std::unique_ptr<Lane>, 3> _lanes;
    std::atomic<bool> _disposed = false;
    mutable std::mutex _configLock;
    std::optional<AutoCollectedEventsConfig> _autoCollectedEventsConfig;
};

} // namespace Corvane::Services::Track
