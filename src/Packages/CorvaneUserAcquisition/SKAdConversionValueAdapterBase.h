#pragma once

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Runtime/Enum.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"
#include "Runtime/TimeSpan.h"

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

} // namespace Corvane::Metrics::UserAcquisition
