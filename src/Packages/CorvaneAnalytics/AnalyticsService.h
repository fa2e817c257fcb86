#pragma once

#include "Packages/CorvaneAnalytics/AnalyticsHooks.h"
#include "Packages/CorvaneAnalytics/AnalyticsSampler.h"
#include "Packages/CorvaneAnalytics/AnalyticsServiceBase.h"
#include "Packages/CorvaneAnalytics/AnalyticsTelemetry.h"
#include "Packages/CorvaneAnalytics/FrameTimeSampler.h"
#include "Packages/CorvaneAnalytics/SharedState.h"
#include "Packages/CorvaneCore/Lifecycle/ApplicationLifecycle.h"
#include "Packages/CorvaneCore/Lifecycle/IApplicationLifecycleConsumer.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Corvane::Core {
class DeviceInfoBase;
}
namespace Corvane::Services {
class ServiceClientBase;
}

namespace Corvane::Metrics::Analytics {

/// The one implementation of the automatic analytics contract. It derives play sessions from the life cycle
/// (begun at a cold start without a usable stored session, at a resume after long inactivity and at a renewal),
/// keeps the running session in the preferences so that the next start can close or continue it after a kill,
/// and sends the session, visit, install, language, demographic, device and notification records. Main thread,
/// except `OnUserAuthenticated`, which runs where the service client's readiness arrives.
class AnalyticsService final : public AnalyticsServiceBase
{
public:
    static constexpr std::string_view PackageVersion = "2025.1.0";
    static constexpr std::string_view KeyPrefix = "Corvane_Metrics_Analytics_";

    struct Collaborators
    {
        std::shared_ptr<SharedState> State;
        std::shared_ptr<AnalyticsHooks> Hooks;
        std::shared_ptr<AnalyticsSampler> Sampler;
        std::shared_ptr<AnalyticsTelemetry> Telemetry;
        std::shared_ptr<Services::ServiceClientBase> ServiceClient;
        std::shared_ptr<Core::IApplicationLifecycleConsumer> Lifecycle;
        std::shared_ptr<Core::DeviceInfoBase> DeviceInfo;
    };

    explicit AnalyticsService(Collaborators collaborators);
    ~AnalyticsService() override;

    std::optional<std::string> SessionId() override;
    bool OnAppStarted() override;
    bool OnAppShutdown() override;
    bool OnAppPaused() override;
    bool OnAppResumed() override;
    bool OnHeartBeat() override;
    bool OnUserAuthenticated(const Core::Snid& snid) override;
    bool OnRenewSession(bool isOffline) override;
    bool SetOfflineStatus(bool isOffline) override;
    bool SetGamePhase(GamePhase phase) override;
    bool SetUserData(std::optional<std::string_view> userData) override;

    bool OnSetGameLanguage(std::string_view inGameLanguage, std::string_view localeType) override;
    bool OnStartInteractive(std::optional<std::string_view> userData) override;
    bool OnStopInteractive() override;
    bool OnSuccessfulPurchase(const TransactionInfo& transactionInfo, std::string_view localCurrency,
                              double priceInLocalCurrency, std::string_view gameCurrency,
                              double amountOfGameCurrencyPurchased, double priceInUSD) override;
    bool OnCrash(std::string_view crashInfo) override;
    bool OnLevelUp(std::string_view level) override;
    bool OnFtueCompleted() override;
    bool OnTutorialCompleted(std::string_view tutorialName) override;
    bool OnUserRegistered(const Core::Snid& snid) override;
    bool Count(std::string_view counter, std::int32_t value, const Parameters& parameters) override;
    bool OnGameAction(std::string_view gameAction, std::int32_t value, const Parameters& parameters) override;
    bool OnLocalNotificationScheduled(std::string_view templateName, std::string_view notificationId,
                                      DateTime utcDeliveryTime) override;
    bool OnLocalNotificationCanceled(std::string_view templateName, std::string_view notificationId) override;
    bool OnLocalNotificationClicked(std::string_view templateName, std::string_view notificationId) override;
    bool OnPushNotificationClicked(std::string_view sendKey) override;
    bool OnGameEconomyAction(const GameEconomyAction& action) override;
    /// Whether a locale tag has the shape "ll-RR" or "lll-RR", or carries a variant after its region
    /// ("ll-RR-variant"); no text is no locale.
    static bool IsValidLocale(std::optional<std::string_view> locale);

