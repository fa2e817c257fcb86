#pragma once

#include "Packages/CorvaneServices/Log/LogService.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"

#include "Packages/CorvaneCore/Batching/Batcher.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Runtime/Subscriptions.h"

#include <deque>
#include <map>

namespace Corvane::Services {

enum class LogEntryDroppedCause {
    QueueSizeExceeded = 0,
    MaxRetriesReached = 1,
    Canceled = 2,
    CallsSentMaxFloodControl = 3,
    CallsQueuedMaxFloodControl = 4,
    BatchesSentMaxFloodControl = 5,
    ServiceDisposed = 6,
};
QUADREL_ENUM(LogEntryDroppedCause, QueueSizeExceeded, MaxRetriesReached, Canceled, CallsSentMaxFloodControl,
             CallsQueuedMaxFloodControl, BatchesSentMaxFloodControl, ServiceDisposed)

struct LogEntryDroppedEventArgs
{
    LogEntry DroppedCall;
    LogEntryDroppedCause Cause = LogEntryDroppedCause::Canceled;
    std::optional<std::string> CancelReason;
};

/// The registered log service: accepts entries and metrics at once, collects them in two batchers on the kit's
/// heartbeat and hands each batch to the direct sender it owns. Entries wait backed up in a job storage, so that
/// what was not delivered when the app stopped goes out at the next start; batch modifiers accumulate in a cache
/// that the next entry batch carries.
class BatchedLogService final : public LogServiceBase
{
public:
    static constexpr std::string_view BatchModifiersPreferencesKey = "BatchedLogService_batchModifiers";

    BatchedLogService(std::shared_ptr<LogService> service, std::shared_ptr<Core::IHeartBeat> heartBeat,
                      std::shared_ptr<Core::BatcherSettings> logSettings,
                      std::shared_ptr<Core::BatcherSettings> performanceSettings,
                      std::shared_ptr<IBatchedJobStorage<LogEntry>> fileLogStorage,
                      std::shared_ptr<IBatchedJobStorage<LogEntry>> fileQueueStorage,
                      std::shared_ptr<Core::PreferencesBase> prefs);
    ~BatchedLogService() override;

    Task<Core::Result<>> Log(std::string level, Core::VariantMap entry) override;
    Task<LogBatchResult> Log(std::vector<LogEntry> entries, std::optional<Core::VariantMap> batchModifiers) override;
    Task<Core::Result<>> LogPerformance(std::shared_ptr<const IPerformanceMetric> metric) override;
    Task<LogBatchResult> LogPerformance(MetricList metrics) override;
    bool QueuesDisabled() const override { return _service && _service->QueuesDisabled(); }
    void SetQueuesDisabled(bool disabled) override;
    using LogServiceBase::Dispose;

    /// Sends what both batchers hold now.
    void Flush();
    void PauseBatchers();
    void ResumeBatchers();

    Event<const LogEntryDroppedEventArgs&> OnCallDropped;
    Event<const InsufficientJobStorageEventArgs<LogEntry>&> OnInsufficientFileStorage;

protected:
    void Dispose(bool disposing) override;

private:
    /// An entry accepted by `Log`, as long as its backup may still be needed.
    struct Backup
    {
        LogEntry Entry;
        /// Delivered or given up: its backup is no longer needed.
        bool Finished = false;
        /// A copy is in the log storage's open batch file.
        bool InOpenFile = false;
    };
    using BackupPtr = std::shared_ptr<Backup>;

    void Accept(LogEntry entry);
    /// Writes the entry into the open batch file unless a copy is there already.
    void BackUp(const BackupPtr& backup);
    /// Keeps the backup of an entry that this run sends no more, within the batcher's queue limit.
    void KeepForNextStart(const BackupPtr& backup);
    void SendEntries(std::vector<BackupPtr> batch, std::function<void(bool)> retry);
    void EndBatch(int batchId, const std::vector<BackupPtr>& batch);
    void SendMetrics(MetricList metrics, std::function<void(bool)> retry);
    void SaveModifiers();
    void Attach(IBatchedJobStorage<LogEntry>& storage);

    std::shared_ptr<LogService> _service;
    std::shared_ptr<IBatchedJobStorage<LogEntry>> _logStorage;
    std::shared_ptr<IBatchedJobStorage<LogEntry>> _queueStorage;
    std::shared_ptr<Core::Batcher<BackupPtr>> _logBatcher;
    std::shared_ptr<Core::Batcher<std::shared_ptr<const IPerformanceMetric>>> _performanceBatcher;
    std::shared_ptr<Core::PreferencesBase> _prefs;
    Core::VariantMap _cachedBatchModifiers;
    /// What each batch file holds, by the id that closed it, and what the open file holds.
    std::map<int, std::vector<BackupPtr>> _closedFiles;
    std::vector<BackupPtr> _openFile;
    std::deque<BackupPtr> _keptForNextStart;
    int _maxKept = 0;
    /// The service's begin events, passed on until disposal.
    Subscriptions _forwarded;
    bool _serviceDisposed = false;
};

} // namespace Corvane::Services
