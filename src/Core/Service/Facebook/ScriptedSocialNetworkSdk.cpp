/*
 * Plays the social network from scripted answers. An operation notes itself in Calls and, if it
 * takes a callback, posts the answer to the main loop, so callers never get it inside their own
 * call. ForSandbox fills in the token and graph answers beforehand; a successful sign-in then
 * makes that token current, and logging out drops it at once.
 */
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Host/Settings.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

std::shared_ptr<ScriptedSocialNetworkSdk> ScriptedSocialNetworkSdk::ForSandbox(const Platform::Settings& settings)
{
    auto sdk = Runtime::New<ScriptedSocialNetworkSdk>();
    const std::string uid = settings.GetString(UserIdSetting, std::string(DefaultUserId));
    // The token, its signature and the profile answer below share one id, so the signed-in user
    // and the profile agree.
    sdk->TokenOnLogin.UserId = uid;
    sdk->TokenOnLogin.TokenString = SignedAccessToken(settings.GetString(TokenKeySetting, ""), uid);
    // The sign-in reads the profile and the friends next; the sandbox player has no friends on the network.
    sdk->Graph[std::string(ProfileQuery)] = {.ResultDictionary = std::map<std::string, std::string, std::less<>>{
                                                 {"id", uid}, {"name", std::string(SandboxPlayerName)}}};
    // Friends are answered as raw JSON, whereas the profile is answered as a dictionary.
    sdk->Graph[std::string(FriendsQuery)] = {.RawResult = R"({"data":[]})"};
    return sdk;
}

std::string ScriptedSocialNetworkSdk::SignedAccessToken(std::string_view key, std::string_view socialUid)
{
    // The 32-byte digest becomes 64 hexadecimal digits.
    return Platform::ToHex(Platform::HmacSha256(key, socialUid));
}

// Answers come in a later frame, as the SDK's do.

void ScriptedSocialNetworkSdk::Init(std::function<void()> onInitComplete)
{
    Calls.push_back("init");
    Runtime::MainLoop::Post([self = Runtime::Self(this), onInitComplete = std::move(onInitComplete)] {
        // Set before the callback runs, so that a callback asking IsInitialized gets true.
        self->Initialized = true;
        if (onInitComplete)
            onInitComplete();
    });
}

void ScriptedSocialNetworkSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                        std::function<void(LoginResult)> callback)
{
    Calls.push_back("login");
    RequestedPermissions.push_back(std::move(permissions));
    Runtime::MainLoop::Post([self = Runtime::Self(this), callback = std::move(callback)] {
        // Read when the posted task runs, so NextLogin may still be scripted after the call.
        const LoginResult result = self->NextLogin;
        // The token is in place before the callback can ask for it. An error or a cancel leaves
        // the earlier token as it was.
        if (result.Error.empty() && !result.Cancelled)
            self->Token = self->TokenOnLogin;
        callback(result);
    });
}

void ScriptedSocialNetworkSdk::LogOut()
{
    Calls.push_back("logout");
    Token.reset();
    AuthenticationToken.reset();
}

void ScriptedSocialNetworkSdk::GraphGet(std::string query, std::function<void(GraphResult)> callback)
{
    Calls.push_back("graph " + query);
    const auto found = Graph.find(query);
    // The query must match a key exactly, and the answer is fixed now, not in the later frame.
    GraphResult result = found != Graph.end() ? found->second : GraphResult{.Error = "Unknown graph query"};
    Runtime::MainLoop::Post([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

void ScriptedSocialNetworkSdk::AppRequest(std::string, std::vector<std::string> to, std::string,
                                          std::function<void(AppRequestResult)> callback)
{
    Calls.push_back("app request");
    AppRequestResult result = NextAppRequest;
    // A successful request without scripted recipients echoes those asked for.
    if (result.Error.empty() && !result.Cancelled && result.To.empty())
        result.To = std::move(to);
    Runtime::MainLoop::Post([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

} // namespace Quadrel::Core
