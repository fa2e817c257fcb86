#pragma once

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The analytics package never calls the remote log service itself: it fills metric builders and hands them to a
// facade, which makes named performance metrics of them.

namespace Corvane::Metrics::Analytics::Adapters {

/// Makes a caller name every member of a `Taxonomy`.
enum class ParamEnforcer { UseNamedParameters = 0 };

/// A five-level classification in the adapters' own form.
struct Taxonomy
{
    Taxonomy(ParamEnforcer, std::string kingdom = {}, std::string phylum = {}, std::string className = {},
             std::string family = {}, std::string genus = {}) :
        Kingdom(std::move(kingdom)), Phylum(std::move(phylum)), Class(std::move(className)), Family(std::move(family)),
        Genus(std::move(genus))
    {}

    std::string Kingdom, Phylum, Class, Family, Genus;
};

/// What every metric of the package carries; filled by the shared state, then by the caller.
struct LogBuilderBase
{
    std::string Category;
    std::string GamePhase;
    std::string AppVersion;
    double MemoryUsageMB = 0;
    std::string SessionId;
    std::string DeviceModel;
    std::optional<Core::ClientId> ClientId;
    std::optional<double> DeviceMemoryMB;
    std::string CarrierName;

    virtual ~LogBuilderBase() = default;
};

struct LogPerformanceBuilder : LogBuilderBase
{
    double FrameTime = 0;
    std::int32_t NumberOfSamples = 0;
};

struct LogLoadTimeBuilder : LogBuilderBase
{
    /// Seconds.
    double LoadTime = 0;
};

struct LogCrashBuilder : LogBuilderBase
{
    std::string CrashInfo;
    /// Seconds.
    double SessionDuration = 0;
};

/// A metric of the package: a name and the keys its builder gave. A builder that fails its checks leaves the
/// failing part out; the metric goes out all the same.
class AnalyticsMetric final : public Services::IPerformanceMetric
{
public:
    static constexpr std::string_view PerformanceName = "analytics_performance";
    static constexpr std::string_view LoadTimeName = "analytics_load_time";
    static constexpr std::string_view CrashName = "analytics_crash";

    static std::shared_ptr<AnalyticsMetric> Of(const LogPerformanceBuilder& builder);
    static std::shared_ptr<AnalyticsMetric> Of(const LogLoadTimeBuilder& builder);
    static std::shared_ptr<AnalyticsMetric> Of(const LogCrashBuilder& builder);

    std::string Metric() const override { return _name; }
    Core::VariantMap ToJson() const override { return _json; }
    /// For the entry modifiers, which may change a metric before it leaves.
    Core::VariantMap& Json() { return _json; }

private:
    /// Names the metric and adds the common keys, unless a check of the builder fails.
    void AddCommon(std::string_view name, const LogBuilderBase& builder);

    std::string _name;
    Core::VariantMap _json;
};

using EntryModifier = std::function<void(Services::IPerformanceMetric&)>;
using BeginLogEvent = Event<const Services::LogEventArgs<Core::Result<>>&>;
using BeginLogBatchEvent = Event<const Services::LogEventArgs<Services::LogBatchResult>&>;

/// Where the package sends its metrics. `BeginLog` and `BeginLogBatch` pass on the log service's own notices of
/// each call, so that the telemetry can trace them.
class LogServiceBase : public virtual Object
{
public:
    BeginLogEvent BeginLog;
    BeginLogBatchEvent BeginLogBatch;

    /// Stops passing on the log service's notices.
    virtual void ClearTelemetryEvents() {}
    virtual void AddEntryModifier(EntryModifier modifier) = 0;
    virtual void LogPerformance(const LogPerformanceBuilder& builder) = 0;
    virtual void LogLoadTime(const LogLoadTimeBuilder& builder) = 0;
    virtual void LogCrash(const LogCrashBuilder& builder) = 0;
    virtual void LogMetric(std::shared_ptr<Services::IPerformanceMetric> metric) = 0;
    /// Metrics logged between these two go out in one call.
    virtual void StartBatch() = 0;
    virtual void EndBatch() = 0;
};

/// The facade over the kit's remote log service. A batch holds at most `batchLimit` metrics; past that its oldest
/// are dropped. The log service's outcomes are observed and dropped.
class VskLogServiceAdapter final : public LogServiceBase
{
public:
    static constexpr int DefaultBatchLimit = 500;

    VskLogServiceAdapter(std::shared_ptr<Services::LogServiceBase> logService, int batchLimit);
    ~VskLogServiceAdapter() override;

    void ClearTelemetryEvents() override;
    void AddEntryModifier(EntryModifier modifier) override;
    void LogPerformance(const LogPerformanceBuilder& builder) override;
    void LogLoadTime(const LogLoadTimeBuilder& builder) override;
    void LogCrash(const LogCrashBuilder& builder) override;
    void LogMetric(std::shared_ptr<Services::IPerformanceMetric> metric) override;
    void StartBatch() override;
    void EndBatch() override;

private:
    void Modify(Services::IPerformanceMetric& metric) const;

    std::shared_ptr<Services::LogServiceBase> _logService;
    bool _batchMode = false;
    std::vector<std::shared_ptr<Services::IPerformanceMetric>> _performanceMetricsList;
    std::size_t _batchLimit;
    std::vector<EntryModifier> _entryModifiers;
    SubscriptionId _beginLog{}, _beginLogBatch{};
};

/// The place of a tracking-service adapter beside the log-service one; it has no operations yet.
class TrackSoxServiceBase
{
public:
    virtual ~TrackSoxServiceBase() = 0;
};

inline TrackSoxServiceBase::~TrackSoxServiceBase() = default;

} // namespace Corvane::Metrics::Analytics::Adapters
