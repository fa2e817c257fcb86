/*
 * Counts the tracking calls generated per API and periodically reports the totals as a count call
 * of its own. The constructor starts a scheduler and subscribes to the hooks and to batch flushes;
 * the hooks fill the counters, and `Beat` empties them and logs the report through the batched
 * service. Repeated flush failures stop the scheduler until a flush succeeds. The counters, the
 * sequence number and the app load id are shared between these callbacks under `_statisticsLock`.
 */
#include "Packages/CorvaneTrack/TrackHeartbeat.h"
#include "Packages/CorvaneCore/Threading/PeriodicJobSchedulerBase.h"
#include "Packages/CorvaneCore/Threading/PeriodicJobSchedulerSettings.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Services::Track {

std::shared_ptr<TrackHeartbeatSettings> TrackHeartbeatSettings::Build(TrackHeartbeatSettings settings)
{
    // A zero or negative interval gives null instead of settings.
    if (!Core::Preconditions::True(settings.Interval > TimeSpan::Zero(), "Interval > TimeSpan.Zero"))
        return nullptr;
    return std::make_shared<TrackHeartbeatSettings>(settings);
}

TrackHeartbeat::TrackHeartbeat(std::shared_ptr<BatchedTrackServiceBase> batchedTrackService,
                               std::shared_ptr<Core::IHeartBeat> heartBeat, std::shared_ptr<TrackHooks> trackHooks,
                               std::shared_ptr<ServiceClientBase> serviceClient,
                               std::shared_ptr<TrackHeartbeatSettings> settings)
{
    Core::MultiPreconditions checks;
    checks.NotNull(batchedTrackService, "batchedTrackService");
    checks.NotNull(heartBeat, "heartBeat");
    checks.NotNull(trackHooks, "trackHooks");
    checks.NotNull(serviceClient, "serviceClient");
    // Returning here leaves `_scheduler` null, the sign by which `Dispose` knows there is nothing
    // to release.
    if (!checks.IsSuccessful())
        return;
    // Absent settings mean the defaults; settings that are passed in are used as they are, without
    // another check of the interval.
    if (!settings)
        settings = TrackHeartbeatSettings::Build({});
    _batchedTrackService = std::move(batchedTrackService);
    _trackHooks = std::move(trackHooks);
    _serviceClient = std::move(serviceClient);
    auto schedulerSettings = Core::PeriodicJobSchedulerSettings::Builder().SetInterval(settings->Interval).Build();
    _scheduler = New<Core::PeriodicJobScheduler>(std::move(heartBeat), std::move(schedulerSettings));
    _scheduler->Start(settings->Interval);
    _scheduler->OnUpdate.AddForEventLifetime(this, [this](Core::PeriodicJobSchedulerBase&) { Beat(); });
    _subscriptions.Add(_trackHooks->AppLoadIdInitialized, this, [this](std::int64_t id) {
        const std::scoped_lock lock(_statisticsLock);
        _coldAppLoadId = id;
    });
    _subscriptions.Add(_trackHooks->TrackCallsGenerated, this, &TrackHeartbeat::OnTrackCallsGenerated);
    _subscriptions.Add(_batchedTrackService->OnBatchFlush, this, &TrackHeartbeat::OnBatchFlush);
    // The server set-up replaces both the name reported as Kingdom and the share of players that
    // report.
    if (settings->InitializeForServer) {
        _kingdom = "ServerVSKHeartbeatV1.0";
        _sampleRate = ServerSampleRate;
    }
}

void TrackHeartbeat::OnTrackCallsGenerated(const TrackCallsGeneratedEventArgs& args)
{
    const TrackApi& api = TrackApi::TrackApiByType(args.TrackType);
    const std::scoped_lock lock(_statisticsLock);
    // The API id is the array index here and in `Beat`, so an id has to be smaller than the size
    // of the array.
    _trackApiStats[static_cast<std::size_t>(api.Id)] += args.Count;
}

void TrackHeartbeat::OnBatchFlush(const OnBatchFlushEventArgs& args)
{
    // High priority flushes neither raise the failure count nor reset it.
    if (args.IsHighPriority || !_scheduler)
        return;
    if (args.Success) {
        _consecutiveBatchFlushFailureCount = 0;
        if (_scheduler->State() == Core::PeriodicJobSchedulerState::Stopped)
            _scheduler->Start();
        return;
    }
    // The count is raised before the comparison, so with a limit of 3 the third failure in a row
    // pauses the beat. A success in between starts the count again from 0.
    if (++_consecutiveBatchFlushFailureCount >= BatchFlushFailureHeartbeatPauseCount &&
        _scheduler->State() == Core::PeriodicJobSchedulerState::Running)
        _scheduler->Stop();
}

void TrackHeartbeat::Beat()
{
    if (_sampleRate != 1) {
        const auto session = _serviceClient->Session();
        // At a rate of 100, player 1200 reports and player 1201 does not; a session without a
        // player id does not report either.
        if (!session || !session->HasPlayerId() || session->PlayerId().Value() % _sampleRate != 0) {
            const std::scoped_lock lock(_statisticsLock);
            // Dropped rather than kept, so that a player who is sampled later does not report
            // counts from before.
            _trackApiStats.fill(0);
            return;
        }
    }
    std::string genus;
    std::int64_t total = 0;
    std::int64_t sequence = 0;
    std::optional<std::int64_t> coldAppLoadId;
    {
        // Reading and resetting under one lock puts a concurrent call into either this beat or the
        // next. The lock ends before the factory and `LogBatch` run, since a hook raised from
        // there would need it again.
        const std::scoped_lock lock(_statisticsLock);
        for (const TrackApi& api : TrackApi::TrackApis()) {
            const int count = _trackApiStats[static_cast<std::size_t>(api.Id)];
            // APIs without calls are listed too: ids 1 and 2 with counts 3 and 0 give "1:3;2:0;"
            // and a total of 3.
            genus += std::to_string(api.Id) + ":" + std::to_string(count) + ";";
            total += count;
        }
        _trackApiStats.fill(0);
        sequence = _sequenceId++;
        coldAppLoadId = _coldAppLoadId;
    }
    // Removes the last ";", which relies on `TrackApis` holding at least one entry.
    genus.pop_back();
    const auto factory = _batchedTrackService->GetTrackCallFactory();
    if (!factory)
        return;
    const auto settings = _serviceClient->Settings();
    // Family carries the sequence number from before the increment, and Attribute stays empty
    // until an app load id has arrived.
    auto call = factory->Create(
        CountCall{.Counter = "csharp",
                  .Value = total,
                  .Taxonomy = {.Kingdom = _kingdom,
                               .Class = settings ? settings->CorvaneAppId().value_or("") : std::string(),
                               .Family = std::to_string(sequence),
                               .Genus = genus},
                  .Attribute = coldAppLoadId ? std::to_string(*coldAppLoadId) : std::string(),
                  .OverrideAppId = std::string(HeartbeatAppId)});
    if (!call)
        return;
    // The tag has to be set before the next line moves the call into the batch.
    call->AddTag(TrackCallTag::HeartbeatStat);
    static_cast<void>(_batchedTrackService->LogBatch(TrackCalls{std::move(call)}));
}

void TrackHeartbeat::Dispose()
{
    // The exchange makes a second call return at once.
    if (std::exchange(_disposed, true) || !_scheduler)
        return;
    _scheduler->Dispose();
    _subscriptions.Clear();
}

} // namespace Corvane::Services::Track
