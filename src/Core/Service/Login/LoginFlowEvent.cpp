#include "Core/Service/Login/LoginFlowEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Platform/Json/JsonValue.h"

namespace Quadrel::Core {

LoginFlowEvent::LoginFlowEvent(LoginType loginType, Dependencies dependencies, const Steps& steps,
                               ILoginFlowFactory::FlowCallbacks callbacks, std::optional<std::string> testUserId) :
    _loginType(loginType), _d(std::move(dependencies)), _callbacks(std::move(callbacks))
{
    if (_d.Session)
        _d.Session->SetLastLoginType(loginType);
    if (_d.Settings)
        _d.Settings->CurrentLoginType = loginType;
    Logger::Info("[LoginFlowEvent] Login Start: loginType {0}", loginType);

    // Raw `this`: the flow owns its steps, so they never outlive it.
    OnSucceeded.Add(this, [this] {
        if (_callbacks.OnSuccess)
            _callbacks.OnSuccess();
    });
    OnFailed.Add(this, [this](const ErrorPtr& error) {
        if (_callbacks.OnFailure)
            _callbacks.OnFailure(error);
    });

    switch (loginType) {
    case LoginType::FacebookDown: Add(steps.FirstPartyToken(loginType), false); break;
    case LoginType::Apple: {
        const auto apple = steps.AppleLogin();
        apple->OnSucceeded.Add(this, [] { Logger::Info("[LoginFlowEvent] Vendor Login Success: SIWA"); });
        apple->OnFailed.Add(this, [](const ErrorPtr& error) { LogVendorFailure("SIWA", error); });
        Add(apple, true);
        break;
    }
    case LoginType::Facebook:
        if (_d.Facebook->IsFacebookStatusRetrieved() && _d.Facebook->IsFacebookReachable()) {
            const auto facebook = steps.FacebookLogin();
            facebook->OnSucceeded.Add(this, [] { Logger::Info("[LoginFlowEvent] Vendor Login Success: FACEBOOK"); });
            facebook->OnFailed.Add(this, [](const ErrorPtr& error) { LogVendorFailure("FACEBOOK", error); });
            Add(facebook, true);
        }
        Add(steps.FirstPartyToken(loginType), false);
        break;
    default: break;
    }
    Add(steps.Login(loginType, std::move(testUserId)), true);
    Add(steps.LegalCheck(), false);
    const auto postLogin = steps.PostLogin();
    postLogin->OnSucceeded.Add(this, [this] {
        if (_d.OnUserAuthenticated)
            _d.OnUserAuthenticated();
    });
    Add(postLogin, true);
}

void LoginFlowEvent::Add(const QueueableEventPtr& step, bool forwardProgress)
{
    if (forwardProgress)
        step->OnProgressUpdate.Add(this, [this](int progress) {
            if (_callbacks.OnProgress)
                _callbacks.OnProgress(progress);
        });
    Enqueue(step);
}

void LoginFlowEvent::LogVendorFailure(const std::string& vendor, const ErrorPtr& error)
{
    const std::string message = error ? error->ErrorMessage() : std::string();
    // The social network reports its failures as a JSON object; anything else is logged as it stands.
    try {
        const auto parsed = Platform::JsonValue::Parse(message);
        if (parsed.IsObject()) {
            const auto* cancelled = parsed.Find("cancelled");
            const bool userCancelled = cancelled && cancelled->ToString() == "true";
            Logger::Error("[LoginFlowEvent] Vendor Login Failed: vendor {0}, errorMessage {1}", vendor,
                          userCancelled ? std::string("user_cancelled") : message);
            return;
        }
    } catch (const std::exception&) {
        // Not JSON: logged below.
    }
    Logger::Error("[LoginFlowEvent] Vendor Login Failed: vendor {0}, error {1}", vendor, message);
}

} // namespace Quadrel::Core
