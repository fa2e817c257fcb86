#pragma once

#include "Core/Service/Facebook/ISocialNetworkSdk.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Settings;
}

namespace Quadrel::Core {

/// Stands in for the social network where its SDK cannot run: the desktop host and the tests script who signs in,
/// with which token, and what the graph answers. A sign-in that is scripted to succeed sets the token it names.
class ScriptedSocialNetworkSdk final : public ISocialNetworkSdk
{
public:
    /// What the next sign-in dialog answers.
    LoginResult NextLogin;
    /// The token that a successful sign-in sets.
    AccessToken TokenOnLogin{.TokenString = "EAAB-scripted-access",
                             .UserId = "10001",
                             .Permissions = {"public_profile", "email", "user_friends"}};
    std::optional<AccessToken> Token;
    std::optional<std::string> AuthenticationToken;
    std::optional<Profile> CurrentUserProfile;
    /// Answers by graph query; an unknown query answers with an error.
    std::map<std::string, GraphResult, std::less<>> Graph;
    AppRequestResult NextAppRequest;
    bool Initialized = false;

    /// The settings that the sandbox hands a client: the key with which it checks access tokens, and the social id
    /// under which the desktop host signs in.
    static constexpr std::string_view TokenKeySetting = "SandboxSocialTokenKey";
    static constexpr std::string_view UserIdSetting = "SandboxSocialUserId";
    static constexpr std::string_view DefaultUserId = "10001";
    static constexpr std::string_view SandboxPlayerName = "Sandbox Player";
    /// The graph queries of the sign-in: the player's profile and friends.
    static constexpr std::string_view ProfileQuery =
        "/me?fields=id,name,first_name,last_name,email,payment_mobile_pricepoints";
    static constexpr std::string_view FriendsQuery = "me/friends?name&limit=5000&fields=id,name";

    /// A sign-in that the sandbox accepts: the token is the lower-case hexadecimal HMAC-SHA256 of the social id, and
    /// the graph answers with that id's profile and no friends.
    static std::shared_ptr<ScriptedSocialNetworkSdk> ForSandbox(const Platform::Settings& settings);
    static std::string SignedAccessToken(std::string_view key, std::string_view socialUid);

    std::vector<std::string> Calls;
    std::vector<std::vector<std::string>> RequestedPermissions;

    bool IsInitialized() const override { return Initialized; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override { Calls.push_back("activate"); }
    bool IsLoggedIn() const override { return Token.has_value(); }
    std::optional<AccessToken> CurrentAccessToken() const override { return Token; }
    std::optional<std::string> CurrentAuthenticationToken() const override { return AuthenticationToken; }
    std::optional<Profile> CurrentProfile() const override { return CurrentUserProfile; }
    std::string UserId() const override { return Token ? Token->UserId : std::string(); }
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(LoginResult)> callback) override;
    void LogOut() override;
    void GraphGet(std::string query, std::function<void(GraphResult)> callback) override;
    void AppRequest(std::string message, std::vector<std::string> to, std::string title,
                    std::function<void(AppRequestResult)> callback) override;
};

} // namespace Quadrel::Core
