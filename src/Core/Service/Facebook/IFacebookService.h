#pragma once

#include "Core/Model/FacebookUser.h"
#include "Core/Utils/Events/Error.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// What the social network's SDK reports of an app request.
struct IFacebookInAppRequestResult
{
    std::string RequestId;
    std::vector<std::string> To;
};

/// The game's single door to the social network: tokens, reachability, profile, friends, permissions, app requests
/// and profile-picture addresses.
class IFacebookService : public virtual Object
{
public:
    using Failure = std::function<void(ErrorPtr)>;

    virtual std::optional<std::string> GetAccessToken() const = 0;
    virtual std::optional<std::string> GetAuthenticationToken() const = 0;
    virtual std::optional<std::string> GetFbUserId() const = 0;
    virtual void Init(std::function<void()> callback) = 0;
    virtual void Login(std::function<void()> onSuccess, Failure onFailure) = 0;
    virtual void FetchUserProfile(std::function<void(FacebookUser)> onSuccess, Failure onFailure) = 0;
    virtual void FetchUserFriends(std::function<void()> onSuccess, Failure onFailure) = 0;
    virtual bool HasPermission(const std::string& permissionName) const = 0;
    virtual bool HasFriendPermission() const = 0;
    virtual std::vector<std::int64_t> GetRoster() const = 0;
    virtual void Logout() = 0;
    /// Empty for an empty id or a game-only user, whose id starts with "-".
    virtual std::string GetProfilePictureUrl(const std::string& uid, int width, int height) const = 0;
    virtual void GetReadPermission(std::string permission, std::function<void()> onSuccess, Failure onFailure) = 0;
    virtual void SendAppRequest(std::string message, std::vector<std::string> to, std::string title,
                                std::function<void(IFacebookInAppRequestResult)> onSuccess, Failure onFailure) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void SetFacebookReachable(bool status) = 0;
    virtual bool IsFacebookStatusRetrieved() const = 0;
    virtual bool IsFacebookReachable() const = 0;
    virtual bool IsUsingLimitedLogin() const = 0;
    virtual bool ShouldUseAccessToken() const = 0;
};

} // namespace Quadrel::Core
