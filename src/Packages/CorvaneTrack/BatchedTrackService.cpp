/*
 * Queues track events in three lanes, sends them in batches and keeps copies in each lane's
 * storage so that unsent ones can be loaded again. AddTrackEvent numbers new entries, queues them
 * in a batcher and stores them; entries loaded from storage reach it through Loaded. BeforeBatch
 * lets listeners and flood limits cancel jobs, SendBatch filters and sends the rest, and
 * CompleteBatch turns the outcome into a finish or a retry. An entry's state and stored generation
 * decide whether it is written again when its storage file ends. HoldsBatches keeps batches back
 * until network, user and configuration are ready.
 */
#include "Packages/CorvaneTrack/BatchedTrackService.h"
#include "Packages/CorvaneCore/Net/NetStatusBase.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneTrack/TrackAppLoadIdProviderBase.h"
#include "Packages/CorvaneTrack/TrackAppTransparencyProviderBase.h"
#include "Platform/Crypto/Crypto.h"
#include "Runtime/Strings.h"

#include <array>
#include <unordered_set>

namespace Corvane::Services::Track {

using Core::BatchRetryType;

namespace {

// BeforeBatch writes these two texts as cancel reasons and JobDropped compares against them to
// find the drop cause, so both methods must use the same constants.
constexpr std::string_view BatchesSentFlood = "BatchesSentMaxFloodControl";
constexpr std::string_view CallsSentFlood = "CallsSentMaxFloodControl";

// Args may be a reference type: BeforeBatch passes a mutable reference, so what listeners write
// lands in the caller's own object.
template <class Args> void RaiseQuietly(const Event<Args>& event, Args args)
{
    if (!event.HasListeners())
        return;
    try {
        event.RaiseToAll(args);
    } catch (...) {
        // A listener's failure does not stop the lane.
    }
}

} // namespace

BatchedTrackService::BatchedTrackService(
    std::shared_ptr<TrackServiceBase> trackService, std::shared_ptr<ServiceClientBase> serviceClient,
    std::shared_ptr<Core::NetStatusBase> netStatus, std::shared_ptr<Core::IHeartBeat> heartBeat,
    std::shared_ptr<BatchedTrackSettings> batchedTrackSettings,
    std::shared_ptr<IBatchedTrackStorage> normalPriorityStorage,
    std::shared_ptr<IBatchedTrackStorage> highPriorityStorage,
    std::shared_ptr<IBatchedTrackStorage> semiStructuredEventStorage, HighPriorityCheck checkHighPriority,
    std::shared_ptr<TrackAppLoadIdProviderBase> appLoadIdProvider, std::shared_ptr<TrackHooks> trackHooks,
    std::shared_ptr<TrackAppTransparencyProviderBase> appTransparencyProvider,
    std::shared_ptr<AutoCollectedEventsRemoteConfigProvider> autoCollectedEventsRemoteConfigProvider,
    std::string allowListBaseUrl)
{
    // The storages are not checked, because a lane may run without one; later uses test
    // lane.Storage first. A failed check returns before any lane is built, which is why the
    // methods below ask IsConfigured before they touch _lanes.
    Core::MultiPreconditions checks;
    checks.NotNull(trackService, "trackService");
    checks.NotNull(serviceClient, "serviceClient");
    checks.NotNull(netStatus, "netStatus");
    checks.NotNull(heartBeat, "heartBeat");
    checks.NotNull(batchedTrackSettings, "batchedTrackSettings");
    checks.NotNull(appLoadIdProvider, "appLoadIdProvider");
    checks.NotNull(appTransparencyProvider, "appTransparencyProvider");
    checks.NotNull(trackHooks, "trackHooks");
    checks.NotNull(autoCollectedEventsRemoteConfigProvider, "autoCollectedEventsRemoteConfigProvider");
    if (!checks.IsSuccessful())
        return;
    _trackService = std::move(trackService);
    _serviceClient = std::move(serviceClient);
    _netStatus = std::move(netStatus);
    _settings = std::move(batchedTrackSettings);
    _appLoadIdProvider = std::move(appLoadIdProvider);
    _appTransparencyProvider = std::move(appTransparencyProvider);
    _trackHooks = std::move(trackHooks);
    _configProvider = std::move(autoCollectedEventsRemoteConfigProvider);
    // An empty check is replaced by one that answers false, so IsHighPriority can call it without
    // a test.
    _checkHighPriority = checkHighPriority ? std::move(checkHighPriority) : [](const TrackCallBase&) { return false; };

    // This array and the two after it are indexed by LaneId, so their order must match the enum:
    // normal, high, semi-structured.
    const std::array<std::shared_ptr<Core::BatcherSettings>, 3> laneSettings = {
        _settings->NormalPrioritySettings, _settings->HighPrioritySettings, _settings->SemiStructuredEventSettings};
    const std::array<std::shared_ptr<IBatchedTrackStorage>, 3> storages = {
        std::move(normalPriorityStorage), std::move(highPriorityStorage), std::move(semiStructuredEventStorage)};
    constexpr std::array<int, 3> uniqueSizes = {NormalPriorityUniqueBatchSize, HighPriorityUniqueBatchSize,
                                                SemiStructuredEventUniqueBatchSize};
    for (const LaneId id : {Normal, High, SemiStructured}) {
        auto lane = std::make_unique<Lane>();
        lane->IsHighPriority = id == High;
        lane->UniqueBatchSize = uniqueSizes[id];
        lane->Storage = storages[id];
        lane->Batcher = New<Core::Batcher<TrackEventPtr>>(
            heartBeat,
            Weak(this,
                 [this, id](std::vector<TrackEventPtr> batch, std::function<void(BatchRetryType)> done) {
                     SendBatch(id, std::move(batch), std::move(done));
                 }),
            laneSettings[id]);
        _lanes[id] = std::move(lane);
    }
    for (const LaneId id : {Normal, High, SemiStructured}) {
        _lanes[id]->Batcher->OnBeforeBatch.AddForEventLifetime(
            this, [this, id](const Core::JobBatchEventArgs<TrackEventPtr>& args) { BeforeBatch(id, args); });
        _lanes[id]->Batcher->OnJobDropped.AddForEventLifetime(
            this, [this, id](const Core::JobDroppedEventArgs<TrackEventPtr>& args) { JobDropped(id, args); });
    }
    // Init comes last because Loaded may pick any of the three lanes for an entry. Each lane, its
    // batcher and its handlers must exist before the first storage starts to load.
    for (const auto& lane : _lanes)
        if (lane->Storage) {
            lane->Storage->OnTrackEventsLoaded.AddForEventLifetime(this, &BatchedTrackService::Loaded);
            lane->Storage->Init();
        }
    if (_settings->EnableVtrackTrace)
        _allowListRequester = New<AddPlayerToAllowListRequester>(_serviceClient, std::move(allowListBaseUrl));

    // Until this callback has run, _autoCollectedEventsConfig is empty and HoldsBatches keeps
    // batches back. A failed or empty fetch therefore still has to set a default configuration, or
    // the lanes would wait without end.
    _configProvider->GetConfigAsync().Callback(
        Weak(this, [this](const Task<std::optional<AutoCollectedEventsConfig>>& fetched) {
            const std::scoped_lock lock(_configLock);
            if (fetched.IsSucceeded() && fetched.Result())
                _autoCollectedEventsConfig = *fetched.Result();
            if (!_autoCollectedEventsConfig)
                _autoCollectedEventsConfig.emplace();
        }));
}

BatchedTrackService::~BatchedTrackService()
{
    Dispose();
}

std::array<int, 3> BatchedTrackService::QueuedEntries() const
{
    if (!IsConfigured())
        return {};
    return {_lanes[Normal]->Batcher->QueuedJobs(), _lanes[High]->Batcher->QueuedJobs(),
            _lanes[SemiStructured]->Batcher->QueuedJobs()};
}

// The structure decides first: an event that is not structured goes to the semi-structured lane
// even when it is marked high priority. Priority chooses between the other two lanes.
BatchedTrackService::LaneId BatchedTrackService::ChooseLane(const TrackEventBase& event,
                                                            EventStructureType structure) const
{
    if (structure != EventStructureType::Structured)
        return SemiStructured;
    return IsHighPriority(event) ? High : Normal;
}

// The configured check sees track calls only; an event without one is high priority just when its
// own flag says so.
bool BatchedTrackService::IsHighPriority(const TrackEventBase& event) const
{
    return event.HighPriority || (event.TrackCall && _checkHighPriority(*event.TrackCall));
}

// Takes new entries and, with newCall false, those that Loaded brings back. A loaded entry keeps
// its batch id, index and app load id and is not reported as generated again, but it passes the
// same flood check and is stored anew in the current file.
void BatchedTrackService::AddTrackEvent(const TrackEventPtr& event, bool newCall)
{
    const auto* trackEvent = dynamic_cast<const TrackEvent*>(event.get());
    if (!Core::Preconditions::True(trackEvent != nullptr, "trackEventBase is TrackEvent"))
        return;
    const EventStructureType structure = event->StructureType();
    const LaneId laneId = ChooseLane(*event, structure);
    Lane& lane = *_lanes[laneId];
    const SharedFragment& data = trackEvent->Data();
    if (newCall) {
        if (data)
            if (const auto appLoadId = _appLoadIdProvider->CurrentAppLoadId(*this))
                SetMember(*data, "appLoadId", JsonString(std::to_string(*appLoadId)));
        {
            // Numbers are given per lane in the order of adding, whatever batches the entries are
            // later sent in. With a UniqueBatchSize of 3, the first three entries share one id
            // with indexes 0, 1 and 2, and the fourth starts a new id at 0. The lock keeps two
            // threads from taking the same index.
            const std::scoped_lock lock(lane.Lock);
            if (lane.CurrentBatchUuid.empty() || lane.CurrentRecordIndex >= lane.UniqueBatchSize) {
                lane.CurrentBatchUuid = Platform::NewGuid();
                lane.CurrentRecordIndex = 0;
            }
            event->BatchUuidAndIndex(lane.CurrentBatchUuid, lane.CurrentRecordIndex++);
        }
        // The call carries its own copy of the id and index, so both must be copied after they are
        // assigned above.
        if (const auto& call = event->TrackCall) {
            call->BatchUuid = event->BatchUuid;
            call->BatchIndex = event->BatchIndex;
            _trackHooks->RaiseTrackCallsGenerated(call->TrackType, 1);
        }
    }
    // This runs for loaded entries as well, so one stored before a player was known can still get
    // the id of the current session.
    if (data && !_trackService->IsThisBrelin4Strategy)
        if (const auto session = _serviceClient->Session(); session && session->HasPlayerId())
            SetMember(*data, "playerId", JsonString(session->PlayerId().ToString()));
    // A nonzero answer means that the window refuses this entry; it is reported as dropped and
    // reaches neither the batcher nor the storage.
    if (_callQueuedFloodWindow.Check(1, _settings->MaxCallsQueuedBeforeFlood, _settings->FloodTime) != 0) {
        ReportDropped(event, TrackCallDroppedCause::CallsQueuedMaxFloodControl, std::nullopt, IsHighPriority(*event));
        return;
    }
    if (event->EventName.empty())
        return;
    if (const auto& call = event->TrackCall;
        call && (call->TrackType.empty() || call->TrackType.find('\0') != std::string::npos))
        return;
    // Waiting is set before Add, because the entry may be sent as soon as the batcher has it;
    // setting it later could overwrite the InFlight of SendBatch.
    event->SetState(EntryState::Waiting);
    lane.Batcher->Add(event);
    Store(lane, event);
}

// Notes which storage file the entry goes to, as a generation number on the entry and a list per
// generation. KeepWaitingEntries later uses both to find what must outlive a closed file.
void BatchedTrackService::Store(Lane& lane, const TrackEventPtr& event)
{
    if (!lane.Storage)
        return;
    {
        const std::scoped_lock lock(lane.Lock);
        event->SetStoredGeneration(lane.FileGeneration);
        lane.FileEntries[lane.FileGeneration].push_back(event);
    }
    lane.Storage->Store(event);
}

// Used after a retry to write an entry into the file that is open now, since the one that held it
// has ended.
void BatchedTrackService::StoreInItsLane(const TrackEventPtr& event)
{
    if (!dynamic_cast<const TrackEvent*>(event.get()) || !event->IsValid())
        return;
    Store(*_lanes[ChooseLane(*event, event->StructureType())], event);
}

// Asked twice for a batch: BeforeBatch uses it to leave the flood windows alone, and SendBatch to
// hand the batch back with an uncounted retry, so waiting for the network or a sign-in uses up no
// retries.
bool BatchedTrackService::HoldsBatches() const
{
    if (!_netStatus->IsOnline() || !_serviceClient->HasUserAuth())
        return true;
    // With tracing on, batches wait until the allow list request has been made; without a
    // requester they stay held.
    if (_settings->EnableVtrackTrace && !(_allowListRequester && _allowListRequester->IsRequested()))
        return true;
    const std::scoped_lock lock(_configLock);
    return !_autoCollectedEventsConfig.has_value();
}

void BatchedTrackService::BeforeBatch(LaneId laneId, const Core::JobBatchEventArgs<TrackEventPtr>& args)
{
    auto& jobs = args.Jobs;
    if (OnBeforeSend.HasListeners()) {
        CancelableTrackBatchEventArgs offered;
        offered.IsHighPriority = _lanes[laneId]->IsHighPriority;
        // The two offered lists lose the jobs' positions, so these remember them. For a call, an
        // event and a call, callJobs is 0, 2 and eventJobs is 1; a cancel on the second offered
        // call then lands on job 2.
        std::vector<std::size_t> callJobs;
        std::vector<std::size_t> eventJobs;
        for (std::size_t index = 0; index < jobs.size(); ++index) {
            if (jobs[index].Job->TrackCall) {
                offered.TrackCalls.emplace_back(jobs[index].Job->TrackCall);
                callJobs.push_back(index);
            } else {
                offered.TrackEvents.emplace_back(jobs[index].Job);
                eventJobs.push_back(index);
            }
        }
        RaiseQuietly<CancelableTrackBatchEventArgs&>(OnBeforeSend, offered);
        // Results are matched by position, so listeners must keep the order and length of the
        // offered lists. The copy happens before the hold check, so their cancels stand even for a
        // batch that is then held.
        const auto copyBack = [&](const auto& offeredJobs, const std::vector<std::size_t>& indexes) {
            for (std::size_t index = 0; index < indexes.size(); ++index)
                if (offeredJobs[index].IsCanceled) {
                    jobs[indexes[index]].IsCanceled = true;
                    jobs[indexes[index]].CancelReason = offeredJobs[index].CancelReason;
                }
        };
        copyBack(offered.TrackCalls, callJobs);
        copyBack(offered.TrackEvents, eventJobs);
    }
    // A batch that the send path will hold is neither counted nor cancelled: it comes back untouched.
    if (HoldsBatches())
        return;
    // The whole batch counts as one here. When it is refused, jobs that a listener has cancelled
    // keep the listener's reason.
    if (_batchFloodWindow.Check(1, _settings->MaxBatchesSentBeforeFlood, _settings->FloodTime) != 0) {
        for (auto& job : jobs)
            if (!job.IsCanceled) {
                job.IsCanceled = true;
                job.CancelReason = std::string(BatchesSentFlood);
            }
        return;
    }
    // Cancelled jobs will not be sent, so they do not use up the window for calls.
    const auto kept = static_cast<int>(std::ranges::count_if(jobs, [](const auto& job) { return !job.IsCanceled; }));
    int refused = _callSentFloodWindow.Check(kept, _settings->MaxCallsSentBeforeFlood, _settings->FloodTime);
    // The refused number is taken from the end, so the earlier jobs keep their place. If 10 jobs
    // are left and 3 are refused, the last 3 uncancelled ones are cancelled and 7 go out.
    for (auto job = jobs.rbegin(); refused > 0 && job != jobs.rend(); ++job)
        if (!job->IsCanceled) {
            job->IsCanceled = true;
            job->CancelReason = std::string(CallsSentFlood);
            --refused;
        }
}

// Applies to auto-collected entries alone; those the application tracks itself pass whatever the
// configuration says. Track calls are matched by type of call, other events by their full name.
bool BatchedTrackService::IsFilteredOut(const TrackEventBase& event, const AutoCollectedEventsConfig& config) const
{
    if (!event.IsAutoCollected)
        return false;
    if (event.TrackCall) {
        const std::string& name = event.EventName;
        if ((config.DisableInstall && name == "install") || (config.DisableDemographic && name == "demographic") ||
            (config.DisableSession && name == "session") || (config.DisableAssociate && name == "associate") ||
            (config.DisableLanguage && name == "language") || (config.DisableVisit && name == "visit"))
            return true;
        // The empty test also saves parsing the data of each count call when no counter is
        // switched off.
        if (name != "count" || config.DisabledCountCounterDm1Set.empty())
            return false;
        // The serialized data comes as bare members, so braces are added to make an object. Data
        // of "counter":"Foo" yields Foo, which is looked up as foo because ParseList stores
        // lower-case names. A missing or null counter is let through.
        const Core::Variant parsed = Core::Json::Deserialize("{" + event.SerializeData() + "}");
        const Core::VariantMap* members = parsed.AsDictionary();
        const Core::Variant* counter = members ? members->Find("counter") : nullptr;
        if (!counter || counter->IsNull())
            return false;
        const std::string text = counter->AsString() ? *counter->AsString() : counter->ToString();
        return config.DisabledCountCounterDm1Set.contains(Runtime::ToLower(text));
    }
    // A semi-structured event with namespace Shop and name Open is looked up as shop.open; others
    // are looked up by name alone.
    const std::string name = event.StructureType() == EventStructureType::SemiStructured
                                 ? event.EventNamespace.value_or("") + "." + event.EventName
                                 : event.EventName;
    return config.DisabledAutoCollectionDm2Set.contains(Runtime::ToLower(name));
}

// Each path has to call done once, because that tells the batcher what becomes of the batch: at
// once when it is held or filtered empty, otherwise from CompleteBatch.
void BatchedTrackService::SendBatch(LaneId laneId, std::vector<TrackEventPtr> batch,
                                    std::function<void(BatchRetryType)> done)
{
    Lane& lane = *_lanes[laneId];
    if (HoldsBatches()) {
        done(BatchRetryType::UncountedRetry);
        RaiseOnBatchFlush(false, lane.IsHighPriority);
        return;
    }
    AutoCollectedEventsConfig config;
    {
        const std::scoped_lock lock(_configLock);
        // HoldsBatches has just answered false, so a configuration is present. The copy lets the
        // filter run without the lock.
        config = *_autoCollectedEventsConfig;
    }
    std::vector<TrackEventPtr> remaining;
    for (TrackEventPtr& event : batch) {
        // A filtered entry is Finished rather than dropped: no drop event is raised, and
        // KeepWaitingEntries will not carry it into a new file.
        if (IsFilteredOut(*event, config))
            event->SetState(EntryState::Finished);
        else
            remaining.push_back(std::move(event));
    }
    // With nothing left to send, the batch counts as a successful flush and the storage file stays
    // open.
    if (remaining.empty()) {
        done(BatchRetryType::None);
        RaiseOnBatchFlush(true, lane.IsHighPriority);
        return;
    }
    for (const TrackEventPtr& event : remaining) {
        if (event->TrackCall)
            event->TrackCall->AddTag(TrackCallTag::ProcessedThroughBatchedTrackService);
        event->SetState(EntryState::InFlight);
    }
    // Closing the file and raising the generation go together. If generation 4 closes here,
    // entries stored from now on are listed under 5, and CompleteBatch settles those under 4.
    std::optional<int> closedBatch;
    std::int64_t closedGeneration = -1;
    if (lane.Storage) {
        closedBatch = lane.Storage->BeginBatch();
        const std::scoped_lock lock(lane.Lock);
        closedGeneration = lane.FileGeneration++;
    }
    auto sent = _trackService->LogEvents(remaining);
    // The callback holds its own copy of the entries, so they outlive this method while the send
    // is under way.
    sent.Callback(Weak(
        this, [this, laneId, remaining, closedBatch, closedGeneration, done](const Task<LogEventsOutcome>& outcome) {
            CompleteBatch(laneId, remaining, closedBatch, closedGeneration, outcome, done);
        }));
}

// Stores again the entries that shared a closed file with a batch but were not part of it. The
// list is taken out under the lock and stored after its release, because Store takes the same
// lock.
void BatchedTrackService::KeepWaitingEntries(Lane& lane, std::int64_t generation)
{
    std::vector<std::weak_ptr<TrackEventBase>> entries;
    {
        const std::scoped_lock lock(lane.Lock);
        const auto found = lane.FileEntries.find(generation);
        if (found == lane.FileEntries.end())
            return;
        entries = std::move(found->second);
        lane.FileEntries.erase(found);
    }
    for (const auto& weak : entries)
        if (const auto entry = weak.lock();
            entry && entry->State() == EntryState::Waiting && entry->StoredGeneration() == generation)
            Store(lane, entry);
}

// There are three outcomes. Success finishes the entries and reports them as sent, a failed task
// or a retryable error sends them back to the lane, and any other error finishes them without a
// sent event.
void BatchedTrackService::CompleteBatch(LaneId laneId, const std::vector<TrackEventPtr>& batch,
                                        std::optional<int> closedBatch, std::int64_t closedGeneration,
                                        const Task<LogEventsOutcome>& sent,
                                        const std::function<void(BatchRetryType)>& done)
{
    Lane& lane = *_lanes[laneId];
    const bool delivered = sent.IsSucceeded() && sent.Result().IsSuccessful();
    const bool retry = !sent.IsSucceeded() || (!delivered && sent.Result().ErrorValue().IsRetryable);
    // The batch's own entries are still in flight here, so only the others of the closed file are kept; those
    // that go back to the lane are stored again below.
    if (closedBatch && !lane.Storage->IsDisposed()) {
        KeepWaitingEntries(lane, closedGeneration);
        lane.Storage->EndBatch(*closedBatch);
    }
    // The state changes before done is called, since done may put the entries straight back into
    // the lane and a new send would mark them InFlight.
    for (const TrackEventPtr& event : batch)
        event->SetState(retry ? EntryState::Waiting : EntryState::Finished);
    if (retry) {
        done(BatchRetryType::CountedRetry);
        for (const TrackEventPtr& event : batch)
            StoreInItsLane(event);
        // An answer can arrive after Dispose, and RaiseOnBatchFlush treats a call on a disposed
        // service as a failed precondition.
        if (!IsDisposed())
            RaiseOnBatchFlush(false, lane.IsHighPriority);
        return;
    }
    done(BatchRetryType::None);
    // A refusal that sending again cannot mend ends the entries, but it is no delivery.
    if (delivered && OnAfterSent.HasListeners()) {
        TrackBatchEventArgs args;
        args.IsHighPriority = lane.IsHighPriority;
        for (const TrackEventPtr& event : batch) {
            if (event->TrackCall)
                args.TrackCalls.push_back(event->TrackCall);
            else
                args.TrackEvents.push_back(event);
        }
        RaiseQuietly<const TrackBatchEventArgs&>(OnAfterSent, args);
    }
    if (!IsDisposed())
        RaiseOnBatchFlush(delivered, lane.IsHighPriority);
}

// Translates the batcher's cause into the one listeners get. Both flood limits arrive as Canceled
// and are told apart by the reason text; any other text is passed on as the reason.
void BatchedTrackService::JobDropped(LaneId laneId, const Core::JobDroppedEventArgs<TrackEventPtr>& args)
{
    TrackCallDroppedCause cause = TrackCallDroppedCause::Canceled;
    std::optional<std::string> reason;
    switch (args.Cause) {
    case Core::JobDroppedCause::QueueSizeExceeded: cause = TrackCallDroppedCause::QueueSizeExceeded; break;
    case Core::JobDroppedCause::MaxRetriesReached: cause = TrackCallDroppedCause::MaxRetriesReached; break;
    case Core::JobDroppedCause::Canceled:
        if (args.CancelReason == CallsSentFlood)
            cause = TrackCallDroppedCause::CallsSentMaxFloodControl;
        else if (args.CancelReason == BatchesSentFlood)
            cause = TrackCallDroppedCause::BatchesSentMaxFloodControl;
        else
            reason = args.CancelReason;
        break;
    default: reason = "unknown"; break;
    }
    // A Finished entry is not carried over by KeepWaitingEntries, so a dropped job does not come
    // back from a later file.
    if (args.Job)
        args.Job->SetState(EntryState::Finished);
    ReportDropped(args.Job, cause, std::move(reason), _lanes[laneId]->IsHighPriority);
}

// Raises one of two events: a track call goes to OnCallDropped if that has listeners, and
// everything else, including a call nobody listens for there, goes to OnTrackEventDropped.
void BatchedTrackService::ReportDropped(const TrackEventPtr& event, TrackCallDroppedCause cause,
                                        std::optional<std::string> reason, bool isHighPriority)
{
    if (event && event->TrackCall && OnCallDropped.HasListeners()) {
        RaiseQuietly<const TrackCallDroppedEventArgs&>(OnCallDropped,
                                                       {event->TrackCall, cause, reason, isHighPriority});
        return;
    }
    RaiseQuietly<const TrackEventDroppedEventArgs&>(OnTrackEventDropped, {event, cause, reason, isHighPriority});
}

void BatchedTrackService::Loaded(const TrackEventEventArgs& args)
{
    const TrackEventPtr& event = args.TrackEvent;
    if (!event || !IsConfigured())
        return;
    const Lane& lane = *_lanes[ChooseLane(*event, event->StructureType())];
    if (IsDisposed() || (lane.Storage && lane.Storage->IsDisposed())) {
        // The text follows the same condition that ReportDropped uses to choose its event, so the
        // wording fits the event that is raised.
        ReportDropped(event, TrackCallDroppedCause::ServiceDisposed,
                      event->TrackCall && OnCallDropped.HasListeners()
                          ? "Loaded a track call from disk, but when dispatched, service was disposed."
                          : "Loaded a track event from disk, but when dispatched, service was disposed.",
                      lane.IsHighPriority);
        return;
    }
    AddTrackEvent(event, false);
    if (event->TrackCall && OnTrackCallLoaded.HasListeners())
        RaiseQuietly<const TrackCallEventArgs&>(OnTrackCallLoaded, {event->TrackCall});
    else
        RaiseQuietly<const TrackEventEventArgs&>(OnTrackEventLoaded, args);
}

void BatchedTrackService::RaiseOnBatchFlush(bool success, bool isHighPriority)
{
    if (!Core::Preconditions::False(IsDisposed(),
                                    "BatchedTrackService was already disposed when calling RaiseOnBatchFlush()"))
        return;
    RaiseQuietly<const OnBatchFlushEventArgs&>(OnBatchFlush, {success, isHighPriority});
}

// Asks each lane to send now instead of waiting for its next turn. SendBatch still checks
// HoldsBatches, so nothing goes out while, say, the network is down.
void BatchedTrackService::SendImmediately()
{
    if (!IsConfigured() || !Core::Preconditions::False(IsDisposed(), "disposed"))
        return;
    for (const auto& lane : _lanes)
        lane->Batcher->SendBatchImmediately();
}

void BatchedTrackService::PauseBatchers()
{
    if (IsConfigured())
        for (const auto& lane : _lanes)
            lane->Batcher->Pause();
}

void BatchedTrackService::ResumeBatchers()
{
    if (IsConfigured())
        for (const auto& lane : _lanes)
            lane->Batcher->Resume();
}

void BatchedTrackService::Dispose()
{
    // The exchange lets one caller through, so an explicit Dispose followed by the destructor does
    // the work once.
    if (!IsConfigured() || _disposed.exchange(true))
        return;
    // Batchers stop before the storages, because a batch started in between would still call
    // BeginBatch on its lane's storage.
    for (const auto& lane : _lanes)
        lane->Batcher->Dispose();
    for (const auto& lane : _lanes)
        if (lane->Storage)
            lane->Storage->Dispose();
    if (_allowListRequester)
        _allowListRequester->Dispose();
}

} // namespace Corvane::Services::Track
