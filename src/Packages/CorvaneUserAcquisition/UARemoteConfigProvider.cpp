/*
 * Reads from a remote experiment how much of the package's log may be sent. The constructor
 * prepares the request's environment and attributes, and ParseVariables turns the returned texts
 * into the settings that UALogger consults for each line it writes.
 */
#include "Packages/CorvaneUserAcquisition/UARemoteConfigProvider.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Dravex/DravexRemoteConfigProviderBase.h"
#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"
#include "Platform/Host/Services.h"
#include "Runtime/Strings.h"

namespace Corvane::Metrics::UserAcquisition {

UARemoteConfigProvider::UARemoteConfigProvider(std::shared_ptr<Services::DravexServiceBase> dravexService,
                                               Services::DravexEnvironment environment,
                                               std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
                                               std::string appVersion) :
    DravexRemoteConfigProviderBase(std::move(dravexService), std::string(ExperimentName))
{
    // Both checks must pass before deviceInfo is dereferenced; otherwise the environment and
    // attributes stay as the base left them.
    Core::MultiPreconditions checks;
    checks.NotNull(deviceInfo, "deviceInfo");
    checks.NotNullOrEmpty(appVersion, "appVersion");
    if (!checks.IsSuccessful())
        return;
    Environment = environment;
    Attributes = ClientAttributes(*deviceInfo, std::move(appVersion));
}

UARemoteConfig UARemoteConfigProvider::ParseVariables(const Services::StringMap& variables)
{
    UARemoteConfig config;
    if (const std::string* level = variables.Find(std::string(DebugLogLevelKey))) {
        // A level's name is tried first, then a number. Text that is neither leaves the level
        // unset, and UALogger then sends nothing.
        if (auto named = ParseEnum<LogLevel>(*level, true))
            config.DebugLogLevel = named;
        else if (const auto number = ParseInt32(*level))
            config.DebugLogLevel = static_cast<LogLevel>(*number);
    }
    // " 200 " gives 200, while missing or non-numeric text keeps the default of 1000. A negative
    // number is accepted here and clamped to 0 in BuildEntry.
    if (const std::string* length = variables.Find(std::string(StackTraceMaxLengthKey)))
        if (const auto number = ParseInt32(Trim(*length)))
            config.DebugLogStackTraceMaxLength = *number;
    return config;
}

} // namespace Corvane::Metrics::UserAcquisition
