#pragma once

#include "Core/Service/Login/ILoginFlowFactory.h"
#include "Core/Service/Login/LoginEvent.h"
#include "Core/Service/Login/PostLoginEvent.h"

#include <memory>

namespace Quadrel::Core {

class ILoginWithEmailService;
class ISessionService;
class SettingsModel;
class TosPpModel;

/// Builds the pre-login call and the sign-in chains from the services they use, one new set of steps per attempt.
class LoginFlowFactory final : public ILoginFlowFactory
{
public:
    struct Dependencies
    {
        /// What the web login and the authentication use; the chain's own kind is set per attempt.
        LoginEvent::Dependencies Login;
        /// What the post-login requests use.
        PostLoginEvent::Dependencies PostLogin;
        std::shared_ptr<TosPpModel> TosPp;
        std::shared_ptr<ISessionService> Session;
        std::shared_ptr<SettingsModel> Settings;
        /// May be absent: then there is no e-mail sign-in token for the token step.
        std::shared_ptr<ILoginWithEmailService> LoginWithEmail;
        std::function<void()> OnUserAuthenticated;
    };

    explicit LoginFlowFactory(Dependencies dependencies);

    /// The login service keeps the token sets; it is held weakly, since it holds this factory.
    void SetLoginService(std::weak_ptr<ILoginService> loginService) { _loginService = std::move(loginService); }

    std::shared_ptr<QueueableEvent<PreLoginResult>> CreatePreLoginEvent() override;
    QueueableEventPtr CreateLoginFlowEvent(LoginType type, FlowCallbacks callbacks) override;

private:
    Dependencies _d;
    std::weak_ptr<ILoginService> _loginService;
};

} // namespace Quadrel::Core
