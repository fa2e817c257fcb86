#pragma once

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Log/EncoderBase.h"
#include "Packages/CorvaneServices/Log/IPerformanceMetric.h"
#include "Packages/CorvaneServices/Log/LogBatchResult.h"
#include "Packages/CorvaneServices/Log/LogEntry.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"
#include "Packages/CorvaneServices/Log/LogTypes.h"
#include "Packages/CorvaneServices/Storage/IBatchedJobStorage.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Runtime/Subscriptions.h"

#include <vector>

namespace Corvane::Services {

/// Sends each call as one request of the service client. While the client has no user sign-in it holds calls in
/// bounded queues, entries also in the queue storage, and sends them once the client is ready.
class LogService final : public LogServiceBase
{
public:
    static constexpr std::size_t MaxQueuedLogEntries = 256;
    static constexpr std::size_t MaxQueuedPerformanceMetrics = 256;

    LogService(std::shared_ptr<ServiceClientBase> serviceClient, std::shared_ptr<ServicesSettings> settings,
               std::shared_ptr<Core::DeviceInfoBase> deviceInfo, std::shared_ptr<EncoderBase> encoderUtility,
               std::shared_ptr<IBatchedJobStorage<LogEntry>> fileQueueStorage);
    ~LogService() override;

    Task<Core::Result<>> Log(std::string level, Core::VariantMap entry) override;
    Task<LogBatchResult> Log(std::vector<LogEntry> entries, std::optional<Core::VariantMap> batchModifiers) override;
    Task<Core::Result<>> LogPerformance(std::shared_ptr<const IPerformanceMetric> metric) override;
    Task<LogBatchResult> LogPerformance(MetricList metrics) override;
    using LogServiceBase::Dispose;

    /// The outcome of each queued batch sent after sign-in.
    Event<const QueuedLogResultEventArgs&> QueuedLogResultsReceived;

    /// "Error: [ Category = ..., Code = ..., Details = ..., Message = ... ]" of a reply's error object.
    static std::string FormatError(const Core::VariantMap& error);

protected:
    void Dispose(bool disposing) override;

private:
    bool SendsNow() const;
    std::string AppId() const;
    std::string MetricsPathPrefix() const;
    Task<LogBatchResult> SendEntries(const std::vector<LogEntry>& entries,
                                     const std::optional<Core::VariantMap>& modifiers);
    Task<LogBatchResult> SendMetrics(const MetricList& metrics);
    void SubscribeToReady();
    void Unsubscribe();
    void OnReady();

    std::shared_ptr<ServiceClientBase> _client;
    std::shared_ptr<ServicesSettings> _settings;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
    std::shared_ptr<EncoderBase> _encoder;
    std::shared_ptr<IBatchedJobStorage<LogEntry>> _storage;
    std::vector<LogEntry> _entries;
    MetricList _metrics;
    /// The client's readiness, heard while queued logs wait for it.
    Subscriptions _untilReady;
    bool _serviceDisposed = false;
};

} // namespace Corvane::Services
