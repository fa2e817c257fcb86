/*
 * Wraps the social network SDK and hands the results of login, profile, friend and app-request
 * calls to success and failure callbacks, either of which may be empty. The friend list is shared
 * state: `FetchUserFriends` fills it from the SDK profile, the authentication token or a Graph
 * query, and `GetRoster` reads the ids back. `Init` comes first, since the token getters and
 * `HasPermission` find nothing until the SDK is initialized. The flags set by
 * `SetFacebookReachable` decide whether a stored user id may stand in when there is no access
 * token.
 */
#include "Core/Service/Facebook/FacebookService.h"

#include "Core/Logging/Logger.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Utils/Constants.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Json/Json.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

namespace {

// Both queries are taken from `ScriptedSocialNetworkSdk`, so the text sent here and the text that
// class declares cannot drift apart.
constexpr std::string_view ProfileQuery = ScriptedSocialNetworkSdk::ProfileQuery;
constexpr std::string_view FriendsQuery = ScriptedSocialNetworkSdk::FriendsQuery;

struct FacebookFriend
{
    std::int64_t UserId = 0;
    std::string Name;
    void MapJson(Platform::JsonFields& json)
    {
        json("id", UserId);
        json("name", Name);
    }
};

// The friends reply keeps its entries under "data"; only that list is mapped here.
struct FacebookFriendsGraphResponse
{
    std::vector<FacebookFriend> Friends;
    void MapJson(Platform::JsonFields& json) { json("data", Friends); }
};

// Reports a failure if the caller gave a handler. Calling an empty `std::function` would throw, so
// the check lets callers leave the handler out.
void Fail(const IFacebookService::Failure& onFailure, ErrorType type, std::optional<std::string> message)
{
    if (onFailure)
        onFailure(std::make_shared<Error>(type, std::move(message)));
}

void Succeed(const std::function<void()>& onSuccess)
{
    if (onSuccess)
        onSuccess();
}

// Reads a whole string as a 64-bit id and throws otherwise. `std::stoll` itself throws on empty,
// non-numeric or out-of-range text but stops quietly at trailing characters: for "12ab" `used` is
// 2 while the size is 4, so the comparison refuses it.
std::int64_t ParseId(const std::string& text)
{
    std::size_t used = 0;
    const std::int64_t id = std::stoll(text, &used);
    if (used != text.size())
        throw std::invalid_argument("not a number: " + text);
    return id;
}

} // namespace

FacebookService::FacebookService(std::shared_ptr<ISocialNetworkSdk> sdk, std::shared_ptr<IPrefs> prefs,
                                 Options options) :
    _sdk(std::move(sdk)), _prefs(std::move(prefs)), _options(std::move(options))
{
    // `GetProfilePictureUrl` adds its own slash after the base address, so all trailing ones go:
    // "base//" becomes "base".
    while (_options.GraphUrl.ends_with('/'))
        _options.GraphUrl.pop_back();
}

std::optional<std::string> FacebookService::GetAccessToken() const
{
    if (!_sdk->IsInitialized())
        return std::nullopt;
    const auto token = _sdk->CurrentAccessToken();
    return token ? std::optional(token->TokenString) : std::nullopt;
}

std::optional<std::string> FacebookService::GetAuthenticationToken() const
{
    return _sdk->IsInitialized() ? _sdk->CurrentAuthenticationToken() : std::nullopt;
}

// Picks the user id in order of trust in the session: the access token's own id, then the SDK's id
// if the token carries none. Without a token, the stored id is used only when Facebook has been
// reported unreachable, with "0" if nothing is stored. In the remaining cases the result is empty,
// so "0" and no value mean different things to a caller.
std::optional<std::string> FacebookService::GetFbUserId() const
{
    if (const auto token = _sdk->IsInitialized() ? _sdk->CurrentAccessToken() : std::nullopt)
        return token->UserId.empty() ? _sdk->UserId() : token->UserId;
    // Both flags are needed: until a status has been reported, `_isFacebookReachable` says
    // nothing, and the stored id must not be used.
    if (_isFacebookStatusRetrieved && !_isFacebookReachable)
        return _prefs->GetString(Constants::PrefKeyFbUserId, "0");
    return std::nullopt;
}

