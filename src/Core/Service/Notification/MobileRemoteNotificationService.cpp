/*
 * Connects the push SDK with the game's permission state, user tags and deep links. The
 * constructor subscribes to the app, ban and SDK events, and starts the SDK if there is one.
 * Returning to the app or signing in leads to SendTags, a ban writes the same tag, and a click
 * runs through GiftLinkOf to the deep-link service. SDK clicks and permission answers are passed
 * to the main loop before the game handles them. Without an SDK the service still answers, with
 * empty ids and no tags.
 */
#include "Core/Service/Notification/MobileRemoteNotificationService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/DeepLink/IDeepLinkService.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Sdks/IPushSdk.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

namespace {

constexpr const char* GiftLinkKey = "gift_link";
constexpr const char* GiftLinkFormat = "merrowin-quadrel://gift_by_link?eventId={0}&token={1}";

/// A value placed into the link's query: the four characters that would end it or start another parameter are
/// percent-encoded, the rest stays as it is; the link parser decodes them.
std::string QueryValue(std::string_view value)
{
    // Encoding keeps a value inside its own parameter: "a&b=c" becomes "a%26b%3Dc", where the raw
    // text would have started a second parameter.
    std::string encoded;
    for (const char character : value) {
        switch (character) {
        case '&': encoded += "%26"; break;
        case '=': encoded += "%3D"; break;
        case '?': encoded += "%3F"; break;
        case '#': encoded += "%23"; break;
        default: encoded += character; break;
        }
    }
    return encoded;
}

std::optional<std::string> TextMember(const Platform::JsonValue& object, std::string_view name)
{
    // A missing member and a JSON null both count as absent. Values that are not strings go
    // through ToString, so an id sent as a number is accepted too.
    const Platform::JsonValue* value = object.Find(name);
    if (!value || value->IsNull())
        return std::nullopt;
    return value->IsString() ? value->AsString() : value->ToString();
}

NotificationPermissionStatus StatusOf(Platform::PushPermission permission)
{
    using enum Platform::PushPermission;
    switch (permission) {
    case Denied: return NotificationPermissionStatus::Denied;
    // Provisional and ephemeral grants count as allowed, because the game's own status has no
    // finer steps. Values not listed here become NotDetermined.
    case Authorized:
    case Provisional:
    case Ephemeral: return NotificationPermissionStatus::Authorized;
    default: return NotificationPermissionStatus::NotDetermined;
    }
}

} // namespace

MobileRemoteNotificationService::MobileRemoteNotificationService(
    std::shared_ptr<IDeepLinkService> deepLinks, std::shared_ptr<UserModel> user,
    std::shared_ptr<UserBannedData> bannedData, std::shared_ptr<IApplicationEventHandler> applicationEvents,
    Options options) : _deepLinks(std::move(deepLinks)), _user(std::move(user)), _options(std::move(options))
{
    Logger::Info("[RemoteNotificationService]::Initialize");
    // The app and ban subscriptions are made before the SDK is tested, so they exist without one
    // too; their handlers test for the SDK themselves.
    if (applicationEvents)
        _subscriptions.Add(applicationEvents->ApplicationPause(), this, [this](bool paused) { OnAppPause(paused); });
    if (bannedData) {
        _subscriptions.Add(bannedData->OnBanDataReceived, this,
                           [this](BanType type, const std::string& description) { OnUserBanned(type, description); });
    }
    const auto& sdk = _options.Sdk;
    if (!sdk)
        return;
    sdk->Initialize(_options.AppId);
    sdk->SetShownInForeground(false);
    _subscriptions.Add(sdk->OnClicked, this, [this](const Platform::PushClick& click) {
        // The push service may report on a thread of its own.
        MainLoop::Invoke(Runtime::Weak(this, [this, click] { OnNotificationClicked(click); }));
    });
    _subscriptions.Add(sdk->OnPermissionChanged, this, [](bool permission) {
        Logger::Info("[RemoteNotificationService]::OnPermissionChanged => {0}", permission);
    });
    sdk->ClearAllNotifications();
    // No callback is needed, as nobody waits for the answer. Below level 33 the status is
    // Authorized as well, but PromptForPermission then returns without reaching the SDK; from 33
    // on, the request is made for a permission already granted.
    if (GetPermissionStatus() == NotificationPermissionStatus::Authorized)
        PromptForPermission({});
}

NotificationPermissionStatus MobileRemoteNotificationService::GetPermissionStatus() const
{
    // The level decides before the SDK does: level 32 gives Authorized even without an SDK, while
    // level 33 without one gives NotDetermined.
    if (!IsAndroid13AndAbove())
        return NotificationPermissionStatus::Authorized;
    const auto& sdk = _options.Sdk;
    if (!sdk)
        return NotificationPermissionStatus::NotDetermined;
    const NotificationPermissionStatus status = StatusOf(sdk->NativePermission());
    Logger::Info("[RemoteNotificationService]::GetPermissionStatus: Results; NotificationPermission: {0}, "
                 "PushSubscriptionState: {1}\nRaws; Permission: {2}, NotificationPermission: {3},"
                 "PushSubscriptionState: OptedIn: {4}, CanRequest: {5}",
                 EnumName(status), sdk->IsOptedIn(), sdk->HasPermission(), static_cast<int>(sdk->NativePermission()),
                 sdk->IsOptedIn(), sdk->CanRequestPermission());
    return status;
}

