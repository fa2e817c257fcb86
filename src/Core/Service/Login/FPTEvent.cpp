/*
 * Obtains or renews a token set for the two Facebook sign-in kinds and succeeds at once for the
 * others. Execute chooses a user id, builds a refresh request from the stored set or a fresh
 * request from whichever credential is at hand, and sends it. A reply goes to OnReply, which saves
 * the new set or clears what the server rejected. The failure paths end in Fail, which logs,
 * reports and fails the event. The id chosen in Execute stays in _uid, because OnReply needs it to
 * clear the right stored set.
 */
#include "Core/Service/Login/FPTEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Login/FPTRefreshRequest.h"
#include "Core/Remote/Web/Login/FPTRequest.h"
#include "Core/Remote/Web/Login/LoginResponses.h"
#include "Core/Service/CrashReport/ICrashReportService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Login/ILoginService.h"
#include "Core/Service/LoginWithEmail/ILoginWithEmailService.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Util.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

FPTEvent::FPTEvent(LoginType loginType, Dependencies dependencies) : _loginType(loginType), _d(std::move(dependencies))
{}

void FPTEvent::Execute()
{
    if (_loginType != LoginType::Facebook && _loginType != LoginType::FacebookDown) {
        OnEventSucceeded();
        return;
    }
    std::string endpoint;
    try {
        // The e-mail service is optional. Without it both strings are empty, which rules out the
        // e-mail branch further down.
        const std::string emailToken =
            _d.LoginWithEmail ? _d.LoginWithEmail->MellicAccessToken().value_or(std::string()) : std::string();
        const std::string email =
            _d.LoginWithEmail ? _d.LoginWithEmail->EmailAddress().value_or(std::string()) : std::string();
        // An unknown status counts as reachable, so the saved id is used only after a check has
        // found Facebook unreachable.
        if (!_d.Facebook->IsFacebookStatusRetrieved() || _d.Facebook->IsFacebookReachable()) {
            _uid = _d.User->UserId.value_or(std::string());
            Logger::Info("[FPTEvent] Facebook is reachable. uid = " + _uid);
        } else {
            // With nothing saved the id becomes "0", which the refresh condition below excludes.
            _uid = _d.Prefs->GetString(Constants::PrefKeyFbUserId, "0").value_or("0");
            Logger::Info("[FPTEvent] Facebook is not reachable. uid = " + _uid);
        }
        const auto accessToken = _d.Facebook->GetAccessToken();
        const auto authToken = _d.Facebook->GetAuthenticationToken();
        const bool limited = _d.Facebook->IsUsingLimitedLogin();
        const std::string deviceId = _d.DeviceIds->DeviceId().value_or(std::string());
        const std::string deviceType(BuildInfo::DeviceTypeStr());
        const auto stored = _d.Login->GetFPT(_uid);

        std::shared_ptr<WebRequest> request;
        // A refresh needs both halves of the stored set and a real id. A stored token with an
        // empty secret, for example, leads to a fresh request instead.
        if (stored && stored->Secret && !stored->Secret->empty() && stored->Token && !stored->Token->empty() &&
            _uid != "0") {
            const auto refresh = New<FPTRefreshRequest>();
            refresh->SetDeviceId(deviceId);
            refresh->SetDeviceType(deviceType);
            refresh->SetSecret(*stored->Secret);
            refresh->SetToken(*stored->Token);
            refresh->SetUid(_uid);
            Logger::Info("[FPTEvent] FPT refresh request");
            request = refresh;
        } else {
            const auto fresh = New<FPTRequest>();
            fresh->SetUid(_uid);
            fresh->SetDeviceId(deviceId);
            fresh->SetDeviceType(deviceType);
            Logger::Info("[FPTEvent] new FPT request");
            // The credential has to match the login mode: a limited login sends the authentication
            // token, a full one the access token. The e-mail pair is used only when both of these
            // are absent.
            if (limited && authToken) {
                fresh->SetAuthToken(*authToken);
                Logger::Info("[FPTEvent] set auth token");
            } else if (!limited && accessToken) {
                fresh->SetAccessToken(*accessToken);
                Logger::Info("[FPTEvent] set access token");
            } else if (!accessToken && !authToken && !emailToken.empty()) {
                fresh->SetEmail(email);
                fresh->SetEmailToken(emailToken);
                Logger::Info("[FPTEvent] new FPT request with mellic email address");
            } else {
                // The variable endpoint is still empty here, as it is filled only for a request
                // that will be sent, so the record asks the fresh request for its own.
                auto record = Record(fresh->EndPoint());
                record.Set("errorMessage", "Access token is null and couldn't fetch");
                Fail("Neither a social-network token nor an e-mail sign-in token is available", std::move(record));
                return;
            }
            request = fresh;
        }
        endpoint = request->EndPoint();
        // The reply arrives after Execute has returned; the callbacks keep the event alive until
        // then.
        const auto self = Runtime::Self(this);
        _d.Web->SendRequest<FPTResponse>(
            request, [self, endpoint](FPTResponse response) { self->OnReply(response, endpoint); },
            [self, endpoint](WebError error) {
                auto record = self->Record(endpoint);
                record.Set("errorMessage", error.ErrorMessage());
                record.Set("errorType", std::string(EnumName(error.Type())));
                self->Fail(Format("Fpt response error,{0}: {1}", error.ErrorMessage(), error.Type()),
                           std::move(record));
            });
    } catch (const std::exception& error) {
        // The caught exception is nested in the wrapper, so the report keeps its cause. It has to
        // be taken here, since current_exception yields it only while the handler runs.
        const auto exception =
            std::make_exception_ptr(FPTEventGenericException(error.what(), std::current_exception()));
        if (_d.CrashReports)
            _d.CrashReports->LogException(exception);
        Fail(std::string("FPTEvent failed ") + error.what(), Record({}), exception);
    }
}

