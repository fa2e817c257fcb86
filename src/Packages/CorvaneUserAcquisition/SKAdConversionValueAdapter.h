/*
 * Declares the adapter that answers its base's two asynchronous reads, the conversion
 * configuration and the current conversion value, and names one experiment for setup and one for
 * polling. Both reads wrap an optional, so a caller must handle an empty answer apart from a
 * result whose status reports an error. The two converters are static and need neither a service
 * nor a device.
 */
#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Packages/CorvaneUserAcquisition/SKAdConversionValueAdapterBase.h"

namespace Corvane::Metrics::UserAcquisition {

/// The adapter over the experiment service. Nothing drives it on this platform.
class SKAdConversionValueAdapter final : public SKAdConversionValueAdapterBase
{
public:
    static constexpr std::string_view ConfigurationExperiment = "all_games_ios_cv_initialize";
    static constexpr std::string_view PollExperiment = "all_games_ios_cv_poll";
    static constexpr int DravexRequestMaxRetries = 3;
    static constexpr std::size_t ErrorTextLength = 60;
    static constexpr int Skan4FieldCount = 4;

    SKAdConversionValueAdapter(std::shared_ptr<Services::DravexServiceBase> dravexService,
                               std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
                               Services::DravexEnvironment environment);

    Task<std::optional<ConversionConfiguration>> GetConfigurationAsync() override;
    Task<std::optional<ConversionResult>> GetConversionValueAsync() override;

    // An empty outcome is a legal argument here, yet the return type has no empty state; a
    // default-built configuration carries RemoteConfigParsed as false.
    static ConversionConfiguration
    DravexResultToConfiguration(const std::optional<Services::AssignmentsResult>& outcome);
    static ConversionResult DravexResultToConversionValue(const std::optional<Services::AssignmentsResult>& outcome);

private:
    std::optional<Services::DravexAssignmentsQuery> Query(std::string_view experiment) const;

    std::shared_ptr<Services::DravexServiceBase> _dravexService;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
    Services::DravexEnvironment _environment = Services::DravexEnvironment::Production;
};

} // namespace Corvane::Metrics::UserAcquisition
