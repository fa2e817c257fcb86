/*
 * Builds analytics settings in two steps: a Builder, itself an AnalyticsSettings, gathers the
 * values, and Build checks them and hands out a separate copy. A failed constructor check is
 * remembered in _valid, and Build then returns null whatever is set afterwards.
 */
#include "Packages/CorvaneAnalytics/AnalyticsSettings.h"

#include "Packages/CorvaneAnalytics/AnalyticsChecks.h"
#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"

namespace Corvane::Metrics::Analytics {

AnalyticsSettings::Builder::Builder(std::string appId, std::string appVersion,
                                    const std::shared_ptr<Core::DeviceInfoBase>& deviceInfo) : AnalyticsSettings({}, {})
{
    // The checks are evaluated before the if, so all three run even when the first one fails.
    const bool id = Holds(!appId.empty(), "appId");
    const bool version = Holds(!appVersion.empty(), "appVersion");
    const bool device = Holds(deviceInfo != nullptr, "deviceInfo");
    if (!id || !version || !device) {
        _valid = false;
        return;
    }
    _appId = std::move(appId);
    _appVersion = std::move(appVersion);
    Demographic = std::make_shared<Analytics::Demographic>();
    Demographic->Locale = deviceInfo->LocaleCode();
}

AnalyticsSettings::Builder::Builder(const std::shared_ptr<const AnalyticsSettings>& settings) :
    AnalyticsSettings({}, {})
{
    if (!Holds(settings != nullptr, "settings")) {
        _valid = false;
        return;
    }
    // Assigns the base part only. The Demographic pointer is copied, not the record, so the
    // source, this builder and whatever it builds share one record.
    static_cast<AnalyticsSettings&>(*this) = *settings;
}

std::shared_ptr<AnalyticsSettings> AnalyticsSettings::Builder::Build() const
{
    // Filling an array runs every check, where a chain of && would stop at the first failure.
    const std::array checks{
        Holds(Demographic != nullptr, "Demographic"),
        Holds(ColdStartLoadTimeSeconds >= 0, "ColdStartLoadTime >= 0"),
        Holds(Frames.LowFrameRateInMs >= 0, "LowFrameRateInMs >= 0"),
        Holds(Frames.FrameRateLimiterMultiplier > 0, "FrameRateLimiterMultiplier > 0"),
        Holds(Frames.MaxFrameTimeStored >= 0, "MaxFrameTimeStored >= 0"),
        Holds(Telemetry.SentRecordedEventLimiterMultiplier >= 0, "SentRecordedEventLimiterMultiplier >= 0"),
        Holds(Telemetry.SentCodeFlowLimiterMultiplier >= 0, "SentCodeFlowLimiterMultiplier >= 0"),
        Holds(Telemetry.RecordedEventTimePowerBase >= 0, "RecordedEventTimePowerBase >= 0"),
        Holds(Telemetry.TelemetryHeartBeatPeriod > TimeSpan(), "TelemetryHeartBeatPeriod > TimeSpan.Zero"),
        Holds(InternalHeartBeatPreferenceReadPeriod > TimeSpan(),
              "InternalHeartBeatPreferenceReadPeriod > TimeSpan.Zero"),
    };
    if (!_valid || std::find(checks.begin(), checks.end(), false) != checks.end())
        return nullptr;
    // Copies just the base part, so later edits to the builder's plain fields do not reach the
    // result.
    return std::shared_ptr<AnalyticsSettings>(new AnalyticsSettings(*this));
}

} // namespace Corvane::Metrics::Analytics
