#include "Packages/CorvaneAuthentication/V2/AuthenticationFlowCallbacksNoOp.h"

namespace Corvane::Authentication::V2::Impl {

Task<SecurityMethodChoice> AuthenticationFlowCallbacksNoOp::OnHandleSecurityChallenge(std::string,
                                                                                      Services::SecurityChallengeInfo)
{
    return Task<SecurityMethodChoice>::Canceled();
}

Task<ConfirmCreateResult> AuthenticationFlowCallbacksNoOp::OnConfirmCreateAccount(std::string, ConsentSettings)
{
    return Task<ConfirmCreateResult>::FromResult(ConfirmCreateResult(false, OptInChoice::No));
}

} // namespace Corvane::Authentication::V2::Impl
