#pragma once

#include "Packages/CorvaneServices/Common/CorvaneServicesUrls.h"

#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Services {

/// What the service client needs to reach the maker's API: the app id, the base address, the time-out and the
/// dispatcher it completes on, and the compression threshold. Made by its `Builder`; the compression threshold, the
/// environment and `TimeoutExcludesPreparationTasks` may still be changed afterwards.
class ServicesSettings
{
public:
    class Builder;

    static constexpr TimeSpan DefaultTimeout = TimeSpan::FromSeconds(10);
    static constexpr std::uint32_t DefaultMinimumCompressionLength = 512;

    const std::optional<std::string>& CorvaneAppId() const { return _appId; }
    const std::string& CorvaneServiceUrl() const { return _serviceUrl; }
    /// Zero or less means no time-out.
    TimeSpan ServiceTimeoutTimeSpan() const { return _timeout; }
    const std::shared_ptr<Core::ThreadDispatcherBase>& ThreadDispatcher() const { return _dispatcher; }
    bool AllowNullHttpResponses() const { return _allowNullHttpResponses; }

    /// Absent: never compress.
    std::optional<std::uint32_t> MinimumCompressionLength() const { return _minimumCompressionLength; }
    void SetMinimumCompressionLength(std::optional<std::uint32_t> length) { _minimumCompressionLength = length; }
    Services::CorvaneServicesEnvironment CorvaneServicesEnvironment() const { return _environment; }
    void SetCorvaneServicesEnvironment(Services::CorvaneServicesEnvironment environment) { _environment = environment; }
    bool TimeoutExcludesPreparationTasks() const { return _timeoutExcludesPreparationTasks; }
    void SetTimeoutExcludesPreparationTasks(bool excludes) { _timeoutExcludesPreparationTasks = excludes; }

private:
    ServicesSettings() = default;

    std::optional<std::string> _appId;
    std::string _serviceUrl;
    TimeSpan _timeout;
    std::shared_ptr<Core::ThreadDispatcherBase> _dispatcher;
    std::optional<std::uint32_t> _minimumCompressionLength;
    Services::CorvaneServicesEnvironment _environment = Services::CorvaneServicesEnvironment::Production;
    bool _allowNullHttpResponses = false;
    bool _timeoutExcludesPreparationTasks = false;
};

class ServicesSettings::Builder
{
public:
    Builder() = default;
    /// Starts from the defaults and copies everything but `AllowNullHttpResponses`.
    explicit Builder(const ServicesSettings& settings);

    /// An app id must be given (it may be empty) and the time-out must not be negative; a failed check is reported
    /// and the settings are built all the same. An empty base address is the environment's.
    std::shared_ptr<ServicesSettings> Build() const;

    std::optional<std::string> CorvaneAppId;
    std::string CorvaneServiceUrl;
    TimeSpan ServiceTimeoutTimeSpan = DefaultTimeout;
    std::shared_ptr<Core::ThreadDispatcherBase> ThreadDispatcher;
    std::optional<std::uint32_t> MinimumCompressionLength = DefaultMinimumCompressionLength;
    Services::CorvaneServicesEnvironment CorvaneServicesEnvironment = Services::CorvaneServicesEnvironment::Production;
    bool AllowNullHttpResponses = false;
    bool TimeoutExcludesPreparationTasks = false;
    bool AllowCustomServiceUrl = false;
};

} // namespace Corvane::Services
