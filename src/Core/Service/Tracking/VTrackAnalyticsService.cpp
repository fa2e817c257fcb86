/*
 * Passes game events on as batched counter calls and follows the app's state, the connection and
 * the sign-in. A connection gives the user a new session id, unless the same user's recent drop
 * left one to resume; a disconnection stores that id and the time in the preferences for the next
 * connection to read. Sign-in refreshes the demographic record and sends the device association
 * until a preference flag marks it as done. The connection handlers use User and Prefs without a
 * check, so both have to be supplied along with a remote layer.
 */
#include "Core/Service/Tracking/VTrackAnalyticsService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Corvane/ICorvanePackageProvider.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Packages/CorvaneAnalytics/AnalyticsServiceBase.h"
#include "Packages/CorvaneAnalytics/AnalyticsSettings.h"
#include "Packages/CorvaneTrack/TrackCalls.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Json/Json.h"
#include "Runtime/Strings.h"

#include <cctype>
#include <utility>

namespace Quadrel::Core {
namespace {

namespace Track = Corvane::Services::Track;

/// What is kept of the session at a connection drop, so that a quick reconnection can continue it.
struct SessionData
{
    std::string SessionId;
    std::string UserId;
    /// 100-nanosecond ticks since 0001-01-01, UTC.
    std::int64_t DisconnectTime = 0;

