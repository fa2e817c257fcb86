#include "Core/Service/Login/LoginFlowFactory.h"

#include "Core/Service/Login/LegalEvents.h"
#include "Core/Service/Login/LoginFlowEvent.h"
#include "Core/Service/Login/PreLoginEvent.h"

namespace Quadrel::Core {

namespace {

/// Stands for a step that this build cannot run, so that the sign-in ends with an error instead of waiting.
class UnavailableStep final : public QueueableEvent<>
{
public:
    explicit UnavailableStep(std::string name) : _name(std::move(name)) {}
    void Execute() override
    {
        OnEventFailed(std::make_shared<Error>(ErrorType::LoginFailed, _name + " sign-in is not available"));
    }

private:
    std::string _name;
};

template <class... Args>
std::function<QueueableEventPtr(Args...)> OrUnavailable(std::function<QueueableEventPtr(Args...)> make,
                                                        std::string name)
{
    if (make)
        return make;
    return [name](Args...) -> QueueableEventPtr { return New<UnavailableStep>(name); };
}

} // namespace

LoginFlowFactory::LoginFlowFactory(Dependencies dependencies) : _d(std::move(dependencies)) {}

std::shared_ptr<QueueableEvent<PreLoginResult>> LoginFlowFactory::CreatePreLoginEvent()
{
    return New<PreLoginEvent>(_d.Login.Web, _d.Login.Facebook);
}

QueueableEventPtr LoginFlowFactory::CreateLoginFlowEvent(LoginType type, FlowCallbacks callbacks)
{
    const LoginFlowEvent::Steps steps{
        .FacebookLogin = OrUnavailable(_d.FacebookLogin, "Social-network"),
        .AppleLogin = OrUnavailable(_d.AppleLogin, "Apple"),
        .FirstPartyToken = OrUnavailable(_d.FirstPartyToken, "Token"),
        .Login = [this](LoginType kind, std::optional<std::string> testUserId) -> QueueableEventPtr {
            return New<LoginEvent>(kind, _d.Login, std::move(testUserId));
        },
        .LegalCheck = [this]() -> QueueableEventPtr { return New<LegalCheckEvent>(_d.TosPp, _d.Login.RemoteLayer); },
        .PostLogin = [this]() -> QueueableEventPtr { return New<PostLoginEvent>(_d.PostLogin); },
    };
    return New<LoginFlowEvent>(type,
                               LoginFlowEvent::Dependencies{.Facebook = _d.Login.Facebook,
                                                            .Session = _d.Session,
                                                            .Settings = _d.Settings,
                                                            .OnUserAuthenticated = _d.OnUserAuthenticated},
                               steps, std::move(callbacks));
}

} // namespace Quadrel::Core
