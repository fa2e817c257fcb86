/*
 * Forwards game events to the attribution SDK through a wrapper and holds them in a queue until
 * that SDK is running. `StartTrackingSession` begins an initialization whose callback,
 * `OnInitialized`, sets the user id and custom data, starts the SDK, marks the session as started,
 * empties the queue through `TrackEvent` and then sends the device records. `TrackEvent` therefore
 * has two paths, chosen by `TrackingSessionStarted`: queue the event, or translate its names and
 * send it. `Enabled` and `_disposed` gate both paths as well as the user id lookup.
 */
#include "Packages/CorvaneUserAcquisition/AppsFlyerTrackerStrategy.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"
#include "Packages/CorvaneTrack/PlayerEvents.h"
#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Packages/CorvaneUserAcquisition/UATrackerSettings.h"
#include "Platform/Crypto/Crypto.h"
#include "Runtime/Strings.h"

#include <array>
#include <limits>

namespace Corvane::Metrics::UserAcquisition {

namespace {

constexpr std::string_view Type = "Corvane.Metrics.UserAcquisition.AppsFlyerTrackerStrategy";
// Device ids with this text count as missing when `SendDeviceTracking` chooses one.
constexpr std::string_view UnknownDeviceValue = "Unknown";

// No name on the right also occurs on the left, so mapping a name twice gives the same result as
// mapping it once. The queue depends on this: it stores mapped names, and `TrackEvent` maps them
// again when they are replayed.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> EventNames{{
    {"AppOpen", "af_app_open"},
    {"Registration", "af_complete_registration"},
    {"FTUEComplete", "af_ftue_complete"},
    {"GameUpdated", "af_update"},
    {"Purchase", "af_purchase"},
    {"PurchaseFailed", "af_purchase_failed"},
    {"PurchaseUnknown", "af_purchase_unknown"},
    {"PurchaseNotVerified", "af_purchase_not_verified"},
    {"Login", "af_login"},
    {"DAU", "af_dau"},
    {"TutorialComplete", "af_tutorial_completion"},
    {"LeveledUp", "af_level_achieved"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> ParameterNames{{
    {"registrar", "af_registration_method"},
    {"newLevel", "af_level"},
    {"tutorialIdentifier", "af_tutorial_id"},
}};

// The match is exact and case-sensitive: "LeveledUp" becomes "af_level_achieved", while
// "leveledUp" is returned unchanged.
template <std::size_t N>
std::string Lookup(const std::array<std::pair<std::string_view, std::string_view>, N>& table, const std::string& name)
{
    for (const auto& [from, to] : table)
        if (from == name)
            return std::string(to);
    return name;
}

/// Two hex digits as a byte.
std::uint8_t ByteAt(std::string_view hex, std::size_t at)
{
    const auto digit = [](char c) -> std::uint8_t {
        if (c >= '0' && c <= '9')
            return static_cast<std::uint8_t>(c - '0');
        if (c >= 'a' && c <= 'f')
            return static_cast<std::uint8_t>(c - 'a' + 10);
        // Whatever the two tests above did not take is treated as an uppercase digit, so callers
        // must pass hex text only.
        return static_cast<std::uint8_t>(c - 'A' + 10);
    };
    // The first digit is the high half: "a7" gives 10 * 16 + 7 = 167.
    return static_cast<std::uint8_t>((digit(hex[at]) << 4) | digit(hex[at + 1]));
}

} // namespace

// Null settings are replaced by default ones, so `_settings` can be used without a check
// everywhere else. Those defaults have no developer key, so a session will not start with them.
AppsFlyerTrackerStrategy::AppsFlyerTrackerStrategy(std::shared_ptr<ExternalFacades::TrackServiceBase> trackService,
                                                   std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
                                                   std::shared_ptr<AppsFlyerSettings> settings,
                                                   std::shared_ptr<AppsFlyerWrapperBase> wrapper) :
    _trackService(std::move(trackService)), _deviceInfo(std::move(deviceInfo)),
    _settings(settings ? std::move(settings) : std::make_shared<AppsFlyerSettings>()), _wrapper(std::move(wrapper))
{
    DisableAppsFlyerSkAdNetwork = _settings->DisableAppsFlyerSkAdNetwork;
    Enabled = true;
}

std::string AppsFlyerTrackerStrategy::MapEventName(const std::string& eventName)
{
    return Lookup(EventNames, eventName);
}

std::string AppsFlyerTrackerStrategy::MapParameterName(const std::string& parameterName)
{
    return Lookup(ParameterNames, parameterName);
}

bool AppsFlyerTrackerStrategy::StartTrackingSession(const std::shared_ptr<SessionStartSettings>& settings)
{
    UALogger::Trace(Type, "StartTrackingSession",
                    "AppsFlyerTrackerStrategy.StartTrackingSession(SessionStartSettings) is called.");
    if (!settings) {
        UALogger::Trace(Type, "StartTrackingSession", "AppsFlyer SDK is not initialized due to null settings");
        return false;
    }
    // Written into the shared settings object before the start is attempted, so the wrapper and
    // the custom data see the session's values. They stay in place even when the start below is
    // refused.
    _settings->GameId = settings->GameID;
    _settings->GameVersion = settings->GameBundleVersion;
    _settings->Environment = settings->Environment;
    return StartTrackingSession();
}

// Returns true when a session is running on return. False covers a refused start as well as an
// initialization that is still pending, in which case `OnInitialized` completes the start later.
bool AppsFlyerTrackerStrategy::StartTrackingSession()
{
    UALogger::Trace(Type, "StartTrackingSession", "AppsFlyerTrackerStrategy.StartTrackingSession is called.");
    if (!Enabled || _disposed) {
        UALogger::Trace(Type, "StartTrackingSession",
                        "AppsFlyer SDK is not initialized due to not being enabled or being disposed");
        return false;
    }
    UALogger::Trace(Type, "StartTrackingSession", "Attempting to initialize AppsFlyer.");
    if (TrackingSessionStarted) {
        UALogger::Info(Type, "StartTrackingSession", "AppsFlyer is already started.");
        return true;
    }
    if (!_settings->DevKey || _settings->DevKey->empty()) {
        UALogger::Error(Type, "StartTrackingSession", "DevKey is null");
        return false;
    }
    if (!_wrapper)
        return false;
    _appsFlyerObject = _wrapper->CreateAppsFlyerSceneObject();
    Task<> initialization;
    try {
        initialization = _wrapper->Initialize(_settings);
    } catch (...) {
        // An exception thrown by the call itself becomes a faulted task, so it is logged in
        // `OnInitialized` like a failure that arrives later.
        initialization = Task<>::FromException(std::current_exception());
    }
    // The weak pointer keeps a pending initialization from extending the strategy's life; if the
    // strategy is gone by then, the callback does nothing.
    initialization.Callback([weak = std::weak_ptr(Self(this))](const Task<>& done) {
        if (const auto self = weak.lock())
            self->OnInitialized(done);
    });
    // True at this point only if the callback has already run and succeeded.
    return TrackingSessionStarted;
}

void AppsFlyerTrackerStrategy::OnInitialized(const Task<>& initialization)
{
    if (initialization.IsCanceled()) {
        UALogger::Error(Type, "StartTrackingSession",
                        "$appsFlyerWrapper.Initialize task is failed with exception : TaskCanceledException - "
                        "The initialisation was cancelled.");
        return;
    }
    if (initialization.IsFaulted()) {
        // A task can carry several errors, and each gets its own log entry. The session stays
        // unstarted and the queued events stay where they are.
        for (const std::exception_ptr& error : initialization.Errors()) {
            const ExceptionFacts facts = Inspect(error);
            UALogger::Error(Type, "StartTrackingSession",
                            "$appsFlyerWrapper.Initialize task is failed with exception : " + facts.TypeName + " - " +
                                facts.Message);
        }
        return;
    }
    // `Dispose` may have run while the initialization was pending; the SDK must not be started
    // after that.
    if (_disposed)
        return;
    // The user id and custom data are set before the start so that the SDK already has them when
    // it begins.
    _wrapper->SetCustomerUserId(GetCurrentVYID());
    _wrapper->SetAdditionalCustomData(BuildCustomData(std::nullopt));
    _wrapper->StartAppsFlyerSDK();
    // Must precede the loop: with the flag still false, `TrackEvent` would put each event back
    // into the queue and the loop would not end.
    TrackingSessionStarted = true;
    while (!_untrackedEventQueue.empty()) {
        // The event is taken out before it is sent, so the queue no longer holds it while
        // listeners and the wrapper run.
        UAEventParams queued = std::move(_untrackedEventQueue.front());
        _untrackedEventQueue.pop_front();
        TrackEvent(queued.EventName, queued.CurrencyCode, queued.Revenue, queued.TransactionInfo, queued.Parameters);
    }
    SendDeviceTracking();
}

// Runs after the queue is emptied, so earlier events go out ahead of these records. The SDK gets
// two events by way of `TrackEvent`; the fuller device record goes to the track service.
void AppsFlyerTrackerStrategy::SendDeviceTracking()
{
    using Tracking = Services::Track::VTrackAppsflyerDeviceTracking;
    std::string deviceId;
    Tracking::EDeviceIdType idType = Tracking::EDeviceIdType::Duid;
    if (_deviceInfo) {
        const std::string advertisingId = _deviceInfo->GoogleAdvertisingId();
        const std::string androidId = _deviceInfo->AndroidId();
        // The advertising id wins, then the Android id, then the device's unique identifier, and
        // `idType` has to match the choice. With an advertising id of "Unknown" and an Android id
        // of "abc", the record carries "abc" and `Aid`. Without device info the id is empty and
        // the type stays `Duid`.
        if (!advertisingId.empty() && advertisingId != UnknownDeviceValue) {
            deviceId = advertisingId;
            idType = Tracking::EDeviceIdType::Gpsadid;
        } else if (!androidId.empty() && androidId != UnknownDeviceValue) {
            deviceId = androidId;
            idType = Tracking::EDeviceIdType::Aid;
        } else {
            deviceId = _deviceInfo->DeviceUniqueIdentifier();
        }
    }
    TrackEvent(EventName(UATrackerEvent::DAU), std::nullopt, 0, std::nullopt,
               {{"client_device_ts", std::to_string(Core::TimeUtil::CurrentTimestamp())}});
    TrackEvent(std::string(DeviceTrackingEvent), std::nullopt, 0, std::nullopt, {});
    // The track service is optional; without it only the two SDK events above are sent.
    if (!_trackService)
        return;
    Tracking record;
    record.DeviceId(deviceId);
    record.OsVersion(_deviceInfo ? _deviceInfo->OperatingSystem() : std::string());
    record.Platform(_deviceInfo ? EnumName(_deviceInfo->Platform()) : std::string());
    record.DeviceModel(_deviceInfo ? _deviceInfo->DeviceModel() : std::string());
    record.DeviceIdType(idType);
    record.AppVersion(_settings->GameVersion.value_or(std::string()));
    record.Afid(_wrapper->getAppsFlyerId());
    record.SetIsAutoCollected(true);
    _trackService->LogTrackEvent(record.ToTrackEvent()).Callback([](const auto&) {});
}

// True means the event was queued or handed to the wrapper, not that it was delivered. It is
// refused when the strategy is disabled or disposed, the name is empty, the queue is full, or a
// purchase has no transaction.
bool AppsFlyerTrackerStrategy::TrackEvent(const std::string& eventName, const std::optional<std::string>& currencyCode,
                                          double revenue, const std::optional<TransactionInfo>& transactionInfo,
                                          const EventParameters& parameters)
{
    Core::MultiPreconditions checks;
    checks.False(_disposed, "disposed");
    checks.NotNullOrEmpty(eventName, "eventName");
    if (!Enabled || !checks.IsSuccessful())
        return false;
    const std::string name = MapEventName(eventName);
    if (!TrackingSessionStarted) {
        // The limit is raised to zero before the cast; a negative value turned into `size_t` would
        // become huge and leave the queue practically unbounded.
        if (_untrackedEventQueue.size() > static_cast<std::size_t>(std::max(0, _settings->MaxEventQueueSize))) {
            UALogger::Error(Type, "TrackEvent",
                            "Failed to queue up event " + name +
                                " because we hit the max number of events to keep in memory. Please change your "
                                "AppsFlyerSettings to store more.");
            return false;
        }
        // The name is stored mapped, but the parameters keep their original names and are
        // translated when the event is replayed.
        _untrackedEventQueue.push_back({name, currencyCode, revenue, transactionInfo, parameters});
        return true;
    }
    // A purchase names its transaction; without one there is nothing a partner could verify.
    if (name == PurchaseEvent && !transactionInfo)
        return false;
    StringMap values;
    for (const auto& [key, value] : parameters)
        values.Set(MapParameterName(key), value);
    const std::optional<std::string> vyid = GetCurrentVYID();
    // Listeners are told just before sending, so they hear nothing of events that are refused and
    // hear of a queued one only when it is replayed.
    OnTrackEventStarted.RaiseGuarded(UATrackEventInfo(false, name, vyid));
    std::optional<std::string> transactionId;
    if (name == PurchaseEvent) {
        transactionId = transactionInfo->TransactionId;
        // A missing currency or transaction id is sent as empty text, so a purchase always carries
        // these three values.
        values.Set("af_currency", currencyCode.value_or(std::string()));
        values.Set("af_revenue", ToText(revenue));
        values.Set("af_receipt_id", transactionId.value_or(std::string()));
    }
    // Both are refreshed for every event, since the user or player may have changed since the last
    // one. The transaction id is passed for purchases only; one that is absent becomes empty text,
    // so the `transaction_id` entry is still written.
    _wrapper->SetCustomerUserId(vyid);
    _wrapper->SetAdditionalCustomData(
        BuildCustomData(name == PurchaseEvent ? std::optional(transactionId.value_or("")) : std::nullopt));
    _wrapper->TrackEvent(name, values);
    return true;
}

OptionalStringMap AppsFlyerTrackerStrategy::BuildCustomData(const std::optional<std::string>& transactionId)
{
    OptionalStringMap data;
    data.Set("vyid", GetCurrentVYID());
    // The smallest 64-bit value stands for "no track service", which keeps that case apart from an
    // app-load id of zero.
    const std::int64_t appLoadId =
        _trackService ? _trackService->CurrentAppLoadId() : std::numeric_limits<std::int64_t>::min();
    data.Set("app_load_id", std::to_string(appLoadId));
    data.Set("game_id", _settings->GameId);
    data.Set("ua_sdk", std::string(PackageVersion));
    data.Set("client_id", _deviceInfo ? std::to_string(_deviceInfo->ClientId().Value()) : std::string("0"));
    data.Set("dedup_id", DedupId());
    data.Set("environment", EnumName(_settings->Environment));
    if (Enabled && !_disposed && _trackService)
        if (auto playerId = _trackService->CurrentPlayerId())
            data.Set("player_id", std::move(playerId));
    if (transactionId)
        data.Set("transaction_id", *transactionId);
    return data;
}

// Makes a new random number for each custom data map by reading half of a GUID as a signed 64-bit
// integer, lowest byte first.
std::string AppsFlyerTrackerStrategy::DedupId()
{
    // Bytes 8 to 15 of a GUID in its standard byte order are the last sixteen digits of its text, in order.
    const std::string hex = Replace(Platform::NewGuid(), "-", "");
    std::uint64_t bits = 0;
    // Without hyphens the text has 32 digits, and the loop reads positions 16 to 31 in pairs. The
    // first pair is the lowest byte: a tail of "8000000000000000" gives 128, not the top bit.
    for (std::size_t byte = 0; byte < 8; ++byte)
        bits |= static_cast<std::uint64_t>(ByteAt(hex, 16 + 2 * byte)) << (8 * byte);
    auto value = static_cast<std::int64_t>(bits);
    // The smallest value is never returned; it is moved up to -9223372036854775806.
    if (value == std::numeric_limits<std::int64_t>::min())
        value += 2;
    return std::to_string(value);
}

// No table is consulted, because `MapEventName` lets unlisted names through unchanged.
bool AppsFlyerTrackerStrategy::HasCustomEventDefinition(const std::optional<std::string>& eventName)
{
    return Enabled && !_disposed && eventName.has_value();
}

// Absent while disabled or disposed, without a track service, or when the id fails `IsValidVyid`;
// callers pass that absence on to the wrapper and the custom data.
std::optional<std::string> AppsFlyerTrackerStrategy::GetCurrentVYID()
{
    if (!Enabled || _disposed || !_trackService)
        return std::nullopt;
    std::optional<std::string> vyid = _trackService->CurrentVyid();
    if (!IsValidVyid(vyid, VyidLogLevel::Info, Type, "GetCurrentVYID"))
        return std::nullopt;
    return vyid;
}

// On unless switched off: a missing toggle counts as enabled, and only "false", in any letter
// case, disables. A value such as "0" leaves the strategy on.
bool AppsFlyerTrackerStrategy::IsEnabled(const ToggleConfig& toggle)
{
    const std::string* value = toggle.Find(std::string(ToggleKey));
    return !(value && EqualsIgnoreCase(*value, "False"));
}

void AppsFlyerTrackerStrategy::Enable()
{
    UALogger::Trace(Type, "Enable", "AppsFlyerTrackerStrategy.Enable is called.");
    if (Enabled) {
        UALogger::Trace(Type, "Enable", "AppsFlyerTrackerStrategy is already enabled.");
        return;
    }
    // Set before the lookup below, since `GetCurrentVYID` returns nothing while the strategy is
    // disabled.
    Enabled = true;
    const auto vyid = GetCurrentVYID();
    if (vyid && !IsBlank(*vyid)) {
        UALogger::Trace(Type, "Enable",
                        "AppsFlyerTrackerStrategy was started before. Starting it again as it's back in enabled "
                        "state now.");
        // Harmless if the session survived the disabled period, because a started session returns
        // at once. Without a usable id no start is attempted here.
        StartTrackingSession();
    }
}

// Waiting events are dropped, not kept for a later `Enable`, and `TrackEvent` accepts no new ones
// meanwhile. `TrackingSessionStarted` is left alone, so a running session can resume sending once
// enabled again.
void AppsFlyerTrackerStrategy::Disable()
{
    UALogger::Trace(Type, "Disable", "AppsFlyerTrackerStrategy.Disable is called.");
    Enabled = false;
    _untrackedEventQueue.clear();
}

void AppsFlyerTrackerStrategy::Dispose(bool disposing)
{
    if (_disposed)
        return;
    // Set first, so a repeated call, including one made from within `Destroy`, returns at once.
    _disposed = true;
    // The scene object is destroyed only on an explicit dispose, and its `Destroy` callback may be
    // empty.
    if (disposing && _appsFlyerObject) {
        if (_appsFlyerObject->Destroy)
            _appsFlyerObject->Destroy();
        _appsFlyerObject.reset();
        TrackingSessionStarted = false;
    }
}

} // namespace Corvane::Metrics::UserAcquisition