// Initializes the SDK if needed and activates the app before `callback` runs. The callback runs
// after a failed initialization too, so a caller must not read it as success.
void FacebookService::Init(std::function<void()> callback)
{
    if (_sdk->IsInitialized()) {
        ActivateApp();
        if (callback)
            callback();
        return;
    }
    // Capturing `self` keeps the service alive until the SDK answers.
    _sdk->Init([self = Runtime::Self(this), callback = std::move(callback)] {
        if (self->_sdk->IsInitialized())
            self->ActivateApp();
        else
            Logger::Error("Facebook Failed to Initialize");
        if (callback)
            callback();
    });
}

// Activates the app at most once per service, however often `Init` is called. The flag is set
// after the SDK call, so an activation that throws can be tried again.
void FacebookService::ActivateApp()
{
    if (_isFbAppActivated)
        return;
    Logger::Info("Activating Facebook App");
    _sdk->ActivateApp();
    _isFbAppActivated = true;
}

// Succeeds at once, inside the call, when already logged in; otherwise the SDK's login decides
// through `OnLoginResult`. Callers must therefore be ready for `onSuccess` before `Login` returns.
void FacebookService::Login(std::function<void()> onSuccess, Failure onFailure)
{
    const bool loggedIn = _sdk->IsLoggedIn();
    Logger::Info("[FacebookService]::Login: isFbLoggedIn: {0}, isUsingLimitedLogin: {1}", loggedIn, false);
    if (loggedIn) {
        Logger::Info("[FacebookService]::Login Success Normal Login => Already logged in!");
        Succeed(onSuccess);
        return;
    }
    _sdk->LogInWithReadPermissions({"public_profile", "email", std::string(UserFriendPermission)},
                                   [self = Runtime::Self(this), onSuccess = std::move(onSuccess),
                                    onFailure = std::move(onFailure)](const ISocialNetworkSdk::LoginResult& result) {
                                       // The SDK calls this closure, so an exception is turned
                                       // into a failure here instead of passing into the SDK.
                                       try {
                                           self->OnLoginResult(result, onSuccess, onFailure);
                                       } catch (const std::exception& error) {
                                           Logger::Info("[FacebookService]::Login: sdk error. {0}",
                                                        std::string(error.what()));
                                           Fail(onFailure, ErrorType::FacebookSdkError, "Facebook Login Failed");
                                       }
                                   });
}

void FacebookService::OnLoginResult(const ISocialNetworkSdk::LoginResult& result,
                                    const std::function<void()>& onSuccess, const Failure& onFailure)
{
    // The raw result holds the access token: only the outcome is logged.
    Logger::Info("IsFbLoginSuccess: {0}, ", _sdk->IsLoggedIn());
    // The order decides the reported cause: an error text wins over a cancellation, and a result
    // with neither counts as success only if the SDK now says it is logged in. The last branch
    // covers a result that names no problem but left no session.
    if (!result.Error.empty())
        Fail(onFailure, ErrorType::FacebookSdkError, "Facebook Login Failed: " + result.Error);
    else if (result.Cancelled)
        Fail(onFailure, ErrorType::FacebookLoginCancelled, "Facebook Login Cancelled by User: " + result.RawResult);
    else if (_sdk->IsLoggedIn())
        Succeed(onSuccess);
    else
        Fail(onFailure, ErrorType::LoginFailed, "Facebook Login Failed!");
}