Corvane::Core::VariantMap FPTEvent::Record(const std::string& endpoint) const
{
    Corvane::Core::VariantMap record;
    record.Set("loginType", Runtime::ToUpper(EnumName(_loginType)));
    if (!endpoint.empty())
        record.Set("endpoint", endpoint);
    return record;
}

// Handles a reply from the server, granted or refused. Saving has its own try block that returns
// after a failure, so the event succeeds only when the token set has been handed over without an
// exception.
void FPTEvent::OnReply(const FPTResponse& response, const std::string& endpoint)
{
    if (response.Success()) {
        try {
            // The set is filed under the id that the server returned, which may differ from the
            // _uid that was sent.
            const std::string uid = std::to_string(response.Uid);
            _d.Login->SaveFbUserIdToPrefs(uid);
            _d.Login->SaveFPT({.Uid = uid, .Token = response.Token, .Secret = response.Secret});
            Logger::Info("[FPTEvent] FPT Success: token set saved for uid " + uid + ", endpoint " + endpoint);
        } catch (const std::exception& error) {
            const auto exception =
                std::make_exception_ptr(FPTResponseResultException(error.what(), std::current_exception()));
            if (_d.CrashReports)
                _d.CrashReports->LogException(exception);
            Fail(Format("Fpt response success but error occured. {0}", error.what()), Record(endpoint), exception);
            return;
        }
        if (_d.RemoteLogger)
            _d.RemoteLogger->Info("FPT Success", "login", Record(endpoint));
        OnEventSucceeded();
        return;
    }
    const FPTResponseErrorType type = response.ErrorType();
    Logger::Warn("[FPTEvent]::Execute, Fpt response error,{0}: {1}", type,
                 response.ErrorMessage().value_or(std::string()));
    // The error type decides what is stale. A rejected token set is cleared for the id that was
    // sent, so that a later run has none to refresh with; a rejected Facebook token logs out of
    // Facebook instead. Other errors leave both as they are.
    switch (type) {
    case FPTResponseErrorType::INVALID_PREVIOUS_TOKEN:
    case FPTResponseErrorType::NOT_EXISTS_TOKEN_CREDENTIALS:
    case FPTResponseErrorType::INVALID_SECRET: _d.Login->ClearFPT(_uid); break;
    case FPTResponseErrorType::INVALID_FACEBOOK_ACCESS_TOKEN:
    case FPTResponseErrorType::INVALID_FACEBOOK_AUTH_TOKEN: _d.Facebook->Logout(); break;
    default: break;
    }
    auto record = Record(endpoint);
    record.Set("errorMessage", response.ErrorMessage().value_or(std::string()));
    // The event's error carries only a general localized text; the server's own message goes to
    // the log and the record.
    Fail(Util::Localized("generic_error"), std::move(record));
}

// The exception is null unless the failure comes from a catch block. The message is moved last,
// because the log line still needs it.
void FPTEvent::Fail(std::string message, Corvane::Core::VariantMap record, std::exception_ptr exception)
{
    Logger::Error("[FPTEvent] FPT Error: loginType {0}, {1}", _loginType, message);
    if (_d.RemoteLogger)
        _d.RemoteLogger->Error("FPT Error", "login", std::move(record), std::move(exception));
    OnEventFailed(std::make_shared<Error>(ErrorType::LoginFailed, std::move(message)));
}

} // namespace Quadrel::Core
