/*
 * Gives the two answers that need a task, both already finished, so no caller is left waiting.
 */
#include "Packages/CorvaneAuthentication/AuthenticationFlowCallbacksNoOp.h"

namespace Corvane::Authentication {

Task<SecurityMethodChoice> AuthenticationFlowCallbacksNoOp::OnHandleSecurityChallenge(std::string,
                                                                                      Services::SecurityChallengeInfo)
{
    return Task<SecurityMethodChoice>::Canceled();
}

// Overrides the base default, which would confirm the creation.
Task<ConfirmCreateResult> AuthenticationFlowCallbacksNoOp::OnConfirmCreateAccount(std::string, bool)
{
    return Task<ConfirmCreateResult>::FromResult(ConfirmCreateResult(false, OptInChoice::No));
}

} // namespace Corvane::Authentication