// Looks for the profile in three places. A normal login asks Graph; without one an authentication
// token is required, and then the SDK's current profile is preferred to the data inside the token.
// The last two answer inside the call, while the Graph answer comes through the SDK's callback.
void FacebookService::FetchUserProfile(std::function<void(FacebookUser)> onSuccess, Failure onFailure)
{
    try {
        if (_sdk->IsLoggedIn()) {
            Logger::Info("[FacebookService]::FetchUserProfile: not limited login.");
            _sdk->GraphGet(
                std::string(ProfileQuery), [onSuccess, onFailure](const ISocialNetworkSdk::GraphResult& result) {
                    // The outer `catch` covers only the time until this function returns; a reply
                    // that arrives later needs its own.
                    try {
                        if (!result.Error.empty())
                            Fail(onFailure, ErrorType::FacebookSdkError, result.Error);
                        else if (!result.ResultDictionary)
                            Fail(onFailure, ErrorType::FacebookSdkError, std::nullopt);
                        else {
                            FacebookUser user(*result.ResultDictionary);
                            if (onSuccess)
                                onSuccess(std::move(user));
                        }
                    } catch (const std::exception&) {
                        Fail(onFailure, ErrorType::FacebookSdkError, "FetchUserProfile Graph api call failed.");
                    }
                });
            return;
        }
        const auto token = _sdk->CurrentAuthenticationToken();
        if (!token) {
            Fail(onFailure, ErrorType::LoginFailed, "AuthToken or Profile is null.");
            return;
        }
        if (const auto profile = _sdk->CurrentProfile()) {
            if (onSuccess)
                onSuccess(FacebookUser(profile->User));
            return;
        }
        Logger::Info("Authentication Token exists but Current Profile is null. Attempting to parse from "
                     "authentication token.");
        if (auto parsed = ParseAuthToken(*token)) {
            if (onSuccess)
                onSuccess(std::move(parsed->User));
        } else {
            Fail(onFailure, ErrorType::LoginFailed, "Parse AuthToken failed.");
        }
    } catch (const std::exception& error) {
        Logger::Info("[FacebookService]::FetchUserProfile: sdk error. {0}", std::string(error.what()));
        Fail(onFailure, ErrorType::LoginFailed, "FetchUserProfile exception");
    }
}

// Refreshes the friend list; a login is required. With an authentication token the ids come from
// the SDK profile or, failing that, from the token itself, and the names stay empty. Without that
// token the Graph query is used, which needs the friend permission and also brings names.
void FacebookService::FetchUserFriends(std::function<void()> onSuccess, Failure onFailure)
{
    try {
        if (!_sdk->IsLoggedIn()) {
            Fail(onFailure, ErrorType::LoginFailed, "FetchUserFriends fb loggedIn is false");
            return;
        }
        const auto token = _sdk->CurrentAuthenticationToken();
        if (!token) {
            if (!HasFriendPermission()) {
                Fail(onFailure, ErrorType::LoginFailed, "FetchUserFriends not enough data");
                return;
            }
            FetchFriendsFromGraph(std::move(onSuccess), std::move(onFailure));
            return;
        }
        // The old list goes first, so if neither the profile nor the token can be read, the call
        // still succeeds and leaves no friends.
        _friends.clear();
        if (const auto profile = _sdk->CurrentProfile()) {
            for (const auto& id : profile->FriendIds)
                _friends.push_back({ParseId(id), {}});
            Logger::Info("Friends list {0}", _friends.size());
        } else if (const auto parsed = ParseAuthToken(*token)) {
            for (const auto id : parsed->User.Friends())
                _friends.push_back({id, {}});
        }
        Succeed(onSuccess);
    } catch (const std::exception& error) {
        Logger::Info("[FacebookService]::FetchUserFriends: sdk error. {0}", std::string(error.what()));
        Fail(onFailure, ErrorType::LoginFailed, "FetchUserFriends exception.");
    }
}

