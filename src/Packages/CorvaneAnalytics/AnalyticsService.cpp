#include "Packages/CorvaneAnalytics/AnalyticsService.h"
#include "Packages/CorvaneCore/Lifecycle/IApplicationLifecycleConsumer.h"

#include "Packages/CorvaneAnalytics/AnalyticsChecks.h"
#include "Packages/CorvaneAnalytics/PackageVersions.h"
#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Device/DeviceTypes.h"
#include "Packages/CorvaneCore/Modules/VskReleaseInfo.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneTrack/PlayerEvents.h"
#include "Packages/CorvaneTrack/TrackCalls.h"
#include "Packages/CorvaneTrack/TrackEnums.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Platform/Crypto/Crypto.h"
#include "Runtime/Format.h"

#include <cmath>
#include <limits>

namespace Corvane::Metrics::Analytics {

namespace Track = Services::Track;

namespace {

constexpr std::string_view InstalledTimestampKey = "installed_utc_timestamp";
constexpr std::string_view InstalledKey = "installed";
constexpr std::string_view PreviousStartKey = "previous_start_utc_timestamp";
constexpr std::string_view PreviousActiveKey = "previous_active_utc_timestamp";
constexpr std::string_view PreviousEndKey = "previous_end_utc_timestamp";
constexpr std::string_view PreviousSessionIdKey = "previous_session_id";
constexpr std::string_view LanguageKey = "language_utc_timestamp";
constexpr std::string_view DemographicKey = "demographic";
constexpr std::string_view NotificationKey = "notification";
constexpr std::string_view PackageTrackingKey = "package_tracking_app_version";

std::string_view EnvironmentName(Environment environment)
{
    switch (environment) {
    case Environment::Development: return "Development";
    case Environment::Sandbox: return "Sandbox";
    case Environment::Production: return "Production";
    }
    return "Development";
}

std::string_view TriStateText(Core::TriState state, std::string_view whenFalse, std::string_view whenTrue)
{
    switch (state) {
    case Core::TriState::False: return whenFalse;
    case Core::TriState::True: return whenTrue;
    case Core::TriState::Unknown: break;
    }
    return "unknown";
}

} // namespace

AnalyticsService::AnalyticsService(Collaborators collaborators) :
    _(std::move(collaborators)),
    _frames(_.State && _.State->Settings ? _.State->Settings->Frames : FrameSamplingSettings{},
            _.State ? _.State->TrackService : nullptr,
            [state = std::weak_ptr<SharedState>(_.State)]() -> std::optional<std::string> {
                const auto shared = state.lock();
                return shared ? shared->SessionId : std::nullopt;
            })
{
    const std::array present{Holds(_.State != nullptr, "sharedState"),
                             Holds(_.Hooks != nullptr, "hooks"),
                             Holds(_.Sampler != nullptr, "sampler"),
                             Holds(_.Telemetry != nullptr, "telemetry"),
                             Holds(_.ServiceClient != nullptr, "serviceClient"),
                             Holds(_.Lifecycle != nullptr, "applicationLifecycleConsumer"),
                             Holds(_.DeviceInfo != nullptr, "deviceInfo")};
    if (std::find(present.begin(), present.end(), false) != present.end() || !_.State->IsConfigured())
        return;
    _configured = true;
    if (const auto facade = _.State->LogServiceFacade())
        _frames.UseLogService(facade, [state = std::weak_ptr<SharedState>(_.State)](
                                          Adapters::LogBuilderBase& builder, GamePhase phase, std::string_view data) {
            if (const auto shared = state.lock())
                shared->FillBuilder(builder, phase, data);
        });
    if (_.State->Settings->WasAlreadyInstalled) {
        _installLogged = true;
        _.State->Preferences->SetInt(KeyOf(InstalledKey), 1);
    }
    _lifecycle.Add(_.Lifecycle->Started(), this, &AnalyticsService::OnAppStarted);
    _lifecycle.Add(_.Lifecycle->Paused(), this, [this](bool paused) { paused ? OnAppPaused() : OnAppResumed(); });
    _lifecycle.Add(_.Lifecycle->Stopped(), this, &AnalyticsService::OnAppShutdown);
    _update = _.Lifecycle->AddUpdateHandler(
        Weak(this, [this](float deltaSeconds) { DoTrackFrameTime(static_cast<double>(deltaSeconds) * 1000.0); }));
}

AnalyticsService::~AnalyticsService()
{
    Dispose(true);
}

void AnalyticsService::Dispose(bool disposing)
{
    if (std::exchange(_disposed, true))
        return;
    if (!disposing || !_.Lifecycle)
        return;
    _lifecycle.Clear();
    _.Lifecycle->RemoveUpdateHandler(std::exchange(_update, Core::IApplicationLifecycleConsumer::HandlerId::None));
    _.Lifecycle = nullptr;
    _autoTrack = false;
}

bool AnalyticsService::Refused(std::string_view operation)
{
    if (_disposed)
        return !Holds(false, Runtime::Format("AnalyticsService was already disposed when calling {0}", operation));
    return !Holds(_configured, "The analytics service is not configured.");
}

bool AnalyticsService::Configured() const
{
    return _configured && !_disposed;
}

bool AnalyticsService::Started() const
{
    return _configured && _.State->HasStarted;
}

std::string AnalyticsService::KeyOf(std::string_view name) const
{
    std::string key(KeyPrefix);
    key.append(name).append("_");
    if (_.State && _.State->Settings)
        key.append(_.State->Settings->AppId());
    return key;
}

std::int32_t AnalyticsService::ToTimestamp(DateTime utc)
{
    if (!Holds(utc.Kind() == DateTimeKind::Utc, "DateTimeKind.Utc == dateTimeUtc.Kind"))
        return 0;
    if (utc.Ticks() == ZeroUtc().Ticks())
        return 0;
    const std::int64_t seconds = (utc.Ticks() - DateTime::UnixEpoch().Ticks()) / TimeSpan::TicksPerSecond;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

DateTime AnalyticsService::FromTimestamp(std::int64_t seconds)
{
    if (seconds == 0)
        return ZeroUtc();
    const std::int64_t lowest = (ZeroUtc().Ticks() - DateTime::UnixEpoch().Ticks()) / TimeSpan::TicksPerSecond;
    const std::int64_t highest =
        (DateTime::MaxValue().Ticks() - DateTime::UnixEpoch().Ticks()) / TimeSpan::TicksPerSecond;
    return DateTime::FromTicks(DateTime::UnixEpoch().Ticks() +
                                   std::clamp(seconds, lowest, highest) * TimeSpan::TicksPerSecond,
                               DateTimeKind::Utc);
}

std::optional<std::string> AnalyticsService::SessionId()
{
    if (_disposed) {
        Holds(false, "AnalyticsService was already disposed when getting SessionId");
        return std::nullopt;
    }
    return _.State ? _.State->SessionId : std::nullopt;
}

void AnalyticsService::Enter(GameState state)
{
    _lastState = state;
    _lastStateTime = _.State->UtcNow();
}

bool AnalyticsService::SetGamePhase(GamePhase phase)
{
    if (_.State)
        _.State->Phase = phase;
    return true;
}

bool AnalyticsService::SetUserData(std::optional<std::string_view> userData)
{
    if (_.State)
        _.State->SetUserData(userData);
    return true;
}

bool AnalyticsService::SetOfflineStatus(bool isOffline)
{
    if (Refused("SetOfflineStatus()") || !Holds(Started(), "mSharedState.HasStarted"))
        return false;
    _.State->IsOffline = isOffline;
    return true;
}

// ---- Sessions ----

void AnalyticsService::SendSessionCount(std::string_view phase, std::string_view kind, std::int64_t value,
                                        std::optional<DateTime> at)
{
    static_cast<void>(_.State->TrackService->LogCount(
        Track::CountCall{.Counter = "session",
                         .Value = value,
                         .Taxonomy = {.Kingdom = std::string(phase), .Phylum = std::string(kind)},
                         .Attribute = _.State->SessionId.value_or(""),
                         .OverrideFromTime = at,
                         .IsAutoCollected = true}));
}

void AnalyticsService::BeginSession(std::string_view kind)
{
    _.State->SessionId = Platform::NewGuid();
    SendSessionCount("started", kind, 1);
}

void AnalyticsService::SendSessionEnded(const StoredSession& session, bool normalClose)
{
    const std::array checks{Holds(session.Start.Ticks() != ZeroUtc().Ticks(), "startSessionUtc != ZeroUtcValue"),
                            Holds(session.End.Ticks() != ZeroUtc().Ticks(), "endSessionUtc != ZeroUtcValue"),
                            Holds(session.Start <= session.End, "startSessionUtc <= endSessionUtc"),
                            Holds(session.Active <= session.End, "activeSessionUtc <= endSessionUtc")};
    if (std::find(checks.begin(), checks.end(), false) != checks.end())
        return;
    static_cast<void>(_.State->TrackService->LogCount(
        Track::CountCall{.Counter = "session",
                         .Value = (session.End - session.Start).WholeSeconds(),
                         .Taxonomy = {.Kingdom = "ended", .Phylum = normalClose ? "cold_close" : "background"},
                         .Attribute = session.Id,
                         .OverrideFromTime = session.End,
                         .IsAutoCollected = true}));
    static_cast<void>(_.State->TrackService->LogSession(Track::SessionCall{
        .StartTs = session.Start,
        .EndTs = session.End,
        .ActiveTime = session.Active.Ticks() == ZeroUtc().Ticks() ? std::nullopt : std::optional(session.Active),
        .Taxonomy = {.Kingdom = _.State->IsOffline ? "offline" : "online"},
        .Attribute1 = session.Id,
        .IsAutoCollected = true}));
}

void AnalyticsService::RecordPotentialEndOfSession(bool save)
{
    auto& preferences = *_.State->Preferences;
    _potentialEnd = _.State->UtcNow();
    preferences.SetLong(KeyOf(PreviousStartKey), ToTimestamp(_sessionStart));
    preferences.SetLong(KeyOf(PreviousActiveKey), ToTimestamp(_sessionActive));
    preferences.SetLong(KeyOf(PreviousEndKey), ToTimestamp(_potentialEnd));
    preferences.SetString(KeyOf(PreviousSessionIdKey), _.State->SessionId.value_or(""));
    if (save)
        preferences.Save();
}

void AnalyticsService::RemovePotentialEndOfSession(bool save)
{
    auto& preferences = *_.State->Preferences;
    for (const auto name : {PreviousStartKey, PreviousActiveKey, PreviousEndKey, PreviousSessionIdKey})
        preferences.DeleteKey(KeyOf(name));
    if (save)
        preferences.Save();
}

bool AnalyticsService::OnAppStarted()
{
    if (Refused("OnAppStarted()") || !Holds(!_.State->HasStarted, "OnAppStarted() has been called twice."))
        return false;
    try {
        auto& preferences = *_.State->Preferences;
        Enter(GameState::StartedApp);
        _.State->HasStarted = true;
        const DateTime now = _.State->UtcNow();
        _subSessionStart = now;
        if (preferences.GetLong(KeyOf(InstalledTimestampKey), 0) == 0) {
            preferences.SetLong(KeyOf(InstalledTimestampKey), ToTimestamp(now));
            preferences.Save();
        }

        bool beginNew = true;
        if (const std::int64_t storedEnd = preferences.GetLong(KeyOf(PreviousEndKey), 0); storedEnd != 0) {
            const StoredSession stored{FromTimestamp(preferences.GetLong(KeyOf(PreviousStartKey), 0)),
                                       FromTimestamp(preferences.GetLong(KeyOf(PreviousActiveKey), 0)),
                                       FromTimestamp(storedEnd),
                                       preferences.GetString(KeyOf(PreviousSessionIdKey), "")};
            const std::int64_t storedStart = ToTimestamp(stored.Start);
            if (stored.Id.empty()) {
                // Nothing to close or continue.
            } else if (storedStart == 0 || storedStart >= storedEnd ||
                       stored.End + _.State->Settings->NewSessionAfterInactivityTimeSpan <= now) {
                SendSessionEnded(stored, false);
            } else {
                // The app came back soon enough after it was killed: the session goes on.
                _sessionStart = stored.Start;
                _sessionActive = stored.Active;
                _.State->SessionId = stored.Id;
                beginNew = false;
            }
            RemovePotentialEndOfSession(false);
        }
        if (beginNew) {
            _sessionStart = _.State->UtcNow();
            BeginSession("cold_start");
            if (preferences.GetString(KeyOf(PackageTrackingKey), "") != _.State->Settings->AppVersion()) {
                TrackReleaseAndPackageVersions();
                preferences.SetString(KeyOf(PackageTrackingKey), _.State->Settings->AppVersion());
                preferences.Save();
            }
        }

        RecordPotentialEndOfSession(true);
        _accumulatedLoadSeconds = _.State->Settings->ColdStartLoadTimeSeconds;
        _.Telemetry->BeginProcessing();
        _frames.Start(now);
        _loadStart = now;
        _loadType = LoadType::ColdBoot;
        _autoTrack = true;
        _.Hooks->RaiseAppStarted();
        InitializeAppLoadId("OnAppStarted");
        return true;
    } catch (const std::exception& error) {
        Holds(false, Runtime::Format("OnAppStarted() failed: {0}", error.what()));
        return false;
    }
}

bool AnalyticsService::OnAppPaused()
{
    if (Refused("OnAppPaused()") || !Started())
        return false;
    if (_appPaused)
        return false;
    const DateTime now = _.State->UtcNow();
    if (_accumulatedLoadSeconds >= 0)
        _accumulatedLoadSeconds += (now - _loadStart).TotalSeconds();
    _.Telemetry->OnAppPaused();
    Enter(GameState::PausedApp);
    _appPaused = true;
    RecordPotentialEndOfSession(true);
    _subSessionEnd = now;
    SendSessionCount("backgrounded", "background", (now - _subSessionStart).WholeSeconds());
    RefreshAppLoadId("OnAppPaused");
    _.Hooks->RaiseAppPaused();
    _.State->TrackService->SendImmediately();
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnAppResumed()
{
    if (Refused("OnAppResumed()") || !Started())
        return false;
    if (!_appPaused)
        return false;
    RemovePotentialEndOfSession(false);
    const DateTime now = _.State->UtcNow();
    _subSessionStart = now;
    SendSessionCount("foregrounded", "warm_start", (now - _subSessionEnd).WholeSeconds());
    if (_accumulatedLoadSeconds < 0) {
        _accumulatedLoadSeconds = 0;
        _loadType = LoadType::AfterResume;
    }
    _loadStart = now;
    _.Telemetry->OnAppResumed();
    if (_lastStateTime + _.State->Settings->NewSessionAfterInactivityTimeSpan <= now) {
        SendSessionEnded({_sessionStart, _sessionActive, _lastStateTime, _.State->SessionId.value_or("")}, false);
        _sessionStart = _.State->UtcNow();
        BeginSession("warm_start");
    }
    RecordPotentialEndOfSession(true);
    Enter(GameState::ResumedApp);
    _appPaused = false;
    LogVisit();
    LogPlayerActive();
    _.Hooks->RaiseAppResumed();
    RefreshAppLoadId("OnAppResumed");
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnAppShutdown()
{
    if (Refused("OnAppShutdown()") || !Holds(Started(), "mSharedState.HasStarted"))
        return false;
    InternalHeartBeat(false);
    Enter(GameState::ShutDownApp);
    _potentialEnd = _.State->UtcNow();
    SendSessionEnded({_sessionStart, _sessionActive, _potentialEnd, _.State->SessionId.value_or("")}, true);
    RemovePotentialEndOfSession(true);
    RefreshAppLoadId("OnAppShutdown");
    _.State->SessionId.reset();
    _.State->HasStarted = false;
    _frames.Stop();
    _lastPreferenceRead = ZeroUtc();
    _autoTrack = false;
    _.Hooks->RaiseAppShutdown();
    return true;
}

bool AnalyticsService::OnRenewSession(bool isOffline)
{
    if (Refused("OnRenewSession()") || !Holds(Started(), "mSharedState.HasStarted") ||
        !Holds(_authenticated.has_value(),
               "OnRenewSession() has been called without calling OnUserAuthenticated() first."))
        return false;
    const DateTime now = _.State->UtcNow();
    _potentialEnd = now;
    SendSessionEnded({_sessionStart, _sessionActive, now, _.State->SessionId.value_or("")}, true);
    _sessionStart = now;
    _.State->IsOffline = isOffline;
    BeginSession("warm_start");
    _sessionActive = _sessionStart;
    RecordPotentialEndOfSession(true);
    _.Hooks->RaiseRenewSession(isOffline);
    RefreshAppLoadId("OnRenewSession");
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnHeartBeat()
{
    if (_disposed)
        return Holds(false, "AnalyticsService was already disposed when calling OnHeartBeat()");
    if (!Started())
        return false;
    InternalHeartBeat(true);
    return true;
}

void AnalyticsService::InternalHeartBeat(bool raiseEvent)
{
    if (!Holds(Started(), "mSharedState.HasStarted"))
        return;
    const DateTime now = _.State->UtcNow();
    if (_lastPreferenceRead + _.State->Settings->InternalHeartBeatPreferenceReadPeriod <= now) {
        const std::int64_t storedEnd = _.State->Preferences->GetLong(KeyOf(PreviousEndKey), 0);
        _lastPreferenceRead = now;
        if (storedEnd + _.State->Settings->AutoSaveEndSessionAfterTimeSpan.WholeSeconds() <= ToTimestamp(now))
            RecordPotentialEndOfSession(false);
    }
    _.Telemetry->OnHeartBeat();
    if (raiseEvent)
        _.Hooks->RaiseHeartBeat();
}

bool AnalyticsService::InitializeAppLoadId(std::string action)
{
    if (Refused("InitializeAppLoadId()") || !Holds(Started(), "mSharedState.HasStarted") ||
        !Holds(_.State->TrackService != nullptr, "mSharedState.TrackService"))
        return false;
    return _.State->TrackService->InitializeAppLoadId(std::move(action), true).value_or(1) != 0;
}

bool AnalyticsService::RefreshAppLoadId(std::string action)
{
    if (Refused("RefreshAppLoadId()") || !Holds(Started(), "mSharedState.HasStarted") ||
        !Holds(_.State->TrackService != nullptr, "mSharedState.TrackService"))
        return false;
    return _.State->TrackService->RefreshAppLoadId(std::move(action), true).value_or(1) != 0;
}

// ---- Authentication ----

void AnalyticsService::OnSuccess(const Task<Core::Result<>>& call, std::function<void()> onSuccess)
{
    static_cast<void>(call.Callback(Weak(this, [onSuccess = std::move(onSuccess)](const Task<Core::Result<>>& done) {
        if (done.IsSucceeded() && done.Result().IsSuccessful() && onSuccess)
            onSuccess();
    })));
}

std::string AnalyticsService::ChannelName() const
{
    return _authenticated ? _authenticated->ToString() : std::string();
}

bool AnalyticsService::Due(std::string_view name, TimeSpan interval, std::int64_t now)
{
    return now >= _.State->Preferences->GetLong(KeyOf(name), 0) + interval.WholeSeconds();
}

bool AnalyticsService::OnUserAuthenticated(const Core::Snid& snid)
{
    if (Refused("OnUserAuthenticated()") || !Holds(Started(), "mSharedState.HasStarted") ||
        !Holds(!_authenticated.has_value(), "OnUserAuthenticated() has been called twice."))
        return false;
    _authenticated = snid;
    const std::int64_t now = ToTimestamp(_.State->UtcNow());
    LogInstall();
    LogVisit();
    LogOsLanguage(now);
    LogDemographic(now);
    LogSku();
    LogNotifications(now);
    LogAssociate();
    _.Hooks->RaiseUserAuthenticated(snid);
    InternalHeartBeat(false);
    return true;
}

void AnalyticsService::LogInstall()
{
    auto& preferences = *_.State->Preferences;
    if (_installLogged || preferences.GetInt(KeyOf(InstalledKey), 0) != 0)
        return;
    const std::int64_t installed = preferences.GetLong(KeyOf(InstalledTimestampKey), 0);
    const std::optional<DateTime> installTime = installed != 0 ? std::optional(FromTimestamp(installed)) : std::nullopt;
    OnSuccess(_.State->TrackService->LogInstall(Track::InstallCall{
                  .Channel = ChannelName(), .OverrideFromTime = installTime, .IsAutoCollected = true}),
              [this] {
                  _installLogged = true;
                  _.State->Preferences->SetInt(KeyOf(InstalledKey), 1);
              });
    Track::VTrackPlayerAuth auth;
    if (_.State->CachedClientId)
        auth.ClientId(_.State->CachedClientId->Value());
    auth.Channel(ChannelName());
    auth.ClientDeviceTs(installed != 0 ? std::optional(installed) : std::nullopt);
    auth.SetIsAutoCollected(true);
    static_cast<void>(_.State->TrackService->LogEvent(auth.ToTrackEvent()));
}

void AnalyticsService::LogVisit()
{
    const DateTime now = _.State->UtcNow();
    if (_lastVisit.Ticks() != ZeroUtc().Ticks() && now < _lastVisit + _.State->Settings->BetweenVisitLogTimeSpan)
        return;
    _lastVisit = now;
    static_cast<void>(_.State->TrackService->LogVisit(
        Track::VisitCall{.IsActive = _afterStartInteractive, .Channel = ChannelName(), .IsAutoCollected = true}));
}

void AnalyticsService::LogPlayerActive()
{
    if (!_authenticated)
        return;
    Track::VTrackPlayerActive active;
    active.IsActive(_isAppInteractive);
    active.SNUid(ChannelName());
    active.SetIsAutoCollected(true);
    static_cast<void>(_.State->TrackService->LogEvent(active.ToTrackEvent()));
}

void AnalyticsService::LogOsLanguage(std::int64_t now)
{
    if (!Due(LanguageKey, _.State->Settings->BetweenLanguageLogTimeSpan, now))
        return;
    OnSuccess(_.State->TrackService->LogLanguage(Track::LanguageCall{.Language = _.DeviceInfo->LocaleCode(),
                                                                     .Taxonomy = {.Kingdom = "os_locale"},
                                                                     .IsChanged = false,
                                                                     .IsAutoCollected = true}),
              [this, now] { _.State->Preferences->SetLong(KeyOf(LanguageKey), now); });
}

void AnalyticsService::LogDemographic(std::int64_t now)
{
    const auto demographic = _.State->Settings->Demographic;
    if (!demographic || !Due(DemographicKey, _.State->Settings->BetweenDemographicLogTimeSpan, now))
        return;
    const Demographic& d = *demographic;
    OnSuccess(_.State->TrackService->LogDemographic(
                  Track::DemographicCall{.Age = d.Age,
                                         .FirstName = d.FirstName,
                                         .LastName = d.LastName,
                                         .UserName = d.UserName,
                                         .Gender = Track::TrackEnums::StringToGender(d.Gender),
                                         .Email = d.Email,
                                         .Locale = d.Locale,
                                         .Timezone = d.Timezone,
                                         .AgeMax = d.AgeMax,
                                         .AgeMin = d.AgeMin,
                                         .Birthdate = d.Birthdate,
                                         .City = d.City,
                                         .State = d.State,
                                         .Country = d.Country,
                                         .Zip = d.Zipcode,
                                         .Ip = d.Ip,
                                         .IpCountry = d.IpCountry,
                                         .Phone = d.Phone,
                                         .PictureUrl = d.PictureURL,
                                         .EmailStatus = d.EmailStatus,
                                         .Education = d.Education.empty() ? std::nullopt : std::optional(d.Education),
                                         .IsAutoCollected = true}),
              [this, now] { _.State->Preferences->SetLong(KeyOf(DemographicKey), now); });
}

void AnalyticsService::LogSku()
{
    if (std::exchange(_skuLogged, true))
        return;
    static_cast<void>(
        _.State->TrackService->LogCount(Track::CountCall{.Counter = "sku",
                                                         .Value = 1,
                                                         .Taxonomy = {.Kingdom = _.State->Settings->AppVersion(),
                                                                      .Phylum = _.DeviceInfo->OperatingSystem(),
                                                                      .Class = _.State->CachedDeviceModel,
                                                                      .Family = _.State->CachedCarrierName,
                                                                      .Genus = _.DeviceInfo->ConnectionType()},
                                                         .Attribute = _.State->SessionId.value_or(""),
                                                         .IsAutoCollected = true}));
}

void AnalyticsService::LogNotifications(std::int64_t now)
{
    if (!Due(NotificationKey, _.State->Settings->BetweenNotificationLogTimeSpan, now))
        return;
    OnSuccess(_.State->TrackService->LogCount(Track::CountCall{
                  .Counter = "notification",
                  .Value = 1,
                  .Taxonomy = {.Kingdom = "game",
                               .Phylum = "push_notif",
                               .Class = "all",
                               .Family = std::string(
                                   TriStateText(_.DeviceInfo->AreRemoteNotificationsEnabled(), "disabled", "enabled")),
                               .Genus = std::string(
                                   TriStateText(_.DeviceInfo->AreNotificationsDisplayed(), "hidden", "displayed"))},
                  .Attribute = _.State->SessionId.value_or(""),
                  .IsAutoCollected = true}),
              [this, now] { _.State->Preferences->SetLong(KeyOf(NotificationKey), now); });
}

void AnalyticsService::LogAssociate()
{
    // Limited means that the player turned ad tracking off.
    const std::string limited(TriStateText(_.DeviceInfo->IsAdTrackingEnabled(), "true", "false"));
    const std::array<std::pair<std::string_view, std::string>, 2> identifiers{
        {{"Android_id", _.DeviceInfo->AndroidId()}, {"Google_aid", _.DeviceInfo->GoogleAdvertisingId()}}};
    for (const auto& [category, identifier] : identifiers)
        static_cast<void>(_.State->TrackService->LogAssociate(
            Track::AssociateCall{.Attribute = "unique_device_identifier",
                                 .Value1 = identifier,
                                 .Taxonomy = {.Kingdom = limited,
                                              .Phylum = std::string(PackageVersion),
                                              .Class = std::string(EnvironmentName(_.State->Settings->Environment)),
                                              .Family = std::string(category),
                                              .Genus = "Client"},
                                 .IsAutoCollected = true}));
    const auto size = _.DeviceInfo->MainDisplaySize();
    const auto whole = [](double value) { return std::isfinite(value) ? static_cast<std::int64_t>(value) : 0; };
    static_cast<void>(_.State->TrackService->LogAssociate(
        Track::AssociateCall{.Attribute = "screen_details",
                             .Value1 = "",
                             .Taxonomy = {.Class = Runtime::Format("{0}*{1}", whole(size.Width), whole(size.Height)),
                                          .Family = std::to_string(whole(_.DeviceInfo->MainDisplayDpi()))},
                             .IsAutoCollected = true}));
}

void AnalyticsService::TrackReleaseAndPackageVersions()
{
    auto release = Core::VskReleaseInfo::GetInfo();
    Track::VTrackVskRelease event;
    event.PackageLanguage(Track::VTrackVskRelease::EPackageLanguage::CSharp);
    event.PackageVersion(release.VersionStatString());
    event.IndividualPackageDetails(release.PackageStatString());
    event.SetIsAutoCollected(true);
    static_cast<void>(LogEvent(event.ToTrackEvent()));
    for (const auto& descriptor : PackageVersions::Registered()) {
        if (descriptor.Name.empty() || descriptor.Version.empty())
            continue;
        Track::VTrackPackageVersion package;
        package.PackageName(std::string(descriptor.Name));
        package.PackageVersion(std::string(descriptor.Version));
        const bool makers = descriptor.Namespace.starts_with("Corvane.");
        package.SdkType(makers ? Track::VTrackPackageVersion::ESdkType::Vsk
                               : Track::VTrackPackageVersion::ESdkType::Sdk3p);
        if (makers)
            package.Language(std::string(PackageVersions::LanguageTag));
        package.SetIsAutoCollected(true);
        static_cast<void>(LogEvent(package.ToTrackEvent()));
    }
    Track::VTrackPackageVersion engine;
    engine.PackageName("novum_3d");
    engine.PackageVersion(PackageVersions::EngineVersion());
    engine.SdkType(Track::VTrackPackageVersion::ESdkType::Sdk3p);
    engine.SetIsAutoCollected(true);
    static_cast<void>(LogEvent(engine.ToTrackEvent()));
}

} // namespace Corvane::Metrics::Analytics
