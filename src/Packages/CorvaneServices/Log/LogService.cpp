#include "Packages/CorvaneServices/Log/LogService.h"

#include "Packages/CorvaneServices/Log/EncoderBase.h"
#include "Packages/CorvaneServices/Log/IPerformanceMetric.h"
#include "Packages/CorvaneServices/Log/LogBatchResult.h"
#include "Packages/CorvaneServices/Log/LogEntry.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"
#include "Packages/CorvaneServices/Storage/IBatchedJobStorage.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

#include "Runtime/Format.h"

namespace Corvane::Services {

using Core::CollectionsUtil;
using Core::Result;
using Core::Variant;
using Core::VariantList;
using Core::VariantMap;
namespace {

constexpr std::string_view TooManyEntries = "Too many log entries are queued";
constexpr std::string_view TooManyMetrics = "Too many performance metrics are queued";

Task<Result<>> Done(Result<> result)
{
    return Task<Result<>>::FromResult(std::move(result));
}

Task<LogBatchResult> Done(LogBatchResult result)
{
    return Task<LogBatchResult>::FromResult(std::move(result));
}

std::vector<Result<>> Successes(std::size_t count)
{
    return std::vector<Result<>>(count, Result<>::Success());
}

Result<> ReadSingleReply(const ServiceJsonResult& result)
{
    if (result.IsSuccessful())
        return Result<>::Success();
    if (result.Response()) {
        Variant parsed = Core::Json::Deserialize(result.Response()->Text().value_or(""));
        if (const VariantMap* object = parsed.AsDictionary())
            return Result<>::Error(
                Core::ErrorCode(),
                LogService::FormatError(CollectionsUtil::GetDictionaryOrThrow(*object, "error_data")),
                result.ErrorInfo());
    }
    return Result<>::Error(Core::ErrorCode(), "Internal error.", result.ErrorInfo());
}

LogBatchResult ReadBatchReply(const ServiceJsonResult& result)
{
    if (!result.IsSuccessful()) {
        Variant parsed =
            result.Response() ? Core::Json::Deserialize(result.Response()->Text().value_or("")) : Variant();
        return LogBatchResult(parsed.AsDictionary() ? LogService::FormatError(*parsed.AsDictionary())
                                                    : "Internal error occurred.",
                              result.ErrorInfo());
    }
    std::vector<Result<>> entries;
    for (const Variant& item : CollectionsUtil::GetListOrThrow<Variant>(result.ResponseValue(), "data")) {
        const VariantMap* object = item.AsDictionary();
        if (!object)
            continue;
        if (CollectionsUtil::GetIntOrThrow(*object, "status_code") == 0) {
            entries.push_back(Result<>::Success());
            continue;
        }
        const Variant* error = object->Find("error_data");
        const VariantMap* details = error ? error->AsDictionary() : nullptr;
        entries.push_back(Result<>::Error(Core::ErrorCode(), details && !details->empty()
                                                                 ? LogService::FormatError(*details)
                                                                 : CollectionsUtil::GetString(*object, "error_data")));
    }
    return LogBatchResult(std::move(entries));
}

} // namespace

LogService::LogService(std::shared_ptr<ServiceClientBase> serviceClient, std::shared_ptr<ServicesSettings> settings,
                       std::shared_ptr<Core::DeviceInfoBase> deviceInfo, std::shared_ptr<EncoderBase> encoderUtility,
                       std::shared_ptr<IBatchedJobStorage<LogEntry>> fileQueueStorage) :
    _storage(std::move(fileQueueStorage))
{
    Core::MultiPreconditions checks;
    checks.NotNull(serviceClient, "serviceClient");
    checks.NotNull(settings, "settings");
    checks.NotNull(deviceInfo, "deviceInfo");
    checks.NotNull(encoderUtility, "encoderUtility");
    if (!checks.IsSuccessful())
        return;
    _client = std::move(serviceClient);
    _settings = std::move(settings);
    _deviceInfo = std::move(deviceInfo);
    _encoder = std::move(encoderUtility);
}

LogService::~LogService() = default;

std::string LogService::FormatError(const VariantMap& error)
{
    const auto text = [&](std::string_view key) { return CollectionsUtil::FindString(error, key).value_or("<none>"); };
    return Runtime::Format("Error: [ Category = {0}, Code = {1}, Details = {2}, Message = {3} ]", text("category"),
                           CollectionsUtil::GetInt(error, "code", 0), text("details"), text("message"));
}

bool LogService::SendsNow() const
{
    return QueuesDisabled() || (_client && _client->HasUserAuth());
}

std::string LogService::AppId() const
{
    return _settings ? _settings->CorvaneAppId().value_or("") : std::string();
}

std::string LogService::MetricsPathPrefix() const
{
    const auto session = _client ? _client->Session() : nullptr;
    return Runtime::Format("log/v1/app/{0}/perf/sn/{1}/client/{2}/", AppId(), session ? session->Snid().Value() : 0,
                           _deviceInfo ? _deviceInfo->ClientId().Value() : 0);
}

Task<Result<>> LogService::Log(std::string level, VariantMap entry)
{
    Core::MultiPreconditions checks;
    checks.False(IsDisposed() || !_client, "disposed");
    checks.NotNullOrEmpty(level, "!string.IsNullOrEmpty(level)");
    checks.True(!entry.empty(), "entry.Count > 0");
    if (!checks.IsSuccessful())
        return Done(Result<>::Error(Core::ErrorCode(), checks.ErrorMessage()));
    if (SendsNow()) {
        const auto task =
            _client
                ->RequestJson(Runtime::Format("log/v1/app/{0}/level/{1}", AppId(), _encoder->Encode(level)),
                              Core::WebMethod::Post, {.Params = std::move(entry)})
                .Then(&ReadSingleReply);
        BeginLog.Raise(LogEventArgs<Result<>>{task, "LogService.Log(level, entry)"});
        return task;
    }
    if (_entries.size() >= MaxQueuedLogEntries)
        return Done(Result<>::Error(Core::ErrorCode(), std::string(TooManyEntries)));
    LogEntry queued(std::move(level), std::move(entry));
    if (_storage)
        _storage->Store(queued);
    _entries.push_back(std::move(queued));
    SubscribeToReady();
    return Done(Result<>::Success());
}

Task<LogBatchResult> LogService::Log(std::vector<LogEntry> entries, std::optional<VariantMap> batchModifiers)
{
    if (!Core::Preconditions::False(IsDisposed() || !_client, "disposed"))
        return Done(LogBatchResult(std::string("disposed")));
    if (SendsNow())
        return SendEntries(entries, batchModifiers);
    if (_entries.size() + entries.size() > MaxQueuedLogEntries)
        return Done(LogBatchResult(std::string(TooManyEntries)));
    const std::size_t count = entries.size();
    for (LogEntry& entry : entries) {
        if (_storage)
            _storage->Store(entry);
        _entries.push_back(std::move(entry));
    }
    SubscribeToReady();
    return Done(LogBatchResult(Successes(count)));
}

Task<LogBatchResult> LogService::SendEntries(const std::vector<LogEntry>& entries,
                                             const std::optional<VariantMap>& modifiers)
{
    if (entries.empty())
        return Done(LogBatchResult(std::vector<Result<>>{}));
    VariantList data;
    for (const LogEntry& entry : entries) {
        VariantMap item = entry.Entry();
        item.Set("level", entry.Level());
        data.push_back(std::move(item));
    }
    VariantMap body{{"data", std::move(data)}};
    if (modifiers && !modifiers->empty())
        body.Set("modifiers", *modifiers);
    const auto task = _client
                          ->RequestJson(Runtime::Format("log/v1/app/{0}/levels", AppId()), Core::WebMethod::Post,
                                        {.Params = std::move(body)})
                          .Then(&ReadBatchReply);
    BeginLogBatch.Raise(LogEventArgs<LogBatchResult>{task, "LogService.Log(entries)"});
    return task;
}

Task<Result<>> LogService::LogPerformance(std::shared_ptr<const IPerformanceMetric> metric)
{
    Core::MultiPreconditions checks;
    checks.False(IsDisposed() || !_client, "disposed");
    checks.NotNull(metric, "metric");
    if (!checks.IsSuccessful())
        return Done(Result<>::Error(Core::ErrorCode(), checks.ErrorMessage()));
    if (SendsNow()) {
        const auto task = _client
                              ->RequestJson(MetricsPathPrefix() + "metric/" + _encoder->Encode(metric->Metric()),
                                            Core::WebMethod::Post, {.Params = metric->ToJson()})
                              .Then(&ReadSingleReply);
        BeginLog.Raise(LogEventArgs<Result<>>{task, "LogService.LogPerformance(metric)"});
        return task;
    }
    if (_metrics.size() >= MaxQueuedPerformanceMetrics)
        return Done(Result<>::Error(Core::ErrorCode(), std::string(TooManyMetrics)));
    _metrics.push_back(std::move(metric));
    SubscribeToReady();
    return Done(Result<>::Success());
}

Task<LogBatchResult> LogService::LogPerformance(MetricList metrics)
{
    if (!Core::Preconditions::False(IsDisposed() || !_client, "disposed"))
        return Done(LogBatchResult(std::string("disposed")));
    if (SendsNow())
        return SendMetrics(metrics);
    if (_metrics.size() + metrics.size() > MaxQueuedPerformanceMetrics)
        return Done(LogBatchResult(std::string(TooManyMetrics)));
    const std::size_t count = metrics.size();
    _metrics.insert(_metrics.end(), metrics.begin(), metrics.end());
    SubscribeToReady();
    return Done(LogBatchResult(Successes(count)));
}

Task<LogBatchResult> LogService::SendMetrics(const MetricList& metrics)
{
    if (metrics.empty())
        return Done(LogBatchResult(std::vector<Result<>>{}));
    VariantList data;
    for (const auto& metric : metrics) {
        if (!metric)
            continue;
        VariantMap item = metric->ToJson();
        item.Set("metric", metric->Metric());
        data.push_back(std::move(item));
    }
    const auto task = _client
                          ->RequestJson(MetricsPathPrefix() + "metrics", Core::WebMethod::Post,
                                        {.Params = VariantMap{{"data", std::move(data)}}})
                          .Then(&ReadBatchReply);
    BeginLogBatch.Raise(LogEventArgs<LogBatchResult>{task, "LogService.LogPerformance(metrics)"});
    return task;
}

void LogService::SubscribeToReady()
{
    if (!_untilReady.Empty() || !_client)
        return;
    const std::weak_ptr<LogService> self = std::static_pointer_cast<LogService>(Self(this));
    _untilReady.Add(_client->Ready(), [self] {
        if (const auto service = self.lock())
            service->OnReady();
    });
}

void LogService::Unsubscribe()
{
    _untilReady.Clear();
}

void LogService::OnReady()
{
    if (!_client->HasUserAuth())
        return;
    const std::weak_ptr<LogService> self = std::static_pointer_cast<LogService>(Self(this));
    if (!_entries.empty()) {
        std::vector<LogEntry> entries = std::exchange(_entries, {});
        const int batchId = _storage ? _storage->BeginBatch() : 0;
        SendEntries(entries, std::nullopt).Callback([self, batchId, entries](const Task<LogBatchResult>& done) {
            const auto service = self.lock();
            if (!service)
                return;
            const bool delivered = done.IsSucceeded() && done.Result().PeekSuccessful();
            if (service->_storage && !service->_storage->IsDisposed()) {
                service->_storage->EndBatch(batchId);
                // Entries that did not go out keep their backup for the next start.
                if (!delivered)
                    for (const LogEntry& entry : entries)
                        service->_storage->Store(entry);
            }
            LogBatchResult result = done.IsSucceeded() ? done.Result() : LogBatchResult(std::string("Internal error."));
            result.PreventUncheckedError();
            service->QueuedLogResultsReceived.Raise(QueuedLogResultEventArgs{std::move(result)});
        });
    }
    if (!_metrics.empty()) {
        MetricList metrics = std::exchange(_metrics, {});
        SendMetrics(metrics).Callback([self](const Task<LogBatchResult>& done) {
            const auto service = self.lock();
            if (!service)
                return;
            LogBatchResult result = done.IsSucceeded() ? done.Result() : LogBatchResult(std::string("Internal error."));
            result.PreventUncheckedError();
            service->QueuedLogResultsReceived.Raise(QueuedLogResultEventArgs{std::move(result)});
        });
    }
    Unsubscribe();
}

void LogService::Dispose(bool)
{
    if (std::exchange(_serviceDisposed, true))
        return;
    Unsubscribe();
}

} // namespace Corvane::Services
