/*
 * Declares the remote log settings and the provider that reads them, which UALogger consults
 * before it sends a line. The struct's defaults stand when the experiment gives no usable value:
 * no level, hence no sending, and a trace limit of 1000.
 */
#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Logging/LogLevel.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Dravex/DravexRemoteConfigProviderBase.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Metrics::UserAcquisition {

using LogLevel = Core::VLogger::LogLevel;

/// How much of the package's log a device sends, by remote experiment.
struct UARemoteConfig
{
    static constexpr int DefaultStackTraceMaxLength = 1000;

    /// Nothing is sent without a level.
    std::optional<LogLevel> DebugLogLevel;
    // Counted in chars of the trace's text; BuildEntry treats a negative value as 0.
    int DebugLogStackTraceMaxLength = DefaultStackTraceMaxLength;
};

/// Reads `UARemoteConfig` from the experiment "all_games_vsk_ua_config".
class UARemoteConfigProvider final : public Services::DravexRemoteConfigProviderBase<UARemoteConfig>
{
public:
    static constexpr std::string_view ExperimentName = "all_games_vsk_ua_config";
    // Holds a level's name or its number.
    static constexpr std::string_view DebugLogLevelKey = "debug_log_level";
    static constexpr std::string_view StackTraceMaxLengthKey = "debug_log_max_stacktrace_length";

    // Needs device info and a non-empty app version; lacking either, it sets neither environment
    // nor attributes.
    UARemoteConfigProvider(std::shared_ptr<Services::DravexServiceBase> dravexService,
                           Services::DravexEnvironment environment, std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
                           std::string appVersion);

    UARemoteConfig ParseVariables(const Services::StringMap& variables) override;
};

} // namespace Corvane::Metrics::UserAcquisition
