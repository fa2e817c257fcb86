/*
 * Supplies the defaults an app may leave alone: account creation is confirmed without an opt-in
 * choice, and a sent link needs nothing.
 */
#include "Packages/CorvaneAuthentication/AuthenticationFlowCallbacksBase.h"

namespace Corvane::Authentication {

Task<ConfirmCreateResult> AuthenticationFlowCallbacksBase::OnConfirmCreateAccount(std::string, bool)
{
    return Task<ConfirmCreateResult>::FromResult(ConfirmCreateResult(true, OptInChoice::NoChoice));
}

Task<> AuthenticationFlowCallbacksBase::OnVerificationLinkSent(std::string)
{
    return Task<>::Completed();
}

} // namespace Corvane::Authentication
