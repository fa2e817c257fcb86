#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Log/IPerformanceMetric.h"
#include "Packages/CorvaneServices/Log/LogBatchResult.h"
#include "Packages/CorvaneServices/Log/LogEntry.h"
#include "Packages/CorvaneServices/Log/LogTypes.h"
#include "Runtime/IDisposable.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Services {

using MetricList = std::vector<std::shared_ptr<const IPerformanceMetric>>;

/// What every remote log service offers: single entries and batches of entries, single metrics and batches.
class LogServiceBase : public IDisposable
{
public:
    virtual Task<Core::Result<>> Log(std::string level, Core::VariantMap entry) = 0;
    virtual Task<LogBatchResult> Log(std::vector<LogEntry> entries, std::optional<Core::VariantMap> batchModifiers) = 0;
    virtual Task<Core::Result<>> LogPerformance(std::shared_ptr<const IPerformanceMetric> metric) = 0;
    virtual Task<LogBatchResult> LogPerformance(MetricList metrics) = 0;

    /// Send at once even without a user sign-in.
    virtual bool QueuesDisabled() const { return _queuesDisabled; }
    virtual void SetQueuesDisabled(bool disabled) { _queuesDisabled = disabled; }
    bool IsDisposed() const { return _disposed; }

    void Dispose() override
    {
        Dispose(true);
        _disposed = true;
    }

    Event<const LogEventArgs<Core::Result<>>&> BeginLog;
    Event<const LogEventArgs<LogBatchResult>&> BeginLogBatch;

protected:
    virtual void Dispose(bool disposing) = 0;

private:
    bool _queuesDisabled = false;
    bool _disposed = false;
};

} // namespace Corvane::Services
