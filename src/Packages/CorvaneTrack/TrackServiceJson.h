#pragma once

#include "Packages/CorvaneTrack/JsonTrackCallFactory.h"
#include "Packages/CorvaneTrack/StandardPropsStrategyBase.h"
#include "Packages/CorvaneTrack/TrackAppLoadIdProviderBase.h"
#include "Packages/CorvaneTrack/TrackAppTransparencyProviderBase.h"
#include "Packages/CorvaneTrack/TrackHooks.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Packages/CorvaneTrack/TrackSettings.h"

namespace Corvane::Services::Track {

/// The direct tracking client: each operation is one POST to the maker's tracking service through the service
/// client, its body the call's members, the player's identity members and the current app-load id. The batched
/// service sends its batches through `LogEvents` here; nothing else in the system calls this client's single calls.
class TrackServiceJson final : public TrackServiceBase
{
public:
    static constexpr std::string_view EventsPath = "track/events";
    static constexpr std::string_view SessionMissing = "serviceClient.Session must be set";
    static constexpr std::string_view ExceptionThrown = "Exception has been thrown in TrackServiceJson.";

    /// The first four are required; without one the client refuses every call. Without a strategy the maker's
    /// own network, the player id and the client id are written.
    TrackServiceJson(std::shared_ptr<ServiceClientBase> serviceClient,
                     std::shared_ptr<TrackAppLoadIdProviderBase> appLoadIdProvider, std::shared_ptr<TrackHooks> hooks,
                     std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
                     std::shared_ptr<StandardPropsStrategyBase> standardPropsStrategy = nullptr,
                     std::shared_ptr<TrackAppTransparencyProviderBase> appTransparencyProvider = nullptr,
                     std::shared_ptr<BatchedTrackSettings> batchedTrackSettings = nullptr);

    /// A test switch: while on, building any request throws, and the operation answers its exception result.
    void SetEnableServiceTestException(bool enabled) { _enableServiceTestException = enabled; }

    void SendImmediately() override {}
    Task<Core::Result<>> LogMessage(MessageCall call) override;
    Task<Core::Result<>> LogMessageClick(MessageClickCall call) override;
    Task<Core::Result<>> LogWindowsAdTracking(bool) override { return Succeeded(); }

    Task<SendKeyResult> BuildSendKey(BuildSendKeyCall call) override;
    Task<SendKeyResult> RebuildSendKey(RebuildSendKeyCall call) override;
    Task<AnalyticsFlowResult> GetAnalyticsFlow(std::string appId) override;
    Task<AnalyticsFlowResult> GetSandboxAndAnalyticsFlow(std::string appId) override;

    Task<TrackMultiResult> LogMulti(std::optional<TrackCalls> trackCalls) override;
    Task<TrackMultiResult> LogMultiCount(std::optional<TrackCalls> trackCalls) override;
    Task<LogBatchOutcome> LogBatch(std::optional<TrackCalls> trackCalls) override;
    Task<TrackEventResult> LogEvent(TrackEventPtr trackEvent) override;
    Task<TrackEventResult> LogEvent(std::optional<std::string> eventNamespace, std::string eventName,
                                    std::optional<Core::VariantMap> eventData) override;
    Task<LogEventsOutcome> LogEvents(std::optional<TrackEvents> trackEvents) override;

    std::shared_ptr<TrackCallFactoryBase> GetTrackCallFactory() override { return _factory; }
    std::optional<std::int64_t> AppLoadId() override;
    std::optional<std::int64_t> CurrentAppLoadId() override;
    std::optional<std::int64_t> InitializeAppLoadId(std::string action, bool analyticsTriggered) override;
    std::optional<std::int64_t> RefreshAppLoadId(std::string action, bool analyticsTriggered) override;
    std::optional<std::string> CurrentVyid() override;
    std::optional<std::string> CurrentPlayerId() override;

protected:
    Task<Core::Result<>> LogCall(std::shared_ptr<JsonTrackCall> call, const CallKind& kind) override;

private:
    bool IsConfigured() const { return _serviceClient != nullptr; }
    void ThrowWhenTestExceptionEnabled() const;
    void WriteAppLoadId(Core::JsonFragment& body);
    /// The sender members that a message request writes itself; false without a session.
    bool WriteMessageIdentity(Core::JsonFragment& body, CallIdentity identity);
    void RaiseCallsGenerated(const TrackCallBase& call);
    Task<Core::Result<>> PostCall(std::string path, std::string body);
    Task<SendKeyResult> PostSendKey(std::string path, std::string body);
    Task<AnalyticsFlowResult> PostAnalyticsFlow(std::string path, std::string appId);
    Task<LogEventsOutcome> PostEvents(std::string body, std::vector<std::pair<std::string, int>> places);
    Task<LogBatchOutcome> PostBatch(std::string body, std::vector<std::pair<std::string, int>> places);
    Task<TrackMultiResult> PostMulti(std::string path, std::string body);

    std::shared_ptr<ServiceClientBase> _serviceClient;
    std::shared_ptr<JsonTrackCallFactory> _factory = std::make_shared<JsonTrackCallFactory>();
    std::shared_ptr<StandardPropsStrategyBase> _strategy;
    std::shared_ptr<TrackAppLoadIdProviderBase> _appLoadIdProvider;
    std::shared_ptr<TrackAppTransparencyProviderBase> _appTransparencyProvider;
    std::shared_ptr<TrackHooks> _hooks;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
    std::shared_ptr<BatchedTrackSettings> _batchedTrackSettings;
    bool _enableServiceTestException = false;
};

} // namespace Corvane::Services::Track
