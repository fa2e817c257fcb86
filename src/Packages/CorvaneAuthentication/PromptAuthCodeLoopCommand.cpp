#include "Packages/CorvaneAuthentication/PromptAuthCodeLoopCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/IdentityCommandHelpers.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityAnswers.h"
#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"
#include "Packages/CorvaneServices/Identity/IdentityErrors.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;

using C = IdentityServiceErrorCategory;

Task<V2::CodeStatus> PromptAuthCodeLoopCommand::RequestAuthCode()
{
    const LoginCredentials credentials = UnverifiedEmail(_emailAddress);
    const auto requested =
        _authContext == Services::AuthContext::Verify
            ? co_await IdentityService().VerifyAccount(credentials, Settings().Locale(), std::nullopt)
            : co_await IdentityService().RequestAuthCode(credentials, Settings().Locale(), _authContext);
    if (!requested.IsSuccessful())
        co_return V2::CodeStatus::Error(IdentityErrorInfo::FromService(requested.ErrorValue(), ErrorCategory()));
    const auto method = requested.SuccessValue().value_or(Services::VerificationMethod::Code);
    if (method != Services::VerificationMethod::Code)
        co_return V2::CodeStatus::Error(
            IdentityErrorInfo(IdentityError::VerificationMethodInvalid, ErrorCategory(),
                              "Wrong Verification method in response: " + EnumName(method)));
    co_return V2::CodeStatus::Success();
}

Task<V2::CredentialsResult> PromptAuthCodeLoopCommand::Submit(LoginCredentials credentials)
{
    const auto info = co_await IdentityService().Info(credentials, Settings().CustomAttributes());
    if (info.IsSuccessful())
        co_return V2::CredentialsResult::Success(credentials);
    const IdentityServiceError error = info.ErrorValue();
    if (error.Category == C::AuthMalformed || error.Category == C::MalformedRequest) {
        static_cast<void>(co_await RequestAuthCode());
        co_return V2::CredentialsResult::Error(IdentityErrorInfo::FromService(
            error, IdentityError::AuthenticationCodeExpired, ErrorCategory(), "Authenticaiton Secred Expired"));
    }
    co_return V2::CredentialsResult::Error(IdentityErrorInfo::FromService(error, ErrorCategory()));
}

CommandTask<LoginCredentials> PromptAuthCodeLoopCommand::OnExecute()
{
    auto delegates = DelegatesOf(std::static_pointer_cast<PromptAuthCodeLoopCommand>(shared_from_this()),
                                 IdentityErrorInfo(IdentityError::Canceled, ErrorCategory()));
    co_return co_await Context().CallbackMapper()->OnPromptAuthCode(
        Context().Tracking(), _emailAddress, _authContext, std::move(delegates.Submit),
        std::move(delegates.RequestAuthCode), std::move(delegates.SubmitLegacy),
        std::move(delegates.RequestAuthCodeLegacy));
}

} // namespace Corvane::Authentication::Command
