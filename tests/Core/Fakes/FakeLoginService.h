#pragma once

#include "Core/Service/Login/ILoginService.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// A login service whose pre-login check waits for the test's answer and whose sign-in reports the states that the
/// test raises.
class FakeLoginService final : public ILoginService
{
public:
    Task<PreLoginResult> RequestPreLogin(bool isForcedUpdate) override
    {
        Forced.push_back(isForcedUpdate);
        PreLogin = {};
        return PreLogin.GetTask();
    }
    void Login(LoginType type, std::function<void(LoginState, int)> onStateUpdated) override
    {
        Types.push_back(type);
        OnState = std::move(onStateUpdated);
    }
    void Logout() override { ++Logouts; }
    LoginType GetLoginType() const override { return LastType; }
    void LogoutAndPrepareLogin(LoginType) override {}
    void SaveFPT(const UserFPT&) override {}
    std::optional<UserFPT> GetFPT(const std::optional<std::string>&) override { return std::nullopt; }
    void ClearFPT(const std::string&) override {}
    void SaveFbUserIdToPrefs(const std::string&) override {}
    void ClearCache() override {}
    bool TryGetFPT(const std::optional<std::string>& fbId, UserFPT&) override
    {
        return fbId && std::ranges::find(TokenHolders, *fbId) != TokenHolders.end();
    }

    TaskCompletionSource<PreLoginResult> PreLogin;
    std::function<void(LoginState, int)> OnState;
    std::vector<bool> Forced;
    std::vector<LoginType> Types;
    int Logouts = 0;
    /// The kind of the last sign-in, as the service keeps it between starts.
    LoginType LastType = LoginType::None;
    /// Social-network ids for which a sign-in token is stored.
    std::vector<std::string> TokenHolders;
};

} // namespace Quadrel::Core::Testing
