/*
 * Declares the calls and result records through which the game talks to the network's SDK.
 * Requests to the network take a callback and hand it a result record, while the tokens, profile
 * and user id are read directly as current state. Failure travels in the same record as success,
 * as text in Error, so a callback has to check that field before it uses the rest.
 */
#pragma once

#include "Core/Model/FacebookUser.h"
#include "Runtime/Object.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The social network's own SDK, as the game uses it. Every callback runs on the main thread.
class ISocialNetworkSdk : public virtual Object
{
public:
    struct AccessToken
    {
        std::string TokenString;
        /// Empty when the token names no user.
        std::string UserId;
        std::vector<std::string> Permissions;
    };

    struct Profile
    {
        FacebookUser::Profile User;
        std::vector<std::string> FriendIds;
    };

    struct LoginResult
    {
        /// Empty without an error.
        std::string Error;
        // Kept apart from Error: a sign-in has succeeded when Error is empty and this is false.
        bool Cancelled = false;
        std::string RawResult;
    };

    struct GraphResult
    {
        std::string Error;
        std::string RawResult;
        // Absent when the answer is not given as separate fields; RawResult may hold its text
        // instead. The transparent comparator allows look-up by string_view without building a
        // string.
        std::optional<std::map<std::string, std::string, std::less<>>> ResultDictionary;
    };

    struct AppRequestResult
    {
        std::string Error;
        bool Cancelled = false;
        std::optional<std::string> RequestId;
        std::vector<std::string> To;
    };

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    /// The limited-login token, a three-part signed text.
    virtual std::optional<std::string> CurrentAuthenticationToken() const = 0;
    virtual std::optional<Profile> CurrentProfile() const = 0;
    virtual std::string UserId() const = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(LoginResult)> callback) = 0;
    virtual void LogOut() = 0;
    virtual void GraphGet(std::string query, std::function<void(GraphResult)> callback) = 0;
    virtual void AppRequest(std::string message, std::vector<std::string> to, std::string title,
                            std::function<void(AppRequestResult)> callback) = 0;
};

} // namespace Quadrel::Core
