#pragma once

#include "Core/Model/LoginType.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class IAppleLoginService;
class IDeviceIdProviderService;
class IFacebookService;
class ILoginService;
class ILoginWithEmailService;
class IPrefs;
class IWebService;
class UserModel;

/// Signs in to the social network and reads the player's profile into the user model, then the friends; a failed
/// friends fetch does not stop the sign-in.
class FacebookLoginEvent final : public QueueableEvent<>
{
public:
    FacebookLoginEvent(std::shared_ptr<IFacebookService> facebook, std::shared_ptr<UserModel> user);
    void Execute() override;

private:
    std::shared_ptr<IFacebookService> _facebook;
    std::shared_ptr<UserModel> _user;
};

/// Signs in with Apple; on this platform that always fails.
class AppleLoginEvent final : public QueueableEvent<>
{
public:
    explicit AppleLoginEvent(std::shared_ptr<IAppleLoginService> apple);
    void Execute() override;

private:
    std::shared_ptr<IAppleLoginService> _apple;
};

/// Obtains or renews the long-lived token set that the web login presents for a social-network or e-mail identity,
/// and keeps it through the login service. Every failure is `LoginFailed`; no log line carries a token or a secret.
class FPTEvent final : public QueueableEvent<>
{
public:
    struct Dependencies
    {
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<ILoginService> Login;
        std::shared_ptr<IFacebookService> Facebook;
        std::shared_ptr<IDeviceIdProviderService> DeviceIds;
        /// May be absent: then there is no e-mail sign-in token.
        std::shared_ptr<ILoginWithEmailService> LoginWithEmail;
        std::shared_ptr<UserModel> User;
        std::shared_ptr<IPrefs> Prefs;
    };

    FPTEvent(LoginType loginType, Dependencies dependencies);
    void Execute() override;

private:
    void OnReply(const class FPTResponse& response, const std::string& endpoint);
    void Fail(const std::string& endpoint, const std::string& message);

    LoginType _loginType;
    Dependencies _d;
    std::string _uid;
};

} // namespace Quadrel::Core
