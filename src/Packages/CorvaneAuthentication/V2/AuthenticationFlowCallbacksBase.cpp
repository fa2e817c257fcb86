/*
 * Supplies default answers for sign-in callbacks: they confirm, make no choice or do nothing,
 * without asking the user. Those that return a task return a finished one, so a flow that awaits a
 * default goes on at once.
 */
#include "Packages/CorvaneAuthentication/V2/AuthenticationFlowCallbacksBase.h"

namespace Corvane::Authentication::V2 {

// Confirms the creation whatever the address and flags say.
Task<ConfirmCreateResult> AuthenticationFlowCallbacksBase::OnConfirmCreateAccount(std::string, bool, bool)
{
    return Task<ConfirmCreateResult>::FromResult(ConfirmCreateResult(true, OptInChoice::NoChoice));
}

// Reduces the settings to their two display flags and forwards to the other overload, so the
// default answer is written once.
Task<ConfirmCreateResult> AuthenticationFlowCallbacksBase::OnConfirmCreateAccount(std::string emailAddress,
                                                                                  ConsentSettings consentSettings)
{
    return OnConfirmCreateAccount(std::move(emailAddress), consentSettings.DisplayOptIn,
                                  consentSettings.DisplayDoubleOptIn);
}

Task<> AuthenticationFlowCallbacksBase::OnVerificationLinkSent(std::string)
{
    return Task<>::Completed();
}

// The recovery offered is not examined; the same choice is given for each.
Task<FrictionlessRecoveryChoice> AuthenticationFlowCallbacksBase::OnFrictionlessRecovery(FrictionlessRecovery)
{
    return Task<FrictionlessRecoveryChoice>::FromResult(FrictionlessRecoveryChoice::RecoverOrCreateAttached);
}

Task<> AuthenticationFlowCallbacksBase::OnPromptEmailAttribution(std::shared_ptr<CorvaneAccountLoginFlowBase> loginFlow,
                                                                 std::string)
{
    // Left open, the flow would never end and the attribution that asked would wait for good.
    if (loginFlow)
        loginFlow->Cancel();
    return Task<>::Completed();
}

// Ignores the consent settings, so the answer is NoChoice even if they ask for an opt-in to be
// shown.
Task<OptInChoice> AuthenticationFlowCallbacksBase::OnPromptEmailAttributionComplete(std::string, ConsentSettings)
{
    return Task<OptInChoice>::FromResult(OptInChoice::NoChoice);
}

// Passes the conflict through without looking at the account or the method.
Task<RecoveryChoice> AuthenticationFlowCallbacksBase::OnPromptAccountRecovery(std::optional<AccountDetails>,
                                                                              AttachConflict, AuthenticationMethod)
{
    return Task<RecoveryChoice>::FromResult(RecoveryChoice::AttachConflictPassthrough);
}

// Does nothing, so a game that shows account data has to override it to learn of a change.
void AuthenticationFlowCallbacksBase::OnGameAccountChanged(const std::optional<AccountDetails>&,
                                                           const std::optional<AccountDetails>&)
{}

// Takes no step to renew the token or log in again.
Task<> AuthenticationFlowCallbacksBase::OnVyisTokenExpired(std::optional<AccountDetails>)
{
    return Task<>::Completed();
}

Task<> AuthenticationFlowCallbacksBase::OnVyisTokenInvalid(std::optional<AccountDetails>)
{
    return Task<>::Completed();
}

} // namespace Corvane::Authentication::V2
