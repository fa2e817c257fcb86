#include "Packages/CorvaneAuthentication/IdentityCommands.h"

#include "Packages/CorvaneAuthentication/CommandLauncher.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;
using C = IdentityServiceErrorCategory;

namespace {

/// An answer that carried no record: the service said nothing that could be read.
IdentityServiceError EmptyAnswer()
{
    return IdentityServiceError{0, C::RequestParseException, "The answer carried no account.", ""};
}

} // namespace

void CreateNewAccountCommand::Track(TrackPromptAction action, ContextOrError context) const
{
    if (_loginCredentials)
        Tracking().FlowStep(_loginCredentials->Type, TrackFlowState::Create, action, std::move(context));
    else
        Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Create, action, std::move(context));
}

CommandTask<AccountDetails> CreateNewAccountCommand::OnExecute()
{
    Track(TrackPromptAction::Submit);
    const auto created =
        co_await IdentityService().Create(_loginCredentials, Settings().Locale(), std::nullopt, std::nullopt,
                                          _securityLoginCredentials, Settings().CustomAttributes());
    if (created.IsSuccessful() && created.SuccessValue()) {
        Track(TrackPromptAction::Success);
        Context().SaveAndSetSession(AccountDetails::From(*created.SuccessValue(), std::nullopt));
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    const IdentityServiceError error = created.IsSuccessful() ? EmptyAnswer() : created.ErrorValue();
    if (error.Category == C::SecurityChallenge) {
        // The challenge is not answered by this package's flows: the creation ends with the challenge as its error.
        Track(TrackPromptAction::Cancel);
        const auto info = IdentityErrorInfo::FromService(error, ErrorCategory(), error.Message, _loginCredentials);
        Track(TrackPromptAction::Fail, info.ToString());
        co_return CommandResult<AccountDetails>::Error(info, "Create account failed because of security challenge");
    }
    const std::string name = EnumName(error.Category);
    Track(TrackPromptAction::Fail, name);
    co_return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo::FromService(error, ErrorCategory(), "Create account failed: " + name, _loginCredentials));
}

CommandTask<AccountDetails> LoginAccountCommand::OnExecute()
{
    if (!Core::Preconditions::NotNullStruct(_account, "accountToLogin"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const AccountDetails account = *_account;
    Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Refresh, TrackPromptAction::Submit);
    const auto refreshed = co_await IdentityService().RefreshToken(
        account.Install, account.Token, _securityLoginCredentials, account.Sso, Settings().CustomAttributes());
    if (refreshed.IsSuccessful() && refreshed.SuccessValue()) {
        Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Refresh, TrackPromptAction::Success);
        Context().SaveAndSetSession(AccountDetails::FromUpdated(*refreshed.SuccessValue(), account));
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    const IdentityServiceError error = refreshed.IsSuccessful() ? EmptyAnswer() : refreshed.ErrorValue();
    std::string message = "Token issue failed: " + EnumName(error.Category);
    switch (error.Category) {
    case C::NotFound:
        message += " Account Not Found.";
        Context().RemoveAccountCredentials(account);
        co_await Context().CallbackMapper()->OnVyisTokenInvalid(account);
        break;
    case C::SecurityChallenge:
        Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Refresh, TrackPromptAction::Cancel);
        break;
    case C::InvalidInstallCredentials: Context().RemoveAccountCredentials(account); break;
    case C::InvalidVyisToken:
        message += " Can't verify vyis auth token.";
        co_await Context().CallbackMapper()->OnVyisTokenInvalid(account);
        break;
    default: break;
    }
    Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::Refresh, TrackPromptAction::Fail,
                        EnumName(error.Category));
    co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(error, ErrorCategory(), message));
}

