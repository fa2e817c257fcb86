#pragma once

#include "Packages/CorvaneAuthentication/V2/AuthenticationFlowCallbacksBase.h"

#include <memory>
#include <string>

namespace Corvane::Authentication::V2::Impl {

class AuthenticationFlowCallbacksNoOp final : public AuthenticationFlowCallbacksBase
{
public:
    void OnPromptUserAccountLogin(std::shared_ptr<CorvaneAccountLoginFlowBase> loginFlow) override
    {
        loginFlow->Cancel();
    }
    Task<SecurityMethodChoice> OnHandleSecurityChallenge(std::string identifier,
                                                         Services::SecurityChallengeInfo info) override;
    void OnPromptAuthCode(std::shared_ptr<CorvaneAccountAuthCodeFlowBase> authCodeFlow) override
    {
        authCodeFlow->Cancel();
    }
    void OnPromptEmailChange(std::shared_ptr<CorvaneAccountLoginFlowBase> loginFlow) override { loginFlow->Cancel(); }
    void OnPromptCaptcha(std::shared_ptr<CaptchaChallengeFlowBase> flow) override { flow->Cancel(); }
    using AuthenticationFlowCallbacksBase::OnConfirmCreateAccount;
    Task<ConfirmCreateResult> OnConfirmCreateAccount(std::string emailAddress,
                                                     ConsentSettings consentSettings) override;
};

} // namespace Corvane::Authentication::V2::Impl
