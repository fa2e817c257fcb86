#pragma once

#include "Runtime/TimeSpan.h"

#include <string>

namespace Platform {
class Settings;
}

namespace Corvane::Core {

/// Every time-out and limit of the HTTP layer and of the reachability check. Made only by its `Builder`, whose
/// constructor holds the defaults; immutable afterwards.
class NetSettings
{
public:
    class Builder;

    /// The host of the maker's service API that the reachability check asks by default.
    static constexpr std::string_view DefaultActiveCheckUrl = "localhost";
    /// The packaged setting that names that host.
    static constexpr std::string_view ActiveCheckUrlSetting = "ActiveCheckUrl";

    /// The defaults, with the host of the reachability check from the packaged settings when they name one.
    static NetSettings FromSettings(const Platform::Settings& settings);

    TimeSpan ActiveCheckTimeoutTimeSpan() const { return _activeCheckTimeout; }
    TimeSpan PeriodicCheckDelayTimeSpan() const { return _periodicCheckDelay; }
    /// A host name only, no scheme or path.
    const std::string& ActiveCheckUrl() const { return _activeCheckUrl; }
    int ActiveCheckPort() const { return _activeCheckPort; }
    /// The fraction of a request's time-out after which the connection counts as lagging.
    float LagSignalThresholdFraction() const { return _lagSignalThresholdFraction; }
    TimeSpan DefaultTimeoutTimeSpan() const { return _defaultTimeout; }
    /// Zero: no progress time-out.
    TimeSpan DefaultProgressTimeoutTimeSpan() const { return _defaultProgressTimeout; }
    /// Silent repeats of a request after a low-level network error.
    int MaxInternalErrorRetries() const { return _maxInternalErrorRetries; }
    int MaxConcurrentRequests() const { return _maxConcurrentRequests; }
    /// How long a queue waits for connectivity before failing its requests; zero fails them at once.
    TimeSpan WebQueueWaitForInternetTimeoutTimeSpan() const { return _webQueueWaitForInternetTimeout; }

private:
    NetSettings() = default;

    TimeSpan _activeCheckTimeout = TimeSpan::FromSeconds(5);
    TimeSpan _periodicCheckDelay = TimeSpan::FromSeconds(10);
    std::string _activeCheckUrl{DefaultActiveCheckUrl};
    int _activeCheckPort = 80;
    float _lagSignalThresholdFraction = 0.5f;
    TimeSpan _defaultTimeout = TimeSpan::FromSeconds(15);
    TimeSpan _defaultProgressTimeout{};
    int _maxInternalErrorRetries = 3;
    int _maxConcurrentRequests = 10;
    TimeSpan _webQueueWaitForInternetTimeout = TimeSpan::FromSeconds(5);
};

class NetSettings::Builder
{
public:
    Builder() = default;
    explicit Builder(const NetSettings& settings) : _settings(settings) {}

    Builder& ActiveCheckTimeoutTimeSpan(TimeSpan value) { return Set(_settings._activeCheckTimeout, value); }
    Builder& PeriodicCheckDelayTimeSpan(TimeSpan value) { return Set(_settings._periodicCheckDelay, value); }
    Builder& ActiveCheckUrl(std::string value) { return Set(_settings._activeCheckUrl, std::move(value)); }
    Builder& ActiveCheckPort(int value) { return Set(_settings._activeCheckPort, value); }
    Builder& LagSignalThresholdFraction(float value) { return Set(_settings._lagSignalThresholdFraction, value); }
    Builder& DefaultTimeoutTimeSpan(TimeSpan value) { return Set(_settings._defaultTimeout, value); }
    Builder& DefaultProgressTimeoutTimeSpan(TimeSpan value) { return Set(_settings._defaultProgressTimeout, value); }
    Builder& MaxInternalErrorRetries(int value) { return Set(_settings._maxInternalErrorRetries, value); }
    Builder& MaxConcurrentRequests(int value) { return Set(_settings._maxConcurrentRequests, value); }
    Builder& WebQueueWaitForInternetTimeoutTimeSpan(TimeSpan value)
    {
        return Set(_settings._webQueueWaitForInternetTimeout, value);
    }

    NetSettings Build() const { return _settings; }

private:
    template <class T, class U> Builder& Set(T& field, U&& value)
    {
        field = std::forward<U>(value);
        return *this;
    }

    NetSettings _settings;
};

} // namespace Corvane::Core