void FacebookService::FetchFriendsFromGraph(std::function<void()> onSuccess, Failure onFailure)
{
    // `self` is captured because the reply writes to `_friends`, so the service must outlive the
    // request.
    _sdk->GraphGet(
        std::string(FriendsQuery), [self = Runtime::Self(this), onSuccess = std::move(onSuccess),
                                    onFailure = std::move(onFailure)](const ISocialNetworkSdk::GraphResult& result) {
            try {
                if (!result.Error.empty()) {
                    Fail(onFailure, ErrorType::FacebookSdkError, "FetchUserFriends response err:" + result.Error);
                    return;
                }
                if (result.RawResult.empty()) {
                    Fail(onFailure, ErrorType::FacebookSdkError, "FetchUserFriends bad response");
                    return;
                }
                const auto reply = Platform::FromJson<FacebookFriendsGraphResponse>(result.RawResult);
                // Cleared only once the reply has been read: an error, an empty reply or
                // unreadable JSON leaves the previous list in place.
                self->_friends.clear();
                for (const auto& entry : reply.Friends)
                    self->_friends.push_back({entry.UserId, entry.Name});
                Succeed(onSuccess);
            } catch (const std::exception&) {
                Fail(onFailure, ErrorType::FacebookSdkError, "FetchUserFriends graph api exception.");
            }
        });
}

// Looks the name up among the permissions of the current access token. Before initialization or
// without a token the answer is false, which makes `FetchUserFriends` give up instead of sending
// the query.
bool FacebookService::HasPermission(const std::string& permissionName) const
{
    const auto token = _sdk->IsInitialized() ? _sdk->CurrentAccessToken() : std::nullopt;
    return token && std::ranges::find(token->Permissions, permissionName) != token->Permissions.end();
}

// Copies the ids in the order of the last fetch, so later fetches do not change a list already
// handed out.
std::vector<std::int64_t> FacebookService::GetRoster() const
{
    std::vector<std::int64_t> roster;
    for (const auto& entry : _friends)
        roster.push_back(entry.UserId);
    return roster;
}

void FacebookService::Logout()
{
    if (_sdk->IsLoggedIn())
        _sdk->LogOut();
}

// Builds the address without any request. An empty id or one starting with '-' has no picture and
// gives an empty string; uid "42" at 50 by 60 gives "/42/picture?width=50&height=60" after the
// base address, followed by the field and token parameters.
std::string FacebookService::GetProfilePictureUrl(const std::string& uid, int width, int height) const
{
    if (uid.empty() || uid.starts_with('-'))
        return {};
    return _options.GraphUrl + "/" + uid + "/picture?width=" + std::to_string(width) +
           "&height=" + std::to_string(height) + "&fields=picture&access_token=" + _options.AvatarFbAppId + "|" +
           _options.AvatarFbClientToken;
}

// Asks for one more read permission on top of an existing login; without a login it fails at once
// and the SDK is not asked.
void FacebookService::GetReadPermission(std::string permission, std::function<void()> onSuccess, Failure onFailure)
{
    // The bracket stays open on purpose of the messages below, which each begin with ")": for
    // "email" a cancellation reads "GetReadPermission(email) User Cancelled".
    const std::string prefix = "[FacebookService]::GetReadPermission(" + permission;
    Logger::Info(prefix + ")");
    if (!_sdk->IsLoggedIn()) {
        Fail(onFailure, ErrorType::LoginFailed, prefix + ") Error - FB is not logged in");
        return;
    }
    _sdk->LogInWithReadPermissions(
        {permission}, [prefix, onSuccess = std::move(onSuccess),
                       onFailure = std::move(onFailure)](const ISocialNetworkSdk::LoginResult& result) {
            // Checked from the most to the least specific outcome; a result with no error, no
            // cancellation and no raw text is reported as `RestError`.
            if (!result.Error.empty())
                Fail(onFailure, ErrorType::FacebookSdkError, prefix + ") Error => " + result.Error);
            else if (result.Cancelled)
                Fail(onFailure, ErrorType::FacebookLoginCancelled, prefix + ") User Cancelled");
            else if (!result.RawResult.empty()) {
                Logger::Info(prefix + ") Success => ");
                Succeed(onSuccess);
            } else
                Fail(onFailure, ErrorType::RestError, prefix + ") Unknown Error");
        });
}

