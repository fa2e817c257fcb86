/*
 * Wires the services held in the dependencies into the pre-login event and into the step makers
 * that a sign-in chain calls while it is constructed. The login service is reached through a weak
 * pointer that is locked when a step is made, so SetLoginService has to run before a flow that
 * relies on it is created.
 */
#include "Core/Service/Login/LoginFlowFactory.h"

#include "Core/Service/Login/AppleLoginEvent.h"
#include "Core/Service/Login/FPTEvent.h"
#include "Core/Service/Login/FacebookLoginEvent.h"
#include "Core/Service/Login/LegalCheckEvent.h"
#include "Core/Service/Login/LoginFlowEvent.h"
#include "Core/Service/Login/PreLoginEvent.h"
namespace Quadrel::Core {

LoginFlowFactory::LoginFlowFactory(Dependencies dependencies) : _d(std::move(dependencies)) {}

std::shared_ptr<QueueableEvent<PreLoginResult>> LoginFlowFactory::CreatePreLoginEvent()
{
    return New<PreLoginEvent>(_d.Login.Web, _d.Login.Facebook);
}

QueueableEventPtr LoginFlowFactory::CreateLoginFlowEvent(LoginType type, FlowCallbacks callbacks)
{
    // Capturing `this` is enough because LoginFlowEvent calls these makers inside its constructor
    // and does not store them. Only the makers that the login type needs are called.
    const LoginFlowEvent::Steps steps{
        .FacebookLogin = [this]() -> QueueableEventPtr {
            return New<FacebookLoginEvent>(_d.Login.Facebook, _d.Login.User);
        },
        .AppleLogin = [this]() -> QueueableEventPtr { return New<AppleLoginEvent>(_d.Login.AppleLogin); },
        .FirstPartyToken = [this](LoginType kind) -> QueueableEventPtr {
            // The token step takes the login service from the weak pointer even if the login
            // dependencies name one; the result is null when none was set or it has expired.
            return New<FPTEvent>(kind, FPTEvent::Dependencies{.Web = _d.Login.Web,
                                                              .Login = _loginService.lock(),
                                                              .Facebook = _d.Login.Facebook,
                                                              .DeviceIds = _d.Login.DeviceIds,
                                                              .LoginWithEmail = _d.LoginWithEmail,
                                                              .User = _d.Login.User,
                                                              .Prefs = _d.Login.Prefs,
                                                              .RemoteLogger = _d.Login.RemoteLogger,
                                                              .CrashReports = _d.Login.CrashReports});
        },
        .Login = [this](LoginType kind, std::optional<std::string> testUserId) -> QueueableEventPtr {
            // Works on a copy, so moving it into the event leaves the factory's dependencies
            // intact for the next attempt. The locked pointer also goes only into this copy:
            // storing it in `_d` would make the factory own the service that holds it, and neither
            // would be released.
            LoginEvent::Dependencies login = _d.Login;
            if (!login.Login)
                login.Login = _loginService.lock();
            return New<LoginEvent>(kind, std::move(login), std::move(testUserId));
        },
        .LegalCheck = [this]() -> QueueableEventPtr { return New<LegalCheckEvent>(_d.TosPp, _d.Login.RemoteLayer); },
        .PostLogin = [this]() -> QueueableEventPtr { return New<PostLoginEvent>(_d.PostLogin); },
    };
    return New<LoginFlowEvent>(type,
                               LoginFlowEvent::Dependencies{.Facebook = _d.Login.Facebook,
                                                            .Session = _d.Session,
                                                            .Settings = _d.Settings,
                                                            .OnUserAuthenticated = _d.OnUserAuthenticated,
                                                            .RemoteLogger = _d.Login.RemoteLogger},
                               steps, std::move(callbacks));
}

} // namespace Quadrel::Core
