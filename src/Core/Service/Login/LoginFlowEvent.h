#pragma once

#include "Core/Model/LoginType.h"
#include "Core/Service/Login/ILoginFlowFactory.h"
#include "Core/Utils/Events/ChainEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Kvr::RemoteLogging {
class IRemoteLogger;
}

namespace Quadrel::Core {

class IFacebookService;
class ISessionService;
class SettingsModel;

/// One whole sign-in attempt as a single queued event: the steps that the kind of sign-in needs, run one after
/// another, ending in exactly one success or failure. A flow is used once; a new attempt builds a new one.
class LoginFlowEvent final : public ChainEvent
{
public:
    /// Makes the steps of a flow. The vendor and token steps are needed only by the kinds that use them.
    struct Steps
    {
        std::function<QueueableEventPtr()> FacebookLogin;
        std::function<QueueableEventPtr()> AppleLogin;
        std::function<QueueableEventPtr(LoginType)> FirstPartyToken;
        std::function<QueueableEventPtr(LoginType, std::optional<std::string> testUserId)> Login;
        std::function<QueueableEventPtr()> LegalCheck;
        std::function<QueueableEventPtr()> PostLogin;
    };

    struct Dependencies
    {
        std::shared_ptr<IFacebookService> Facebook;
        std::shared_ptr<ISessionService> Session;
        std::shared_ptr<SettingsModel> Settings;
        /// Runs once the post-login step succeeded, before the success callback: tells the trackers who signed in.
        std::function<void()> OnUserAuthenticated;
        /// Receives the attempt's diagnostic records; may be absent.
        std::shared_ptr<Kvr::RemoteLogging::IRemoteLogger> RemoteLogger;
    };

    LoginFlowEvent(LoginType loginType, Dependencies dependencies, const Steps& steps,
                   ILoginFlowFactory::FlowCallbacks callbacks, std::optional<std::string> testUserId = std::nullopt);

    LoginType Type() const { return _loginType; }

private:
    void Add(const QueueableEventPtr& step, bool forwardProgress);
    void LogVendorSuccess(const std::string& vendor) const;
    void LogAppleFailure(const ErrorPtr& error) const;
    void LogSocialNetworkFailure(const ErrorPtr& error) const;

    LoginType _loginType;
    Dependencies _d;
    ILoginFlowFactory::FlowCallbacks _callbacks;
};

} // namespace Quadrel::Core
