#include "Packages/CorvaneServices/Log/BatchedLogService.h"

#include "Packages/CorvaneServices/Log/LogServiceBase.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include <algorithm>

namespace Corvane::Services {

using Core::Result;
using Core::VariantMap;
namespace {

std::shared_ptr<Core::BatcherSettings> OrDefaults(std::shared_ptr<Core::BatcherSettings> settings)
{
    return settings ? std::move(settings) : std::make_shared<Core::BatcherSettings>(Core::BatcherSettings::Defaults());
}

template <class Job> LogEntryDroppedEventArgs DropOf(const Core::JobDroppedEventArgs<Job>& dropped)
{
    const LogEntry& entry = dropped.Job->Entry;
    switch (dropped.Cause) {
    case Core::JobDroppedCause::QueueSizeExceeded:
        return {entry, LogEntryDroppedCause::QueueSizeExceeded, dropped.CancelReason};
    case Core::JobDroppedCause::MaxRetriesReached:
        return {entry, LogEntryDroppedCause::MaxRetriesReached, dropped.CancelReason};
    case Core::JobDroppedCause::Canceled:
        if (dropped.CancelReason == "CallsSentMaxFloodControl")
            return {entry, LogEntryDroppedCause::CallsSentMaxFloodControl, std::nullopt};
        if (dropped.CancelReason == "BatchesSentMaxFloodControl")
            return {entry, LogEntryDroppedCause::BatchesSentMaxFloodControl, std::nullopt};
        return {entry, LogEntryDroppedCause::Canceled, dropped.CancelReason};
    }
    return {entry, LogEntryDroppedCause::Canceled, "unknown"};
}

} // namespace

BatchedLogService::BatchedLogService(std::shared_ptr<LogService> service, std::shared_ptr<Core::IHeartBeat> heartBeat,
                                     std::shared_ptr<Core::BatcherSettings> logSettings,
                                     std::shared_ptr<Core::BatcherSettings> performanceSettings,
                                     std::shared_ptr<IBatchedJobStorage<LogEntry>> fileLogStorage,
                                     std::shared_ptr<IBatchedJobStorage<LogEntry>> fileQueueStorage,
                                     std::shared_ptr<Core::PreferencesBase> prefs)
{
    Core::MultiPreconditions checks;
    checks.NotNull(service, "service");
    checks.NotNull(heartBeat, "heartBeat");
    if (!checks.IsSuccessful())
        return;
    _service = std::move(service);
    _logStorage = std::move(fileLogStorage);
    _queueStorage = std::move(fileQueueStorage);
    const std::weak_ptr<BatchedLogService> self = std::static_pointer_cast<BatchedLogService>(Self(this));
    _logBatcher = New<Core::Batcher<BackupPtr>>(
        heartBeat,
        [self](std::vector<BackupPtr> entries, std::function<void(bool)> retry) {
            if (const auto me = self.lock())
                me->SendEntries(std::move(entries), std::move(retry));
            else
                retry(false);
        },
        OrDefaults(std::move(logSettings)));
    _maxKept = _logBatcher->MaxQueuedJobs();
    _performanceBatcher = New<Core::Batcher<std::shared_ptr<const IPerformanceMetric>>>(
        heartBeat,
        [self](MetricList metrics, std::function<void(bool)> retry) {
            if (const auto me = self.lock())
                me->SendMetrics(std::move(metrics), std::move(retry));
            else
                retry(false);
        },
        OrDefaults(std::move(performanceSettings)));

    _prefs = std::move(prefs);
    if (_prefs) {
        Core::Variant stored = Core::Json::Deserialize(_prefs->GetString(BatchModifiersPreferencesKey, ""));
        if (const VariantMap* modifiers = stored.AsDictionary(); modifiers && !modifiers->empty())
            _cachedBatchModifiers = *modifiers;
    }
    _logBatcher->OnJobDropped.AddForEventLifetime([self](const Core::JobDroppedEventArgs<BackupPtr>& dropped) {
        // An entry dropped after its last retry keeps its backup for the next start; the others are given up.
        const auto me = self.lock();
        if (dropped.Cause == Core::JobDroppedCause::MaxRetriesReached && me)
            me->KeepForNextStart(dropped.Job);
        else
            dropped.Job->Finished = true;
        if (me)
            me->OnCallDropped.Raise(DropOf(dropped));
    });
    for (const auto& storage : {_logStorage, _queueStorage}) {
        if (storage) {
            Attach(*storage);
            storage->Init();
        }
    }
    _forwarded.Add(_service->BeginLog, [self](const LogEventArgs<Result<>>& args) {
        if (const auto me = self.lock())
            me->BeginLog.Raise(args);
    });
    _forwarded.Add(_service->BeginLogBatch, [self](const LogEventArgs<LogBatchResult>& args) {
        if (const auto me = self.lock())
            me->BeginLogBatch.Raise(args);
    });
}

BatchedLogService::~BatchedLogService()
{
    Dispose(true);
}

void BatchedLogService::Attach(IBatchedJobStorage<LogEntry>& storage)
{
    const std::weak_ptr<BatchedLogService> self = std::static_pointer_cast<BatchedLogService>(Self(this));
    storage.OnInsufficientJobStorage.AddForEventLifetime([self](const InsufficientJobStorageEventArgs<LogEntry>& args) {
        if (const auto me = self.lock(); me && !me->IsDisposed())
            me->OnInsufficientFileStorage.Raise(args);
    });
    storage.OnJobLoaded.AddForEventLifetime([self](const JobEventArgs<LogEntry>& args) {
        if (const auto me = self.lock(); me && !me->IsDisposed())
            static_cast<void>(me->Log(args.Job.Level(), args.Job.Entry()));
    });
}

void BatchedLogService::SetQueuesDisabled(bool disabled)
{
    if (_service)
        _service->SetQueuesDisabled(disabled);
}

Task<Result<>> BatchedLogService::Log(std::string level, VariantMap entry)
{
    Core::MultiPreconditions checks;
    checks.False(IsDisposed() || !_service, "disposed");
    checks.NotNullOrEmpty(level, "!string.IsNullOrEmpty(level)");
    checks.True(!entry.empty(), "entry.Count > 0");
    if (!checks.IsSuccessful())
        return Task<Result<>>::FromResult(Result<>::Error(Core::ErrorCode(), checks.ErrorMessage()));
    Accept(LogEntry(std::move(level), std::move(entry)));
    return Task<Result<>>::FromResult(Result<>::Success());
}

Task<LogBatchResult> BatchedLogService::Log(std::vector<LogEntry> entries, std::optional<VariantMap> batchModifiers)
{
    if (!Core::Preconditions::False(IsDisposed() || !_service, "disposed"))
        return Task<LogBatchResult>::FromResult(LogBatchResult(std::string("disposed")));
    if (batchModifiers)
        for (const auto& [key, value] : *batchModifiers)
            _cachedBatchModifiers.Set(key, value);
    SaveModifiers();
    const std::size_t count = entries.size();
    for (LogEntry& entry : entries)
        Accept(std::move(entry));
    return Task<LogBatchResult>::FromResult(LogBatchResult(std::vector<Result<>>(count, Result<>::Success())));
}

Task<Result<>> BatchedLogService::LogPerformance(std::shared_ptr<const IPerformanceMetric> metric)
{
    Core::MultiPreconditions checks;
    checks.False(IsDisposed() || !_service, "disposed");
    checks.NotNull(metric, "metric");
    if (!checks.IsSuccessful())
        return Task<Result<>>::FromResult(Result<>::Error(Core::ErrorCode(), checks.ErrorMessage()));
    _performanceBatcher->Add(std::move(metric));
    return Task<Result<>>::FromResult(Result<>::Success());
}

Task<LogBatchResult> BatchedLogService::LogPerformance(MetricList metrics)
{
    if (!Core::Preconditions::False(IsDisposed() || !_service, "disposed"))
        return Task<LogBatchResult>::FromResult(LogBatchResult(std::string("disposed")));
    const std::size_t count = metrics.size();
    _performanceBatcher->Add(std::move(metrics));
    return Task<LogBatchResult>::FromResult(LogBatchResult(std::vector<Result<>>(count, Result<>::Success())));
}

void BatchedLogService::SaveModifiers()
{
    if (!_prefs)
        return;
    _prefs->SetString(BatchModifiersPreferencesKey, Core::Json::Serialize(Core::Variant(_cachedBatchModifiers)));
    _prefs->Save();
}

void BatchedLogService::Accept(LogEntry entry)
{
    auto backup = std::make_shared<Backup>(Backup{std::move(entry)});
    BackUp(backup);
    _logBatcher->Add(std::move(backup));
}

void BatchedLogService::BackUp(const BackupPtr& backup)
{
    if (!_logStorage || backup->InOpenFile || backup->Finished)
        return;
    _logStorage->Store(backup->Entry);
    backup->InOpenFile = true;
    _openFile.push_back(backup);
}

void BatchedLogService::KeepForNextStart(const BackupPtr& backup)
{
    if (!_logStorage)
        return;
    _keptForNextStart.push_back(backup);
    while (static_cast<int>(_keptForNextStart.size()) > _maxKept) {
        _keptForNextStart.front()->Finished = true;
        _keptForNextStart.pop_front();
    }
}

void BatchedLogService::SendEntries(std::vector<BackupPtr> batch, std::function<void(bool)> retry)
{
    int batchId = 0;
    if (_logStorage) {
        batchId = _logStorage->BeginBatch();
        for (const BackupPtr& backup : _openFile)
            backup->InOpenFile = false;
        auto& closed = _closedFiles[batchId];
        closed.insert(closed.end(), _openFile.begin(), _openFile.end());
        _openFile.clear();
    }
    std::vector<LogEntry> entries;
    entries.reserve(batch.size());
    for (const BackupPtr& backup : batch)
        entries.push_back(backup->Entry);
    // Replaced, not cleared: the map handed over is never changed afterwards.
    VariantMap modifiers = std::exchange(_cachedBatchModifiers, VariantMap{});
    const std::weak_ptr<BatchedLogService> self = std::static_pointer_cast<BatchedLogService>(Self(this));
    _service->Log(std::move(entries), std::move(modifiers))
        .Callback(
            [self, batchId, batch = std::move(batch), retry = std::move(retry)](const Task<LogBatchResult>& done) {
                const auto me = self.lock();
                if (me)
                    me->EndBatch(batchId, batch);
                if (!done.IsSucceeded()) {
                    for (const BackupPtr& backup : batch)
                        backup->Finished = true;
                    retry(false);
                    return;
                }
                const LogBatchResult& result = done.Result();
                if (result.PeekSuccessful()) {
                    // An entry that the server refused keeps its backup for the next start.
                    const auto* results = result.EntryResults() ? &*result.EntryResults() : nullptr;
                    for (std::size_t i = 0; i < batch.size(); ++i) {
                        const bool refused = results && i < results->size() && !(*results)[i].PeekSuccessful();
                        if (!refused)
                            batch[i]->Finished = true;
                        else if (me)
                            me->BackUp(batch[i]);
                    }
                    retry(false);
                    return;
                }
                retry(true);
                if (me)
                    for (const BackupPtr& backup : batch)
                        me->BackUp(backup);
            });
}

void BatchedLogService::EndBatch(int batchId, const std::vector<BackupPtr>& batch)
{
    if (!_logStorage)
        return;
    const auto closed = _closedFiles.find(batchId);
    std::vector<BackupPtr> held;
    if (closed != _closedFiles.end()) {
        held = std::move(closed->second);
        _closedFiles.erase(closed);
    }
    _logStorage->EndBatch(batchId);
    // The file held more than this batch: entries still waiting to be sent, or kept for the next start. They
    // are written again before the file's deletion could leave them without a backup.
    for (const BackupPtr& backup : held)
        if (std::find(batch.begin(), batch.end(), backup) == batch.end())
            BackUp(backup);
}

void BatchedLogService::SendMetrics(MetricList metrics, std::function<void(bool)> retry)
{
    _service->LogPerformance(std::move(metrics)).Callback([retry = std::move(retry)](const Task<LogBatchResult>& done) {
        retry(done.IsSucceeded() && !done.Result().PeekSuccessful());
    });
}

void BatchedLogService::Flush()
{
    if (_logBatcher)
        _logBatcher->SendBatchImmediately();
    if (_performanceBatcher)
        _performanceBatcher->SendBatchImmediately();
}

void BatchedLogService::PauseBatchers()
{
    if (_logBatcher) {
        _logBatcher->Pause();
        _performanceBatcher->Pause();
    }
}

void BatchedLogService::ResumeBatchers()
{
    if (_logBatcher) {
        _logBatcher->Resume();
        _performanceBatcher->Resume();
    }
}

void BatchedLogService::Dispose(bool disposing)
{
    if (std::exchange(_serviceDisposed, true) || !disposing || !_service)
        return;
    _forwarded.Clear();
    _service->Dispose();
    _logBatcher->Dispose();
    if (_logStorage)
        _logStorage->Dispose();
    if (_queueStorage)
        _queueStorage->Dispose();
    _performanceBatcher->Dispose();
}

} // namespace Corvane::Services