CommandTask<AccountDetails> RecoverWithCredentialsCommand::OnExecute()
{
    const auto track = [this](TrackPromptAction action, ContextOrError context = std::nullopt) {
        Tracking().FlowStep(TrackVyisAccount::GameAccount, TrackFlowState::RecoverWithCredentials, action,
                            std::move(context));
    };
    track(TrackPromptAction::Submit);
    const auto recovered =
        co_await IdentityService().RecoverWithCredentials(_installCredentials, Settings().CustomAttributes());
    if (recovered.IsSuccessful() && recovered.SuccessValue()) {
        track(TrackPromptAction::Success);
        Context().SaveAndSetSession(AccountDetails::From(*recovered.SuccessValue(), Context().Account()));
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    const IdentityServiceError error = recovered.IsSuccessful() ? EmptyAnswer() : recovered.ErrorValue();
    track(TrackPromptAction::Fail, EnumName(error.Category));
    if (error.Category == C::SecurityChallenge)
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
            error, IdentityError::Preconditions, ErrorCategory(),
            "Received Security Challenge.The account is not anonymous.Call Login method instead."));
    co_return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo::FromService(error, ErrorCategory(), "Error while attempting to recover the account"));
}

CommandTask<AccountDetails> InvalidateTokensCommand::OnExecute()
{
    const std::optional<AccountDetails> account = Context().Account();
    if (!Core::Preconditions::True(account && account->Install, "Not logged in or no install credentials"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const auto invalidated = co_await IdentityService().Invalidate(account->Install, "en_US");
    if (invalidated.IsSuccessful()) {
        if (_saveNewToken && invalidated.SuccessValue())
            Context().SaveAndSetSession(AccountDetails::FromUpdated(*invalidated.SuccessValue(), *account));
        co_return CommandResult<AccountDetails>::Success(Context().Account().value_or(*account));
    }
    const IdentityServiceError error = invalidated.ErrorValue();
    co_return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo::FromService(error, ErrorCategory(), "Invalidate failed. Message: " + error.Message));
}

CommandTask<AccountDetails> ImpersonateCommand::OnExecute()
{
    if (!Core::Preconditions::NotNullStruct(_impersonatedAccount, "ImpersonatedAccount"))
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    Context().ImpersonateSession(AccountDetails::From(*_impersonatedAccount));
    co_return CommandResult<AccountDetails>::Success(*Context().Account());
}

CommandTask<Core::Unit> LogoutCommand::OnExecute()
{
    const std::optional<AccountDetails> account = Context().Account();
    if (!account)
        co_return CommandResult<Core::Unit>::Error(IdentityErrorInfo(IdentityError::NotLoggedIn, ErrorCategory()));
    if (_silent)
        Context().SetGameAccountNotificationStatus(false);
    std::vector<Task<>> logouts;
    for (const auto& channel : Context().Channels()) {
        const AuthenticationMethod method = channel->Method();
        const bool hasEmail = account->User && account->User->Email;
        const bool hasFacebook = account->User && account->User->Facebook;
        if (AuthenticationFlowUtils::IsCorvaneEmailAccount(method) ? hasEmail
            : method == AuthenticationMethod::Facebook             ? hasFacebook
                                                                   : true)
            logouts.push_back(AuthenticationFlowUtils::LogoutChannel(channel));
    }
    for (const Task<>& logout : logouts) {
        try {
            co_await logout;
        } catch (const std::exception&) {
            // A channel that fails to sign out does not keep the account signed in here.
        }
    }
    // The other devices are signed out first and that outcome is awaited, so that a failure is reported instead of
    // leaving them signed in unnoticed; this device signs out in any case.
    std::optional<IdentityErrorInfo> invalidation;
    if (_allDevices) {
        const CommandResult<AccountDetails> invalidated = co_await Context().Launcher().InvalidateTokens(false);
        if (!invalidated.IsSuccessful())
            invalidation = AuthenticationFlowUtils::ErrorOf(invalidated);
    }
    if (account->Install && account->Install->Identifier)
        Context().AccountStore()->Delete(*account->Install->Identifier);
    if (const auto stored = Context().SsoTokenStore()->Get();
        stored && stored->User && account->User && stored->User->Id == account->User->Id)
        Context().SsoTokenStore()->Delete();
    Context().ClearSession();
    if (_silent)
        Context().SetGameAccountNotificationStatus(true);
    if (invalidation)
        co_return CommandResult<Core::Unit>::Error(IdentityErrorInfo::CopyOf(*invalidation, ErrorCategory()),
                                                   "Signed out here, but the other devices could not be signed out: " +
                                                       invalidation->Message.value_or(""));
    co_return CommandResult<Core::Unit>::Success({});
}

} // namespace Corvane::Authentication::Command
