/*
 * Serves where nobody can answer a prompt. Every flow is cancelled inside the callback that
 * delivers it, so its outcome is settled before the prompting code gets control back. The notice
 * of a sent link is not overridden and keeps the base's completed task.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowCallbacksBase.h"

#include <memory>
#include <string>

namespace Corvane::Authentication {

/// Answers every question without the player: prompts and challenges are cancelled, creations not confirmed.
class AuthenticationFlowCallbacksNoOp final : public AuthenticationFlowCallbacksBase
{
public:
    void OnPromptUserAccountLogin(std::shared_ptr<CorvaneAccountLoginFlowBase> loginFlow) override
    {
        // The flow is used without a null check, so callers must pass a real one.
        loginFlow->Cancel();
    }
    void OnPromptAuthCode(std::shared_ptr<CorvaneAccountAuthCodeFlowBase> authCodeFlow) override
    {
        authCodeFlow->Cancel();
    }
    void OnPromptEmailChange(std::shared_ptr<CorvaneAccountLoginFlowBase> loginFlow) override { loginFlow->Cancel(); }
    Task<SecurityMethodChoice> OnHandleSecurityChallenge(std::string identifier,
                                                         Services::SecurityChallengeInfo info) override;
    void OnPromptCaptcha(std::shared_ptr<CaptchaChallengeFlowBase> flow) override { flow->Cancel(); }
    Task<ConfirmCreateResult> OnConfirmCreateAccount(std::string emailAddress, bool displayOptIn) override;
};

} // namespace Corvane::Authentication