    Task<Services::Track::TrackEventResult> LogEvent(Services::Track::TrackEventPtr trackEvent) override;
    Task<Services::Track::TrackEventResult> LogEvent(const Services::Track::VTrackEvent* trackEvent) override;
    Task<Services::Track::TrackEventResult> LogEvent(std::optional<std::string> eventNamespace, std::string eventName,
                                                     std::optional<Core::VariantMap> eventData) override;
    using AnalyticsServiceBase::Count;
    using AnalyticsServiceBase::Dispose;
    using AnalyticsServiceBase::DoTrackFrameTime;
    using AnalyticsServiceBase::OnGameAction;
    using AnalyticsServiceBase::OnSetGameLanguage;
    using AnalyticsServiceBase::OnStartInteractive;
    bool DoTrackFrameTime(double frameTimeInMs) override;

    /// The preference key of `name` for this app.
    std::string KeyOf(std::string_view name) const;
    /// Whole seconds since 1970 in 32 bits, clamped; the zero time is 0. A time that is not UTC is refused as 0.
    static std::int32_t ToTimestamp(DateTime utc);
    /// 0 is the zero time.
    static DateTime FromTimestamp(std::int64_t seconds);
    static constexpr DateTime ZeroUtc() { return DateTime::MinValue().WithKind(DateTimeKind::Utc); }

    const FrameTimeSampler& Frames() const { return _frames; }

protected:
    void Dispose(bool disposing) override;

private:
    struct StoredSession
    {
        DateTime Start, Active, End;
        std::string Id;
    };

    bool Refused(std::string_view operation);
    /// A report goes on when the service is usable and started and every one of its checks held.
    bool ReportAccepted(std::string_view operation, std::initializer_list<bool> checks);
    void SendLocalNotification(std::string_view templateName, std::string_view notificationId, std::string status,
                               std::optional<DateTime> deliveryTime);
    bool Configured() const;
    bool Started() const;
    void Enter(GameState state);

    void BeginSession(std::string_view kind);
    void SendSessionEnded(const StoredSession& session, bool normalClose);
    void SendSessionCount(std::string_view phase, std::string_view kind, std::int64_t value,
                          std::optional<DateTime> at = std::nullopt);
    void RecordPotentialEndOfSession(bool save);
    void RemovePotentialEndOfSession(bool save);
    void InternalHeartBeat(bool raiseEvent);
    bool InitializeAppLoadId(std::string action);
    bool RefreshAppLoadId(std::string action);

    void LogInstall();
    void LogVisit();
    void LogPlayerActive();
    void LogOsLanguage(std::int64_t now);
    void LogDemographic(std::int64_t now);
    void LogSku();
    void LogNotifications(std::int64_t now);
    void LogAssociate();
    void TrackReleaseAndPackageVersions();
    /// Runs `onSuccess` when the call's result is a success; a failure only skips it.
    void OnSuccess(const Task<Core::Result<>>& call, std::function<void()> onSuccess);
    template <class Error> void OnSuccess(const Task<Core::Result<Error>>& call, std::function<void()> onSuccess);
    /// Whether `interval` has passed since the timestamp stored under `name`.
    bool Due(std::string_view name, TimeSpan interval, std::int64_t now);

    void StopMeasuringLoad(DateTime now);
    std::string ChannelName() const;

    Collaborators _;
    FrameTimeSampler _frames;
    bool _disposed = false;
    bool _configured = false;

    GameState _lastState = GameState::StartedApp;
    DateTime _lastStateTime = ZeroUtc();
    DateTime _sessionStart = ZeroUtc(), _sessionActive = ZeroUtc(), _potentialEnd = ZeroUtc();
    DateTime _subSessionStart = ZeroUtc(), _subSessionEnd = ZeroUtc();
    bool _appPaused = false, _afterStartInteractive = false, _isAppInteractive = false;
    double _accumulatedLoadSeconds = -1;
    DateTime _loadStart = ZeroUtc();
    LoadType _loadType = LoadType::ColdBoot;
    std::optional<Core::Snid> _authenticated;
    DateTime _lastVisit = ZeroUtc();
    DateTime _lastPreferenceRead = ZeroUtc();
    bool _skuLogged = false;
    bool _installLogged = false;
    bool _autoTrack = false;
    /// The app's start, pauses and shutdown, until disposed.
    Subscriptions _lifecycle;
    Core::IApplicationLifecycleConsumer::HandlerId _update = Core::IApplicationLifecycleConsumer::HandlerId::None;
};

} // namespace Corvane::Metrics::Analytics
