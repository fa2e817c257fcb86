#include "Packages/CorvaneAuthentication/VerifyEmailLinkOrCodeCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"

namespace Corvane::Authentication::Command {

CommandTask<AccountDetails> VerifyEmailLinkOrCodeCommand::OnExecute()
{
    const bool verifying = _authContext == Services::AuthContext::Verify;
    const AccountDetails current = Context().Account().value_or(AccountDetails{});
    if (!_verificationMethod) {
        if (verifying)
            co_return CommandResult<AccountDetails>::Error(PreconditionError());
        co_return CommandResult<AccountDetails>::Success(current);
    }
    const std::string email = _loginCredentials.Identifier.value_or("");
    if (*_verificationMethod == Services::VerificationMethod::Link) {
        const TrackEmailLinkReason reason =
            verifying ? TrackEmailLinkReason::ManualVerification : TrackEmailLinkReason::OptionalVerification;
        Tracking().EmailLink(reason, TrackPromptAction::View);
        co_await Context().CallbackMapper()->OnVerificationLinkSent(email);
        Tracking().EmailLink(reason, TrackPromptAction::Success);
        co_return CommandResult<AccountDetails>::Success(Context().Account().value_or(current));
    }
    const auto code = co_await Context().Launcher().PromptAuthCodeLoop(email, _authContext);
    if (!code.IsSuccessful() || !code.SuccessValue().Secret) {
        if (verifying)
            co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo(IdentityError::Canceled, ErrorCategory()));
        // The verification was optional: the account stands as it is.
        co_return CommandResult<AccountDetails>::Success(Context().Account().value_or(current));
    }
    co_return co_await Context().Launcher().LoginAccount(
        Context().Account(), Services::SecurityLoginCredentials{Services::SecurityLoginType::CorvaneEmailAuth, email,
                                                                code.SuccessValue().Secret});
}

} // namespace Corvane::Authentication::Command
