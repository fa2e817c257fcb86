#include "Packages/CorvaneAuthentication/AttributeEmailCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Runtime/Strings.h"

namespace Corvane::Authentication::Command {

CommandResult<AccountDetails> AttributeEmailCommand::Recategorised(const CommandStatus& failed) const
{
    return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo::CopyOf(AuthenticationFlowUtils::ErrorOf(failed), ErrorCategory()));
}

Task<> AttributeEmailCommand::EmailAttributionComplete(std::string email, bool createOrAttach)
{
    const Services::ShowOptInConsentResult consent = co_await Context().GetConsentSettings(email);
    Tracking().EmailAttributionConfirmationAction(TrackPromptAction::View,
                                                  consent.ShowConsent ? "optin_requested" : "na");
    OptInChoice choice =
        co_await Context().CallbackMapper()->OnPromptEmailAttributionComplete(email, ConsentSettings(consent));
    if (!consent.ShowConsent)
        choice = OptInChoice::NoChoice;
    Tracking().EmailAttributionConfirmationAction(TrackPromptAction::Success,
                                                  AuthenticationFlowTrackingUtils::OptInDecisionContext(choice));
    Context()
        .SetEmailOptIn(choice, createOrAttach ? Services::OptOutStatusInputType::CreateAccount
                                              : Services::OptOutStatusInputType::EmailAttribution)
        .Forget();
}

CommandTask<AccountDetails> AttributeEmailCommand::OnExecute()
{
    using S = Services::EmailAttributionState;
    switch (Context().GetEmailAttributionState()) {
    case S::UserAccountNotCreated:
    case S::EmailNotAttached: {
        const auto attached = co_await Context().Launcher().Attach(AuthenticationMethod::CorvaneEmailUnverified,
                                                                   Services::AuthContext::AttributeEmail);
        if (!attached.IsSuccessful())
            co_return attached;
        const auto& user = attached.SuccessValue().User;
        co_await EmailAttributionComplete(user && user->Email ? user->Email->Id.value_or("") : std::string(), true);
        co_return attached;
    }
    case S::GameAccountNotCreated:
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::NoAccountForEmailAttribution, ErrorCategory()));
    case S::AttributedAndVerified:
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::EmailAlreadyAttributed, ErrorCategory()));
    default: break;
    }
    const std::weak_ptr<AttributeEmailCommand> self =
        std::static_pointer_cast<AttributeEmailCommand>(shared_from_this());
    const auto& email = Context().Account()->User->Email;
    co_return co_await Context().CallbackMapper()->OnPromptEmailAttribution(
        Context().Tracking(), email ? email->Id : std::nullopt, [self](LoginCredentials credentials) {
            if (const auto live = self.lock())
                return live->OnAttributionSubmit(std::move(credentials));
            return CommandTask<AccountDetails>::FromResult(CommandResult<AccountDetails>::Error(
                IdentityErrorInfo(IdentityError::Canceled, IdentityErrorCategory::EmailAttribution)));
        });
}

CommandTask<AccountDetails> AttributeEmailCommand::OnAttributionSubmit(LoginCredentials loginCredentials)
{
    const std::optional<AccountDetails> current = Context().Account();
    const bool ready = current && current->Game && current->Game->PlayerId && current->User && current->User->Email &&
                       current->User->Email->Id && !current->User->Email->Id->empty();
    if (!ready)
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::Preconditions, ErrorCategory()));
    if (!loginCredentials.Identifier || loginCredentials.Identifier->empty())
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo(IdentityError::EmailAddressInvalid, ErrorCategory()));
    const std::string submitted = *loginCredentials.Identifier;
    const Services::EmailState& state = *current->User->Email;
    if (Runtime::EqualsIgnoreCase(submitted, *state.Id)) {
        Tracking().EmailAttributionAction(TrackPromptAction::Confirm, std::nullopt);
        if (!state.Verified) {
            const auto verified =
                co_await Context().Launcher().VerifyEmail(submitted, Services::AuthContext::AttributeEmail);
            if (!verified.IsSuccessful())
                co_return Recategorised(verified);
            const LoginCredentials& proof = verified.SuccessValue().Login;
            const auto signedIn = co_await Context().Launcher().LoginAccount(
                current, Services::SecurityLoginCredentials{Services::SecurityLoginType::CorvaneEmailToken,
                                                            proof.Identifier, proof.Secret});
            if (!signedIn.IsSuccessful())
                co_return Recategorised(signedIn);
        }
        const auto attributed =
            co_await IdentityService().AttributeEmail(current->Game->PlayerId->Value(), submitted, "en_US");
        if (!attributed.IsSuccessful())
            co_return CommandResult<AccountDetails>::Error(
                IdentityErrorInfo::FromService(attributed.ErrorValue(), ErrorCategory()));
        AccountDetails account = Context().Account().value_or(*current);
        const auto& answer = attributed.SuccessValue();
        account.UpdateAccountInfo(Services::AccountInfo{answer && answer->Game ? answer->Game : account.Game,
                                                        answer ? answer->User : std::nullopt});
        Context().SaveAndSetSession(account);
    } else {
        Tracking().EmailAttributionAction(TrackPromptAction::Update, std::nullopt);
        const auto updated = co_await Context().Launcher().UpdateEmail(loginCredentials);
        if (!updated.IsSuccessful())
            co_return Recategorised(updated);
    }
    const auto& user = Context().Account() ? Context().Account()->User : std::nullopt;
    if (user && user->Email && user->Email->Attributed) {
        co_await EmailAttributionComplete(submitted, false);
        co_return CommandResult<AccountDetails>::Success(*Context().Account());
    }
    co_return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo(IdentityError::EmailAttributionFailed, ErrorCategory()));
}

} // namespace Corvane::Authentication::Command
