#pragma once

#include "Core/Service/Login/ExtendedLoginData.h"
#include "Core/Service/Login/IAppleLoginService.h"
#include "Core/Service/Login/ILoginFlowFactory.h"
#include "Core/Service/Login/ILoginService.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Platform {
class ProtectedStore;
}

namespace Quadrel::Core {

class IEventExecutor;
class IFacebookService;
class IPrefs;
class IRemoteLayer;
class UserModel;

/// Runs every sign-in: keeps the last sign-in kind, caches the pre-login answer, settles the kind that the social
/// network's state allows, queues the chain and reports its progress to one listener. Keeps each social-network
/// user's token set sealed in the preferences.
class LoginService : public ILoginService
{
public:
    /// A broken pre-login answer may be asked again after this many seconds.
    static constexpr std::int64_t PreLoginRequestThresholdInSeconds = 60;
    /// The class name under which the sign-in kind is stored.
    static constexpr std::string_view LoginTypeClassName = "Quadrel.Core.LoginType";

    struct Dependencies
    {
        std::shared_ptr<IFacebookService> Facebook;
        std::shared_ptr<IEventExecutor> EventExecutor;
        std::shared_ptr<IPrefs> Prefs;
        std::shared_ptr<IRemoteLayer> RemoteLayer;
        std::shared_ptr<UserModel> User;
        std::shared_ptr<IAppleLoginService> AppleLogin;
        std::shared_ptr<ILoginFlowFactory> Flows;
        std::shared_ptr<Platform::ProtectedStore> Store;
    };

    /// Registers the stored classes of the sign-in; the preferences file must not be read before, or their values
    /// are dropped as unknown. Harmless when called again.
    static void RegisterPrefCodecs();

    explicit LoginService(Dependencies dependencies);

    LoginType GetLoginType() const override;
    void Login(LoginType type, std::function<void(LoginState, int)> onStateUpdated) override;
    void Logout() override;
    void LogoutAndPrepareLogin(LoginType newLoginType) override;
    void SaveFPT(const UserFPT& userFpt) override;
    std::optional<UserFPT> GetFPT(const std::optional<std::string>& fbId) override;
    void ClearFPT(const std::string& uid) override;
    void SaveFbUserIdToPrefs(const std::string& uid) override;
    void ClearCache() override;
    Task<PreLoginResult> RequestPreLogin(bool isForcedUpdate) override;
    bool TryGetFPT(const std::optional<std::string>& fbId, UserFPT& fpt) override;

    /// `Facebook` and `FacebookDown` follow the social network's reported state; other kinds stay as asked.
    LoginType CheckLoginType(LoginType type) const;
    const ExtendedLoginData& LoginData() const { return _loginData; }

protected:
    void SetLoginType(LoginType type);

private:
    using FptMap = std::map<std::string, UserFPT, std::less<>>;

    Task<void> RunLogin(LoginType type);
    void Report(LoginState state, int progress) const;
    void OnLoginFailed(const ErrorPtr& error);
    /// Throws `JsonException` for a damaged or unopenable map.
    FptMap ReadFptMap() const;
    void WriteFptMap(const FptMap& map);

    Dependencies _d;
    std::function<void(LoginState, int)> _onLoginStateUpdated;
    ExtendedLoginData _loginData;
    std::shared_ptr<QueueableEvent<PreLoginResult>> _currentPreLoginEvent;
    Task<PreLoginResult> _currentPreLoginTask;
    PreLoginResult _lastPreLoginResult;
    std::int64_t _lastPreLoginCheckTimestamp = 0;
};

} // namespace Quadrel::Core
