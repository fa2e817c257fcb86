#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Packages/CorvaneUserAcquisition/UATrackerBase.h"

#include <map>

namespace Corvane::Metrics::UserAcquisition {

/// How the store's ad-attribution conversion values are chosen over the attribution windows.
struct ConversionConfiguration
{
    static constexpr int FieldCount = 14;

    bool RemoteConfigParsed = false;
    bool UseCorvaneCv = true;
    TimeSpan MaxCvUpdateTimeSec = TimeSpan::FromSeconds(86400);
    TimeSpan CvPollIntervalSec = TimeSpan::FromSeconds(120);
    int ReservedErrorValue = 0;
    TimeSpan Cv2PollIntervalSec = TimeSpan::FromSeconds(3600);
    TimeSpan Cv3PollIntervalSec = TimeSpan::FromSeconds(3600);
    TimeSpan SkanWindow1EndTimeSec = TimeSpan::FromSeconds(172800);
    TimeSpan SkanWindow2EndTimeSec = TimeSpan::FromSeconds(604800);
    TimeSpan SkanWindow3EndTimeSec = TimeSpan::FromSeconds(3024000);
    int ReservedErrorValueCoarseGrained = 0;
    int Window1DefaultFineGrainedValue = 0;
    int Window1DefaultCoarseGrainedValue = 1;
    int Window2DefaultCoarseGrainedValue = 0;
    int Window3DefaultCoarseGrainedValue = 0;
};

enum class ConversionRequestResult { Success = 0, NotAvailable = 1, Error = 2 };
QUADREL_ENUM(ConversionRequestResult, Success, NotAvailable, Error)

enum class SkanVersion { Skan3 = 0, Skan4 = 1 };
QUADREL_ENUM(SkanVersion, Skan3, Skan4)

/// The current conversion value as the experiment gives it.
struct ConversionResult
{
    ConversionRequestResult Status = ConversionRequestResult::NotAvailable;
    int FineGrainedConversionValue = -1;
    int CoarseGrainedConversionValue = 0;
    bool IsWindowLocked = false;
    int ConversionWindowNumber = 1;
    UserAcquisition::SkanVersion SkanVersion = UserAcquisition::SkanVersion::Skan3;
};

/// Reads the conversion-value configuration and the current value from their experiments.
class SKAdConversionValueAdapterBase : public virtual Object
{
public:
    /// Nothing when the device's system version is unknown.
    virtual Task<std::optional<ConversionConfiguration>> GetConfigurationAsync() = 0;
    virtual Task<std::optional<ConversionResult>> GetConversionValueAsync() = 0;
};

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

    static ConversionConfiguration
    DravexResultToConfiguration(const std::optional<Services::AssignmentsResult>& outcome);
    static ConversionResult DravexResultToConversionValue(const std::optional<Services::AssignmentsResult>& outcome);

private:
    std::optional<Services::DravexAssignmentsQuery> Query(std::string_view experiment) const;

    std::shared_ptr<Services::DravexServiceBase> _dravexService;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
    Services::DravexEnvironment _environment = Services::DravexEnvironment::Production;
};

/// The bridge to the system's ad-attribution registry. On this platform the native side answers every update at
/// once, with no error.
class SkadIOS
{
public:
    static void SkadUpdateConversionValue(int fineValue, SkadCoarseConversionValue coarseValue, bool lockWindow,
                                          ConversionValueHandler completion);
    static void Skad_UpdateConversionValue(int value);
    static void SkadRegisterForAttribution();
    static void HandleCvUpdateIosCallback(int callId, int errorCode, std::optional<std::string> errorMessage);
    static SkadCoarseConversionValue ConvertCoarseIntValueToEnum(int value);
    /// Handlers waiting for the native side's answer.
    static std::size_t PendingHandlers();
};

} // namespace Corvane::Metrics::UserAcquisition
