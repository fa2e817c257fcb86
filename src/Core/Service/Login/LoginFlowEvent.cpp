/*
 * Assembles one sign-in as a chain of steps chosen by login type, and reports its outcome through
 * the caller's callbacks. The constructor does all the assembly: it records the login type, hooks
 * up the callbacks, then queues an optional vendor or token step, followed by the web login, the
 * legal check and the post-login step. Selected steps pass their progress to the caller, and the
 * vendor steps also have their results written to the local log and, when one is present, the
 * remote logger.
 */
#include "Core/Service/Login/LoginFlowEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Platform/Json/JsonValue.h"

namespace Quadrel::Core {

namespace {

// Same text as LoginEvent::RemoteLogContext, so the flow's records and those of its login step
// share one context.
constexpr const char* RemoteLogContext = "login";

} // namespace

// The makers in `steps` are called here and not kept, so whatever they capture has to live only
// until construction ends. Building a flow already has effects: the session and settings take the
// login type before any step is queued.
LoginFlowEvent::LoginFlowEvent(LoginType loginType, Dependencies dependencies, const Steps& steps,
                               ILoginFlowFactory::FlowCallbacks callbacks, std::optional<std::string> testUserId) :
    _loginType(loginType), _d(std::move(dependencies)), _callbacks(std::move(callbacks))
{
    if (_d.Session)
        _d.Session->SetLastLoginType(loginType);
    if (_d.Settings)
        _d.Settings->CurrentLoginType = loginType;
    Logger::Info("[LoginFlowEvent] Login Start: loginType {0}", loginType);
    if (_d.RemoteLogger) {
        Corvane::Core::VariantMap parameters;
        parameters.Set("loginType", std::string(EnumName(loginType)));
        _d.RemoteLogger->Info("Login Start", RemoteLogContext, std::move(parameters));
    }

    // Raw `this`: the flow owns its steps, so they never outlive it.
    OnSucceeded.AddForEventLifetime(this, [this] {
        if (_callbacks.OnSuccess)
            _callbacks.OnSuccess();
    });
    OnFailed.AddForEventLifetime(this, [this](const ErrorPtr& error) {
        if (_callbacks.OnFailure)
            _callbacks.OnFailure(error);
    });

    // Kinds without a case add nothing here and go straight to the three common steps. Apple
    // therefore queues four steps, and Facebook five when its vendor step is included.
    switch (loginType) {
    case LoginType::FacebookDown: Add(steps.FirstPartyToken(loginType), false); break;
    case LoginType::Apple: {
        const auto apple = steps.AppleLogin();
        apple->OnSucceeded.AddForEventLifetime(this, [this] { LogVendorSuccess("SIWA"); });
        apple->OnFailed.AddForEventLifetime(this, [this](const ErrorPtr& error) { LogAppleFailure(error); });
        Add(apple, true);
        break;
    }
    case LoginType::Facebook:
        // With the status not yet retrieved or the network unreachable, only the vendor step is
        // left out; the token step below is still queued. This kind needs a non-null Facebook
        // service.
        if (_d.Facebook->IsFacebookStatusRetrieved() && _d.Facebook->IsFacebookReachable()) {
            const auto facebook = steps.FacebookLogin();
            facebook->OnSucceeded.AddForEventLifetime(this, [this] { LogVendorSuccess("FACEBOOK"); });
            facebook->OnFailed.AddForEventLifetime(this,
                                                   [this](const ErrorPtr& error) { LogSocialNetworkFailure(error); });
            Add(facebook, true);
        }
        Add(steps.FirstPartyToken(loginType), false);
        break;
    default: break;
    }
    Add(steps.Login(loginType, std::move(testUserId)), true);
    Add(steps.LegalCheck(), false);
    const auto postLogin = steps.PostLogin();
    postLogin->OnSucceeded.AddForEventLifetime(this, [this] {
        if (_d.OnUserAuthenticated)
            _d.OnUserAuthenticated();
    });
    Add(postLogin, true);
}

void LoginFlowEvent::Add(const QueueableEventPtr& step, bool forwardProgress)
{
    // The number is forwarded as the step reports it, with no scaling to the step's place in the
    // chain. Steps added with false stay silent towards the caller.
    if (forwardProgress)
        step->OnProgressUpdate.AddForEventLifetime(this, [this](int progress) {
            if (_callbacks.OnProgress)
                _callbacks.OnProgress(progress);
        });
    Enqueue(step);
}

void LoginFlowEvent::LogVendorSuccess(const std::string& vendor) const
{
    Logger::Info("[LoginFlowEvent] Vendor Login Success: " + vendor);
    if (!_d.RemoteLogger)
        return;
    Corvane::Core::VariantMap parameters;
    parameters.Set("vendor", vendor);
    _d.RemoteLogger->Info("Vendor Login Success", RemoteLogContext, std::move(parameters));
}

void LoginFlowEvent::LogAppleFailure(const ErrorPtr& error) const
{
    const std::string message = error ? error->ErrorMessage() : std::string();
    Logger::Error("[LoginFlowEvent] Vendor Login Failed: vendor SIWA, error {0}", message);
    if (!_d.RemoteLogger)
        return;
    Corvane::Core::VariantMap parameters;
    parameters.Set("vendor", "SIWA");
    parameters.Set("error", message);
    _d.RemoteLogger->Error("Vendor Login Failed", RemoteLogContext, std::move(parameters));
}

// Flattens the error's JSON members into the record's parameters, or falls back to the raw text.
// For example, {"code":4,"cancelled":true} gives entries for both members plus errorMessage
// "user_cancelled", while {"code":4} puts the entire JSON text in errorMessage.
void LoginFlowEvent::LogSocialNetworkFailure(const ErrorPtr& error) const
{
    const std::string message = error ? error->ErrorMessage() : std::string();
    // The social network reports its failures as a JSON object, whose members the record carries; anything else
    // is recorded as it stands, with the reason it could not be read.
    Corvane::Core::VariantMap parameters;
    std::exception_ptr parseFailure;
    try {
        const auto parsed = Platform::JsonValue::Parse(message);
        // Valid JSON of another shape, such as an array, is thrown into the same fallback as
        // unparsable text.
        if (!parsed.IsObject())
            throw Platform::JsonException("the social network's error is not a JSON object");
        for (const auto& member : parsed.AsObject())
            parameters.Set(member.Name, member.Value.IsString() ? member.Value.AsString() : member.Value.ToString());
        const auto* cancelled = parsed.Find("cancelled");
        const bool userCancelled = cancelled && *cancelled == Platform::JsonValue(true);
        parameters.Set("errorMessage", userCancelled ? std::string("user_cancelled") : message);
        Logger::Error("[LoginFlowEvent] Vendor Login Failed: vendor FACEBOOK, errorMessage {0}",
                      userCancelled ? std::string("user_cancelled") : message);
    } catch (const std::exception&) {
        parseFailure = std::current_exception();
        // Starts afresh because the loop may have copied some members before the exception.
        parameters = Corvane::Core::VariantMap();
        parameters.Set("vendor", "FACEBOOK");
        parameters.Set("error", message);
        Logger::Error("[LoginFlowEvent] Vendor Login Failed: vendor FACEBOOK, error {0}", message);
    }
    // parseFailure is still null when the message was read as an object, so an exception is
    // attached only in the fallback case.
    if (_d.RemoteLogger)
        _d.RemoteLogger->Error("Vendor Login Failed", RemoteLogContext, std::move(parameters), parseFailure);
}

} // namespace Quadrel::Core