void FacebookService::SendAppRequest(std::string message, std::vector<std::string> to, std::string title,
                                     std::function<void(IFacebookInAppRequestResult)> onSuccess, Failure onFailure)
{
    _sdk->AppRequest(std::move(message), std::move(to), std::move(title),
                     [onSuccess = std::move(onSuccess),
                      onFailure = std::move(onFailure)](const ISocialNetworkSdk::AppRequestResult& result) {
                         // Success needs both a request id and at least one recipient. A result
                         // that lacks either is reported as an empty invite list, so `onSuccess`
                         // can rely on both.
                         if (!result.Error.empty())
                             Fail(onFailure, ErrorType::FacebookSdkError, result.Error);
                         else if (result.Cancelled)
                             Fail(onFailure, ErrorType::FacebookInviteCancelled, std::nullopt);
                         else if (!result.RequestId || result.To.empty())
                             Fail(onFailure, ErrorType::FacebookInviteListEmpty, std::nullopt);
                         else if (onSuccess)
                             onSuccess({*result.RequestId, result.To});
                     });
}

// Records the status and that one is known, which `GetFbUserId` needs to tell "unreachable" from
// "not yet checked".
void FacebookService::SetFacebookReachable(bool status)
{
    _isFacebookReachable = status;
    _isFacebookStatusRetrieved = true;
    Logger::Info("[FacebookService]::SetFacebookReachable({0})", status);
}

// Reads the user from a token of three parts joined by dots, as in "header.payload.signature";
// only the middle one is decoded. A wrong number of parts, a bad encoding or a missing id gives no
// value, so callers need no `catch` of their own for these.
std::optional<AuthTokenUser> FacebookService::ParseAuthToken(const std::string& token)
{
    try {
        const auto parts = Runtime::Split(token, '.');
        if (parts.size() != 3) {
            Logger::Info("Invalid token format");
            return std::nullopt;
        }
        std::string payload(parts[1]);
        // The payload uses the URL alphabet without padding, while the decoder is given standard
        // Base64: '-' and '_' are mapped back, and '=' fills the length to a multiple of four, so
        // 6 characters gain two and 8 gain none.
        std::ranges::replace(payload, '-', '+');
        std::ranges::replace(payload, '_', '/');
        while (payload.size() % 4 != 0)
            payload += '=';
        const auto bytes = Platform::FromBase64(payload);
        if (!bytes)
            throw std::invalid_argument("the payload is not Base64");
        const auto json = Platform::JsonValue::Parse(*bytes);
        if (!json.IsObject())
            throw std::invalid_argument("the payload is not an object");
        // The payload is the user's identity: its names are logged, never its values.
        for (const auto& member : json.AsObject())
            Logger::Info("[FB Auth Token]: " + member.Name);
        // A member that is absent or not a string reads as empty. That is harmless for names and
        // email, but an empty "sub" makes `ParseId` throw, so a token without a user id is refused
        // as a whole.
        const auto text = [&](std::string_view name) {
            const auto* value = json.Find(name);
            return value && value->IsString() ? value->AsString() : std::string();
        };
        std::vector<std::int64_t> friends;
        if (const auto* list = json.Find("user_friends"); list && list->IsArray()) {
            for (const auto& entry : list->AsArray()) {
                // Zero marks an entry that is not a numeric string. Such entries are skipped one
                // by one, so "7", "x", "9" yields 7 and 9 instead of failing the whole token.
                std::int64_t id = 0;
                if (entry.IsString()) {
                    try {
                        id = ParseId(entry.AsString());
                    } catch (const std::exception&) {
                        id = 0;
                    }
                }
                if (id != 0)
                    friends.push_back(id);
            }
        }
        // Without a numeric "exp" the expiry becomes second 0, the start of the Unix epoch.
        const auto* expires = json.Find("exp");
        return AuthTokenUser{FacebookUser(ParseId(text("sub")), text("name"), text("email"), text("given_name"),
                                          text("family_name"), std::move(friends)),
                             DateTime::FromUnixSeconds(expires && expires->IsNumber() ? expires->AsInt64() : 0)};
    } catch (const std::exception& error) {
        Logger::Error(std::string("Parse Token Exception: ") + error.what());
        return std::nullopt;
    }
}

} // namespace Quadrel::Core
