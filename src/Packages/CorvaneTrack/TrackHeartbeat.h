#pragma once

#include "Packages/CorvaneCore/Threading/PeriodicJobScheduler.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneTrack/BatchedTrackServiceBase.h"
#include "Packages/CorvaneTrack/TrackHooks.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <array>
#include <mutex>

namespace Corvane::Services::Track {

struct TrackHeartbeatSettings
{
    TimeSpan Interval = TimeSpan::FromSeconds(60);
    bool InitializeForServer = false;

    /// Nothing for an interval that is not positive.
    static std::shared_ptr<TrackHeartbeatSettings> Build(TrackHeartbeatSettings settings);
};

class TrackHeartbeatBase : public IDisposable
{};

/// Counts the tracking calls generated per track type and, every interval, sends the counts as one statistics
/// count: for one player in a thousand on a client, always on a server. Ten failed flushes of the normal lane in a
/// row stop it until a flush succeeds again, so that nothing piles up while the service is unreachable.
class TrackHeartbeat final : public TrackHeartbeatBase
{
public:
    static constexpr std::string_view HeartbeatAppId = "5005067";
    static constexpr int ClientSampleRate = 1000;
    static constexpr int ServerSampleRate = 1;
    static constexpr int BatchFlushFailureHeartbeatPauseCount = 10;

    TrackHeartbeat(std::shared_ptr<BatchedTrackServiceBase> batchedTrackService,
                   std::shared_ptr<Core::IHeartBeat> heartBeat, std::shared_ptr<TrackHooks> trackHooks,
                   std::shared_ptr<ServiceClientBase> serviceClient, std::shared_ptr<TrackHeartbeatSettings> settings);
    ~TrackHeartbeat() override { Dispose(); }

    const std::shared_ptr<Core::PeriodicJobScheduler>& JobScheduler() const { return _scheduler; }
    int SampleRate() const { return _sampleRate; }
    void Dispose() override;

private:
    void OnTrackCallsGenerated(const TrackCallsGeneratedEventArgs& args);
    void OnBatchFlush(const OnBatchFlushEventArgs& args);
    void Beat();

    std::mutex _statisticsLock;
    std::string _kingdom = "MobileVSKHeartbeatV1.0";
    int _sampleRate = ClientSampleRate;
    std::shared_ptr<Core::PeriodicJobScheduler> _scheduler;
    std::shared_ptr<BatchedTrackServiceBase> _batchedTrackService;
    std::shared_ptr<TrackHooks> _trackHooks;
    std::shared_ptr<ServiceClientBase> _serviceClient;
    std::array<int, 33> _trackApiStats{};
    std::optional<std::int64_t> _coldAppLoadId;
    std::int64_t _sequenceId = 0;
    std::atomic<int> _consecutiveBatchFlushFailureCount = 0;
    bool _disposed = false;

    /// The tracking hooks and the batches, until this heartbeat ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Corvane::Services::Track
