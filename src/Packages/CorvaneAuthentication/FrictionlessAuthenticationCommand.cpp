/*
 * Signs the player in without asking for input where that is possible. It tries the stored shared
 * token first and then the channels in their order, and stops at the first login that works. The
 * app is then asked whether to use that login: a yes leads to create-or-recover through the
 * launcher. A cancel, like a search that found nothing, leads to a new account without a login.
 */
#include "Packages/CorvaneAuthentication/FrictionlessAuthenticationCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Authentication::Command {

CommandTask<AccountDetails> FrictionlessAuthenticationCommand::OnExecute()
{
    std::optional<LoginCredentials> found;
    const auto stored = Context().SsoTokenStore()->Get();
    if (stored && !Settings().DisableSso()) {
        Tracking().FlowStep(AuthenticationMethod::CorvaneSso, TrackFlowState::ConnectFrictionless,
                            TrackPromptAction::Submit);
        Tracking().FlowStep(AuthenticationMethod::CorvaneSso, TrackFlowState::ConnectFrictionless,
                            TrackPromptAction::Success);
        // The identifier and the token may each be absent from the stored record; the login is
        // then built without them, and `UserAccountExists` decides whether it is of use.
        const LoginCredentials sso{AuthenticationMethod::CorvaneSso,
                                   stored->User && stored->User->Id ? std::optional(stored->User->Id->ToString())
                                                                    : std::nullopt,
                                   stored->Sso ? stored->Sso->Token : std::nullopt, std::nullopt};
        try {
            const auto exists = co_await IdentityService().UserAccountExists(sso);
            if (exists.IsSuccessful() && exists.SuccessValue().value_or(false))
                found = sso;
        } catch (const std::exception&) {
            // An unanswered check only means that the token cannot be used.
        }
    }
    for (const auto& channel : Context().Channels()) {
        // Tested at the top of the loop, so that a usable shared token keeps the channels from
        // being contacted at all.
        if (found)
            break;
        if (!channel->SupportsFrictionless())
            continue;
        try {
            const auto login = co_await channel->LoginFrictionless();
            if (login.IsSuccessful())
                found = login.SuccessValue();
        } catch (const std::exception&) {
            // A channel that fails silently leaves the next one to try.
        }
    }
    if (!found)
        co_return co_await Context().Launcher().CreateNewAccount(std::nullopt, std::nullopt);
    const AuthenticationMethod type = found->Type;
    Tracking().FlowStep(type, TrackFlowState::FrictionlessChoice, TrackPromptAction::View);
    const FrictionlessRecoveryChoice choice =
        co_await Context().CallbackMapper()->OnFrictionlessRecovery(FrictionlessRecovery{type});
    switch (choice) {
    case FrictionlessRecoveryChoice::RecoverOrCreateAttached:
        Tracking().FlowStep(type, TrackFlowState::FrictionlessChoice, TrackPromptAction::Success);
        // The login may have no account yet; with true as the last argument one may be created for
        // it.
        co_return co_await Context().Launcher().CreateOrRecoverAccount(*found, true);
    case FrictionlessRecoveryChoice::Cancel:
        Tracking().FlowStep(type, TrackFlowState::FrictionlessChoice, TrackPromptAction::Cancel);
        co_return co_await Context().Launcher().CreateNewAccount(std::nullopt, std::nullopt);
    }
    // A choice that neither case names starts no account operation; it is tracked and returned as
    // an error with the login that was found.
    Tracking().FlowStep(type, TrackFlowState::FrictionlessChoice, TrackPromptAction::Fail,
                        "Unknown: " + EnumName(choice));
    co_return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo(IdentityError::Unknown, IdentityErrorCategory::AccountRecovery,
                          "Unknown FrictionlessRecoveryChoice enum: " + EnumName(choice) + ".", found));
}

} // namespace Corvane::Authentication::Command
