#include "Packages/CorvaneServices/Log/BatchedLogService.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Services {

using Core::Result;
using Core::VariantMap;

namespace {

std::shared_ptr<Core::BatcherSettings> OrDefaults(std::shared_ptr<Core::BatcherSettings> settings)
{
    return settings ? std::move(settings) : std::make_shared<Core::BatcherSettings>(Core::BatcherSettings::Defaults());
}

LogEntryDroppedEventArgs DropOf(const Core::JobDroppedEventArgs<LogEntry>& dropped)
{
    switch (dropped.Cause) {
    case Core::JobDroppedCause::QueueSizeExceeded:
        return {dropped.Job, LogEntryDroppedCause::QueueSizeExceeded, dropped.CancelReason};
    case Core::JobDroppedCause::MaxRetriesReached:
        return {dropped.Job, LogEntryDroppedCause::MaxRetriesReached, dropped.CancelReason};
    case Core::JobDroppedCause::Canceled:
        if (dropped.CancelReason == "CallsSentMaxFloodControl")
            return {dropped.Job, LogEntryDroppedCause::CallsSentMaxFloodControl, std::nullopt};
        if (dropped.CancelReason == "BatchesSentMaxFloodControl")
            return {dropped.Job, LogEntryDroppedCause::BatchesSentMaxFloodControl, std::nullopt};
        return {dropped.Job, LogEntryDroppedCause::Canceled, dropped.CancelReason};
    }
    return {dropped.Job, LogEntryDroppedCause::Canceled, "unknown"};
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
    _logBatcher = New<Core::Batcher<LogEntry>>(
        heartBeat,
        [self](std::vector<LogEntry> entries, std::function<void(bool)> retry) {
            if (const auto me = self.lock())
                me->SendEntries(std::move(entries), std::move(retry));
            else
                retry(false);
        },
        OrDefaults(std::move(logSettings)));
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
    _logBatcher->OnJobDropped.Add([self](const Core::JobDroppedEventArgs<LogEntry>& dropped) {
        if (const auto me = self.lock())
            me->OnCallDropped.Raise(DropOf(dropped));
    });
    for (const auto& storage : {_logStorage, _queueStorage}) {
        if (storage) {
            Attach(*storage);
            storage->Init();
        }
    }
    _beginLog = _service->BeginLog.Add([self](const LogEventArgs<Result<>>& args) {
        if (const auto me = self.lock())
            me->BeginLog.Raise(args);
    });
    _beginLogBatch = _service->BeginLogBatch.Add([self](const LogEventArgs<LogBatchResult>& args) {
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
    storage.OnInsufficientJobStorage.Add([self](const InsufficientJobStorageEventArgs<LogEntry>& args) {
        if (const auto me = self.lock(); me && !me->IsDisposed())
            me->OnInsufficientFileStorage.Raise(args);
    });
    storage.OnJobLoaded.Add([self](const JobEventArgs<LogEntry>& args) {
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
    LogEntry queued(std::move(level), std::move(entry));
    if (_logStorage)
        _logStorage->Store(queued);
    _logBatcher->Add(std::move(queued));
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
    for (LogEntry& entry : entries) {
        if (_logStorage)
            _logStorage->Store(entry);
        _logBatcher->Add(std::move(entry));
    }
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

void BatchedLogService::SendEntries(std::vector<LogEntry> entries, std::function<void(bool)> retry)
{
    const int batchId = _logStorage ? _logStorage->BeginBatch() : 0;
    // Replaced, not cleared: the map handed over is never changed afterwards.
    VariantMap modifiers = std::exchange(_cachedBatchModifiers, VariantMap{});
    const std::weak_ptr<BatchedLogService> self = std::static_pointer_cast<BatchedLogService>(Self(this));
    _service->Log(entries, std::move(modifiers))
        .Callback(
            [self, batchId, entries = std::move(entries), retry = std::move(retry)](const Task<LogBatchResult>& done) {
                const auto me = self.lock();
                const auto storage = me ? me->_logStorage : nullptr;
                if (storage)
                    storage->EndBatch(batchId);
                if (!done.IsSucceeded()) {
                    retry(false);
                    return;
                }
                const LogBatchResult& result = done.Result();
                if (result.PeekSuccessful()) {
                    // An entry that the server refused keeps its backup for the next start.
                    if (storage && result.EntryResults()) {
                        const auto& results = *result.EntryResults();
                        for (std::size_t i = 0; i < entries.size() && i < results.size(); ++i)
                            if (!results[i].PeekSuccessful())
                                storage->Store(entries[i]);
                    }
                    retry(false);
                    return;
                }
                retry(true);
                if (storage)
                    for (const LogEntry& entry : entries)
                        storage->Store(entry);
            });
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
    _service->BeginLog.Remove(_beginLog);
    _service->BeginLogBatch.Remove(_beginLogBatch);
    _service->Dispose();
    _logBatcher->Dispose();
    if (_logStorage)
        _logStorage->Dispose();
    if (_queueStorage)
        _queueStorage->Dispose();
    _performanceBatcher->Dispose();
}

} // namespace Corvane::Services