void MobileRemoteNotificationService::PromptForPermission(std::function<void(bool)> onUserResponse)
{
    const auto& sdk = _options.Sdk;
    // Where there is nothing to ask, the callback gets the known status before this call returns:
    // true at level 32, false at level 33 without an SDK. On the other path the answer comes
    // later, through the main loop.
    if (!IsAndroid13AndAbove() || !sdk) {
        const bool allowed = GetPermissionStatus() == NotificationPermissionStatus::Authorized;
        if (onUserResponse)
            onUserResponse(allowed);
        return;
    }
    const bool isDenied = GetPermissionStatus() == NotificationPermissionStatus::Denied;
    const bool canRequest = sdk->CanRequestPermission();
    Logger::Info("[RemoteNotificationService]::PromptForPermission, isDenied: {0}, canRequest: {1}", isDenied,
                 canRequest);
    // The first argument is true exactly when the SDK reports that it cannot request the
    // permission. The lambdas hold the callback and not this service, so the answer does not
    // depend on the service still existing.
    sdk->RequestPermission(!canRequest, [onUserResponse = std::move(onUserResponse)](bool result) {
        MainLoop::Invoke([onUserResponse, result] {
            Logger::Info("[RemoteNotificationService]::PromptForPermission => {0}", result);
            if (onUserResponse)
                onUserResponse(result);
        });
    });
}

std::string MobileRemoteNotificationService::GetUserId() const
{
    return _options.Sdk ? _options.Sdk->SubscriptionId() : std::string();
}

std::string MobileRemoteNotificationService::GetDeviceToken() const
{
    return _options.Sdk ? _options.Sdk->SubscriptionToken() : std::string();
}

void MobileRemoteNotificationService::OnAppPause(bool paused)
{
    // Tags are refreshed on the way back into the app, not on leaving it.
    if (!paused)
        SendTags();
}

void MobileRemoteNotificationService::SendTags()
{
    // The order matters: the id is tested for presence before it is read. Until a user with an id
    // and at least level 1 is known, no tag is sent.
    if (!_options.Sdk || !_user || !_user->UserId || _user->UserId->empty() || _user->Level < 1)
        return;
    _options.Sdk->RemoveTags({StatusTagKey});
    // OnUserBanned writes the ban type's name under this same key, so the later of the two calls
    // decides the value.
    _options.Sdk->AddTags({{StatusTagKey, "0"}});
}

void MobileRemoteNotificationService::OnUserBanned(BanType banType, const std::string& /*description*/)
{
    if (_options.Sdk)
        _options.Sdk->AddTag(StatusTagKey, std::string(EnumName(banType)));
}

std::optional<std::string> MobileRemoteNotificationService::GiftLinkOf(const Platform::PushClick& click)
{
    if (!click.AdditionalData) {
        Logger::Error("[RemoteNotificationService]::OnNotificationClicked notification is null or empty and no args "
                      "payload additional data.");
        return std::nullopt;
    }
    const auto giftLink = click.AdditionalData->find(GiftLinkKey);
    if (giftLink == click.AdditionalData->end()) {
        Logger::Error("[RemoteNotificationService]::OnNotificationClicked gift_link does not exist.");
        return std::nullopt;
    }
    // Declared outside the try block so that a parse error leaves both empty and ends in the same
    // check as a gift lacking a value.
    std::optional<std::string> eventId, token;
    try {
        // Empty text is read as an empty object, so it fails for its missing values and not as a
        // parse error. Valid JSON of another kind, such as an array, is passed over by the next
        // test.
        const auto gift = Platform::JsonValue::Parse(giftLink->second.empty() ? "{}" : giftLink->second);
        if (gift.IsObject()) {
            eventId = TextMember(gift, "event_id");
            token = TextMember(gift, "token");
        }
    } catch (const Platform::JsonException&) {
        // Reported below, like a gift without its two values.
    }
    if (!eventId || !token) {
        Logger::Error("[RemoteNotificationService]::OnNotificationClicked gift_link is null or empty and no args "
                      "payload additional data.");
        return std::nullopt;
    }
    // An event_id of 7 and a token of "a&b" give a query of eventId=7&token=a%26b.
    return Format(GiftLinkFormat, QueryValue(*eventId), QueryValue(*token));
}

void MobileRemoteNotificationService::OnNotificationClicked(const Platform::PushClick& click)
{
    Logger::Info("[RemoteNotificationService]::OnNotificationClicked: {0}, {1}", click.ActionId, click.LaunchUrl);
    // GiftLinkOf runs first, so an unusable payload is logged even when there is no deep-link
    // service.
    if (const auto link = GiftLinkOf(click); link && _deepLinks)
        _deepLinks->SetDeepLink(*link);
}

} // namespace Quadrel::Core
