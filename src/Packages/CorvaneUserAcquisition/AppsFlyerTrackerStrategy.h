#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneUserAcquisition/AppsFlyerWrapperBase.h"
#include "Packages/CorvaneUserAcquisition/ExternalFacades/TrackServiceBase.h"
#include "Packages/CorvaneUserAcquisition/TrackerStrategyBase.h"

#include <deque>

namespace Corvane::Metrics::UserAcquisition {

/// One event waiting for the SDK to start: its SDK name and its parameters as given.
struct UAEventParams
{
    std::string EventName;
    std::optional<std::string> CurrencyCode;
    double Revenue = 0;
    std::optional<TransactionInfo> TransactionInfo;
    EventParameters Parameters;
};

/// The attribution partner: it names the tracker's milestones as the attribution SDK does, adds the package's
/// identification to every event, keeps events in memory until the SDK has started, and reports the daily-active
/// and device-tracking records once it has.
class AppsFlyerTrackerStrategy final : public TrackerStrategyBase
{
public:
    using TrackerStrategyBase::Dispose;

    static constexpr std::string_view ToggleKey = "appsflyer_enabled";
    static constexpr std::string_view DeviceTrackingEvent = "appsflyer_device_tracking";
    static constexpr std::string_view PurchaseEvent = "af_purchase";

    AppsFlyerTrackerStrategy(std::shared_ptr<ExternalFacades::TrackServiceBase> trackService,
                             std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
                             std::shared_ptr<AppsFlyerSettings> settings,
                             std::shared_ptr<AppsFlyerWrapperBase> wrapper);

    /// The SDK's name of an internal event name; others pass unchanged.
    static std::string MapEventName(const std::string& eventName);
    static std::string MapParameterName(const std::string& parameterName);

    bool StartTrackingSession(const std::shared_ptr<SessionStartSettings>& settings) override;
    bool StartTrackingSession() override;
    bool TrackEvent(const std::string& eventName, const std::optional<std::string>& currencyCode, double revenue,
                    const std::optional<TransactionInfo>& transactionInfo, const EventParameters& parameters) override;
    bool HasCustomEventDefinition(const std::optional<std::string>& eventName) override;
    std::optional<std::string> GetCurrentVYID() override;
    bool IsEnabled(const ToggleConfig& toggle) override;
    void Enable() override;
    void Disable() override;

    bool DisableAppsFlyerSkAdNetwork = true;
    std::size_t QueuedEvents() const { return _untrackedEventQueue.size(); }

protected:
    void Dispose(bool disposing) override;

private:
    void OnInitialized(const Task<>& initialization);
    OptionalStringMap BuildCustomData(const std::optional<std::string>& transactionId);
    void SendDeviceTracking();
    static std::string DedupId();

    std::shared_ptr<ExternalFacades::TrackServiceBase> _trackService;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
    std::shared_ptr<AppsFlyerSettings> _settings;
    std::shared_ptr<AppsFlyerWrapperBase> _wrapper;
    std::shared_ptr<AttributionSceneObject> _appsFlyerObject;
    std::deque<UAEventParams> _untrackedEventQueue;
    bool _disposed = false;
};

} // namespace Corvane::Metrics::UserAcquisition
