#include "Packages/CorvaneAuthentication/HandleAttachConflictCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Runtime/Strings.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;

using C = IdentityServiceErrorCategory;

CommandTask<AccountDetails> HandleAttachConflictCommand::OnExecute()
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(_errorInfo, "ErrorInfo");
    checks.NotNullStruct(Context().Account(), "Account");
    if (!checks.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const IdentityErrorInfo conflict = *_errorInfo;
    const RecoveryChoice choice = co_await Context().CallbackMapper()->OnPromptAccountRecovery(
        Context().Account(), AttachConflict{conflict.Login.value_or(LoginCredentials{}), conflict.PlayerId},
        _authMethod);
    if (choice == RecoveryChoice::AttachConflictPassthrough)
        co_return CommandResult<AccountDetails>::Error(conflict);
    const auto track = [this, &conflict](TrackPromptAction action, ContextOrError context = std::nullopt) {
        Tracking().RecoverPrompt(std::optional(conflict), action, std::move(context));
    };
    track(TrackPromptAction::View);
    if (choice == RecoveryChoice::Recover) {
        track(TrackPromptAction::Submit);
        const LoginCredentials taken = conflict.Login.value_or(LoginCredentials{});
        const AccountDetails previous = *Context().Account();
        static_cast<void>(co_await Context().Launcher().Logout(true, false));
        // An address taken without a secret is proved by the code mailed to it before the switch: the conflict
        // names the address only, and nothing of it signs the owner in.
        const bool provedByCode =
            AuthenticationFlowUtils::IsCorvaneEmailAccount(taken.Type) && AuthenticationFlowUtils::HasNoSecret(taken);
        const CommandResult<AccountDetails> switched =
            provedByCode ? co_await Context().Launcher().CreateOrRecoverAccountWithEmail(taken, false)
                         : co_await Context().Launcher().CreateOrRecoverAccount(taken, false);
        if (switched.IsSuccessful()) {
            track(TrackPromptAction::Success);
            co_return switched;
        }
        track(TrackPromptAction::Fail, EnumName(conflict.Error));
        const CommandResult<AccountDetails> restored =
            co_await Context().Launcher().LoginAccount(previous, std::nullopt);
        if (!restored.IsSuccessful()) {
            // The sign-out removed the previous account from the store. Unless the service said that it is gone or
            // that its credentials are no good, it is written back, so that a lost connection does not lose it.
            const IdentityErrorInfo error = AuthenticationFlowUtils::ErrorOf(restored);
            const auto category = error.ServiceError ? error.ServiceError->Category : C::Unknown;
            if (category != C::NotFound && category != C::InvalidInstallCredentials)
                Context().AccountStore()->Save(previous);
        }
        co_return switched;
    }
    track(TrackPromptAction::Cancel);
    if (conflict.Login) {
        const auto& channels = Context().LoginChannelsByAuthMethod();
        if (const auto found = channels.find(conflict.Login->Type); found != channels.end())
            co_await AuthenticationFlowUtils::LogoutChannel(found->second);
    }
    co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo(
        IdentityError::Canceled, IdentityErrorCategory::Attach, "Account Recovery canceled by user."));
}

} // namespace Corvane::Authentication::Command