    // These keys are the format left in the preferences, so renaming one cuts off sessions stored
    // under the old name.
    void MapJson(Platform::JsonFields& json)
    {
        json("SessionId", SessionId);
        json("UserId", UserId);
        json("DisconnectTime", DisconnectTime);
    }
};

// A GUID's third field is little-endian in this layout, so the version sits in byte 7 and not in
// byte 6. For example, 0xAB in byte 7 becomes 0x4B, and 0xFF in byte 8 becomes 0xBF.
std::string NewGuidBytes()
{
    std::string bytes = Platform::RandomBytes(16);
    // The version-4 and variant bits, as a GUID has them in its byte layout.
    bytes[7] = static_cast<char>((bytes[7] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return bytes;
}

} // namespace

VTrackAnalyticsService::VTrackAnalyticsService(VTrackAnalyticsServices services) : _services(std::move(services))
{
    // A generator given by the caller is kept. The default fills the gap, so that OnConnected can
    // call it without a check.
    if (!_services.NewGuidBytes)
        _services.NewGuidBytes = &NewGuidBytes;
    _deviceMappingDone = _services.Prefs && _services.Prefs->GetBool(DeviceMappingKey, false);

    if (_services.Corvane)
        _listeners.Add(_services.Corvane->CorvaneAuthenticated(), this, [this] { OnCorvaneAuthenticated(); });
    if (const auto analytics = Analytics())
        analytics->OnAppStarted();
    if (_services.AppEvents) {
        _listeners.Add(_services.AppEvents->ApplicationPause(), this,
                       [this](bool paused) { OnApplicationPause(paused); });
        _listeners.Add(_services.AppEvents->ApplicationQuit(), this, [this] {
            if (const auto analytics = Analytics())
                analytics->OnAppShutdown();
        });
    }
    if (_services.RemoteLayer) {
        _connection.Add(_services.RemoteLayer->OnConnected(), this, [this] { OnConnected(); });
        _connection.Add(_services.RemoteLayer->OnDisconnected(), this, [this] { OnDisconnected(); });
    }
}

VTrackAnalyticsService::~VTrackAnalyticsService() = default;

void VTrackAnalyticsService::Dispose()
{
    // Ends the sign-in, pause and quit listeners only; the connection listeners are held in
    // _connection and are not touched here.
    _listeners.Clear();
}

// Sixteen bytes give 24 base64 characters, two of them padding. Dropping the padding, "+" and "/"
// leaves at most 22, so the length varies: "ab+/cd==" would become "abcd". The lambda takes an
// unsigned char because isalnum is undefined for negative values.
std::string VTrackAnalyticsService::SessionIdOf(std::string_view guidBytes)
{
    std::string id = Platform::ToBase64(guidBytes);
    std::erase_if(id, [](unsigned char c) { return !std::isalnum(c); });
    return id;
}

void VTrackAnalyticsService::Track(AnalyticsEvent event)
{
    // The counter is the one required field; an event without it is dropped before it is even
    // logged.
    if (event.Counter.empty())
        return;
    // Logged before the texts are moved out below, and also when there is no batched service to
    // take the event.
    Logger::Debug("VTRACK EVENT: {0}", event.ToString());
    const auto batched = _services.Corvane ? _services.Corvane->BatchedTrackService() : nullptr;
    if (!batched)
        return;
    // The outcome is the batched service's to report; nothing here waits for it.
    static_cast<void>(batched->LogCount(Track::CountCall{.Counter = std::move(event.Counter),
                                                         .Value = event.Value,
                                                         .Taxonomy = {.Kingdom = std::move(event.Kingdom),
                                                                      .Phylum = std::move(event.Phylum),
                                                                      .Class = std::move(event.Class),
                                                                      .Family = std::move(event.Family),
                                                                      .Genus = std::move(event.Genus)},
                                                         .Attribute = std::move(event.Attribute)}));
}

void VTrackAnalyticsService::OnConnected()
{
    _connected = true;
    auto& user = *_services.User;
    // The new id is set first, so each early return below leaves the user with a fresh session.
    user.SessionId = SessionIdOf(_services.NewGuidBytes());

    const std::string stored = _services.Prefs->GetString(SessionDataKey, std::string()).value_or("");
    if (stored.empty())
        return;
    SessionData dropped;
    try {
        dropped = Platform::FromJson<SessionData>(stored);
    } catch (const Platform::JsonException& error) {
        Logger::Warn("The stored analytics session cannot be read; a new one goes on: {0}", error.what());
        return;
    }
    // An absent user id reads as empty here and when stored, so two connections without a user id
    // still match.
    if (dropped.SessionId.empty() || dropped.UserId != user.UserId.value_or(""))
        return;
    const TimeSpan sinceDrop = DateTime::UtcNow() - DateTime::FromTicks(dropped.DisconnectTime, DateTimeKind::Utc);
    // A drop exactly as old as the window no longer resumes.
    if (sinceDrop >= SessionResumeWindow)
        return;
    user.SessionId = dropped.SessionId;
    // Comes after the old id is restored, because TrackConnection reads the session id from the
    // user.
    TrackConnection("reconnect", "", "foreground");
}

void VTrackAnalyticsService::OnDisconnected()
{
    // The message layer also reports a reset when nothing was connected, at start and again after a drop.
    if (!std::exchange(_connected, false))
        return;
    const auto& user = *_services.User;
    // Depth 1 gives the top page's name alone, so a table covered by another tracked page counts
    // as "nogame", as does having no page tracking.
    const bool inGame = _services.LocalTracking && _services.LocalTracking->GetActivePath(1).ends_with("table");
    _services.Prefs->SetString(SessionDataKey,
                               Platform::ToJson(SessionData{.SessionId = user.SessionId.value_or(""),
                                                            .UserId = user.UserId.value_or(""),
                                                            .DisconnectTime = DateTime::UtcNow().Ticks()}));
    TrackConnection("disconnect", inGame ? "game" : "nogame", _inBackground ? "background" : "foreground");
}

// The session id goes out as the family and the build number as the attribute; both are read at
// the time of the call.
void VTrackAnalyticsService::TrackConnection(std::string kingdom, std::string phylum, std::string className)
{
    const auto& user = *_services.User;
    Track(AnalyticsEvent{.Counter = "connection",
                         .Kingdom = std::move(kingdom),
                         .Phylum = std::move(phylum),
                         .Class = std::move(className),
                         .Family = user.SessionId.value_or(""),
                         .Genus = user.Genus(),
                         .Value = 0,
                         .Attribute = std::to_string(_services.BuildNumber)});
}

std::shared_ptr<Corvane::Metrics::Analytics::AnalyticsServiceBase> VTrackAnalyticsService::Analytics() const
{
    return _services.Corvane ? _services.Corvane->AnalyticsService() : nullptr;
}

void VTrackAnalyticsService::OnApplicationPause(bool paused)
{
    // Kept even without an analytics service, since OnDisconnected reports it as the connection
    // event's class.
    _inBackground = paused;
    if (const auto analytics = Analytics())
        paused ? analytics->OnAppPaused() : analytics->OnAppResumed();
}

void VTrackAnalyticsService::FillDemographic()
{
    const auto settings = _services.Corvane ? _services.Corvane->AnalyticsSettings() : nullptr;
    if (!settings || !settings->Demographic)
        return;
    // The analytics service sends the record on its own schedule; its locale is the device's from the start.
    auto& demographic = *settings->Demographic;
    const auto& user = *_services.User;
    const std::string userName = user.Username.value_or("");
    demographic.Email = user.Email.value_or("");
    // With no first name and the user name "ada7", the first name becomes "ada7". An absent name
    // takes that branch too, so the dereference is reached only when a value exists.
    demographic.FirstName = user.FirstName.value_or("").empty() ? userName : *user.FirstName;
    demographic.LastName = user.LastName.value_or("");
    demographic.UserName = userName;
}

// Runs at each sign-in: the demographic record is filled again every time, while the association
// is tried only until it has been handed over.
void VTrackAnalyticsService::OnCorvaneAuthenticated()
{
    FillDemographic();
    if (!_deviceMappingDone)
        SendDeviceMapping();
}

void VTrackAnalyticsService::SendDeviceMapping()
{
    // Corvane needs no check here, because the only caller is the listener that was added when it
    // was present.
    const auto batched = _services.Corvane->BatchedTrackService();
    const auto userId = Runtime::ParseInt64(_services.User->UserId.value_or(""));
    // Returning without setting the flag lets the next sign-in try again.
    if (!batched || !userId) {
        Logger::Warn("The device association waits for a numeric user id and the track service.");
        return;
    }
    const std::string deviceId =
        _services.DeviceIds ? _services.DeviceIds->DeviceId().value_or(std::string()) : std::string();
    static_cast<void>(batched->LogAssociate(Track::AssociateCall{.Attribute = "snuid_device_mapping",
                                                                 .Value1 = deviceId,
                                                                 .Value2 = StudioNetworkId,
                                                                 .Value3 = *userId,
                                                                 .Value4 = deviceId,
                                                                 .Vyid = _services.Corvane->Vyid()}));
    // Marked once the call is handed over, without waiting for its outcome. The preference
    // prevents a repeat after a restart, the member within this run.
    _services.Prefs->SetBool(DeviceMappingKey, true);
    _deviceMappingDone = true;
}

} // namespace Quadrel::Core
