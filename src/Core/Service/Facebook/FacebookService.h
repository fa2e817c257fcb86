#pragma once

#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Facebook/ISocialNetworkSdk.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/DateTime.h"

#include <memory>

namespace Quadrel::Core {

class IPrefs;

/// A social-network user read from a limited-login token, with the token's expiry.
struct AuthTokenUser
{
    FacebookUser User;
    DateTime Expires;
};

/// The one door to the social network: signs in with read permissions, reads profile and friends, builds picture
/// addresses and remembers whether the game's server reports the network as reachable. Never throws out of an
/// operation: every failure is one failure callback.
class FacebookService final : public IFacebookService, public IClearable
{
public:
    static constexpr std::string_view UserFriendPermission = "user_friends";
    static constexpr std::string_view GraphUrlSetting = "FacebookGraphUrl";
    static constexpr std::string_view AvatarAppIdSetting = "AvatarFbAppId";
    static constexpr std::string_view AvatarClientTokenSetting = "AvatarFbClientToken";

    struct Options
    {
        /// The graph address, without a trailing slash.
        std::string GraphUrl;
        std::string AvatarFbAppId;
        std::string AvatarFbClientToken;
    };

    FacebookService(std::shared_ptr<ISocialNetworkSdk> sdk, std::shared_ptr<IPrefs> prefs, Options options);

    std::optional<std::string> GetAccessToken() const override;
    std::optional<std::string> GetAuthenticationToken() const override;
    std::optional<std::string> GetFbUserId() const override;
    void Init(std::function<void()> callback) override;
    void Login(std::function<void()> onSuccess, Failure onFailure) override;
    void FetchUserProfile(std::function<void(FacebookUser)> onSuccess, Failure onFailure) override;
    void FetchUserFriends(std::function<void()> onSuccess, Failure onFailure) override;
    bool HasPermission(const std::string& permissionName) const override;
    bool HasFriendPermission() const override { return HasPermission(std::string(UserFriendPermission)); }
    std::vector<std::int64_t> GetRoster() const override;
    void Logout() override;
    std::string GetProfilePictureUrl(const std::string& uid, int width, int height) const override;
    void GetReadPermission(std::string permission, std::function<void()> onSuccess, Failure onFailure) override;
    void SendAppRequest(std::string message, std::vector<std::string> to, std::string title,
                        std::function<void(IFacebookInAppRequestResult)> onSuccess, Failure onFailure) override;
    bool IsLoggedIn() const override { return GetAccessToken().has_value(); }
    void SetFacebookReachable(bool status) override;
    bool IsFacebookStatusRetrieved() const override { return _isFacebookStatusRetrieved; }
    bool IsFacebookReachable() const override { return _isFacebookReachable; }
    bool IsUsingLimitedLogin() const override { return false; }
    bool ShouldUseAccessToken() const override { return true; }

    /// Empties the friend list.
    void Clear() override { _friends.clear(); }

    /// Reads the payload of a limited-login token; logs member names only, never their values.
    static std::optional<AuthTokenUser> ParseAuthToken(const std::string& token);

private:
    struct Friend
    {
        std::int64_t UserId = 0;
        std::string Name;
    };

    void ActivateApp();
    void OnLoginResult(const ISocialNetworkSdk::LoginResult& result, const std::function<void()>& onSuccess,
                       const Failure& onFailure);
    void FetchFriendsFromGraph(std::function<void()> onSuccess, Failure onFailure);

    std::shared_ptr<ISocialNetworkSdk> _sdk;
    std::shared_ptr<IPrefs> _prefs;
    Options _options;
    std::vector<Friend> _friends;
    bool _isFacebookStatusRetrieved = false;
    bool _isFacebookReachable = false;
    bool _isFbAppActivated = false;
};

} // namespace Quadrel::Core
