#include "Packages/CorvaneAuthentication/PromptEmailVerificationCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/IdentityCommandHelpers.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"
#include "Packages/CorvaneServices/Identity/IdentityErrors.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;

using C = IdentityServiceErrorCategory;

Task<V2::CredentialsResult> PromptEmailVerificationCommand::Submit(LoginCredentials credentials)
{
    const auto verified = co_await IdentityService().VerifyEmailAuth(_email, credentials.Secret, Settings().Locale());
    if (verified.IsSuccessful() && verified.SuccessValue() && verified.SuccessValue()->Token)
        co_return V2::CredentialsResult::Success(
            LoginCredentials{AuthenticationMethod::EmailToken, _email, verified.SuccessValue()->Token, std::nullopt});
    const IdentityServiceError error = verified.IsSuccessful() ? EmptyAnswer() : verified.ErrorValue();
    if (error.Category == C::AuthMalformed || error.Category == C::MalformedRequest) {
        static_cast<void>(co_await RequestAuthCode());
        co_return V2::CredentialsResult::Error(IdentityErrorInfo(IdentityError::AuthenticationCodeExpired,
                                                                 ErrorCategory(), "Authentictaion code expired"));
    }
    co_return V2::CredentialsResult::Error(IdentityErrorInfo::FromService(error, ErrorCategory()));
}

Task<V2::CodeStatus> PromptEmailVerificationCommand::RequestAuthCode()
{
    const auto [context, requireVerification] = EmailAuthContextOf(_authContext);
    const auto started = co_await IdentityService().InitEmailAuth(_email, Settings().Locale(), std::nullopt, context,
                                                                  requireVerification);
    if (!started.IsSuccessful())
        co_return V2::CodeStatus::Error(
            IdentityErrorInfo::FromService(started.ErrorValue(), ErrorCategory(),
                                           Runtime::Format("PromptAuthCodeLoop.RequestAuthCode failed with: {0}.",
                                                           EnumName(started.ErrorValue().Category))));
    if (!started.SuccessValue() || !started.SuccessValue()->RequireVerification)
        co_return V2::CodeStatus::Error(IdentityErrorInfo(IdentityError::ServerInternal, ErrorCategory(),
                                                          "RequireVerification is false in response."));
    co_return V2::CodeStatus::Success();
}

CommandTask<LoginCredentials> PromptEmailVerificationCommand::OnExecute()
{
    auto delegates = DelegatesOf(std::static_pointer_cast<PromptEmailVerificationCommand>(shared_from_this()),
                                 IdentityErrorInfo(IdentityError::Canceled, ErrorCategory()));
    co_return co_await Context().CallbackMapper()->OnPromptEmailVerificationAuthCode(
        Context().Tracking(), _email, _authContext, std::move(delegates.Submit), std::move(delegates.RequestAuthCode),
        std::move(delegates.SubmitLegacy), std::move(delegates.RequestAuthCodeLegacy));
}

} // namespace Corvane::Authentication::Command
