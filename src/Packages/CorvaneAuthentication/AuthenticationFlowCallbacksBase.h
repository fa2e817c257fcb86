#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/CaptchaChallengeFlowBase.h"
#include "Packages/CorvaneAuthentication/CorvaneAccountAuthCodeFlowBase.h"
#include "Packages/CorvaneAuthentication/CorvaneAccountLoginFlowBase.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Runtime/Task.h"

#include <memory>
#include <string>

namespace Corvane::Authentication {

/// How the first-version flows ask the app: each prompt hands the app a flow that it drives from its own screen.
class AuthenticationFlowCallbacksBase : public virtual Object
{
public:
    /// The app asks for a login identifier and drives the flow.
    virtual void OnPromptUserAccountLogin(std::shared_ptr<CorvaneAccountLoginFlowBase> loginFlow) = 0;
    virtual Task<SecurityMethodChoice> OnHandleSecurityChallenge(std::string identifier,
                                                                 Services::SecurityChallengeInfo info) = 0;
    /// The app asks for the code sent to the flow's address.
    virtual void OnPromptAuthCode(std::shared_ptr<CorvaneAccountAuthCodeFlowBase> authCodeFlow) = 0;
    /// The app asks for the new address of the account.
    virtual void OnPromptEmailChange(std::shared_ptr<CorvaneAccountLoginFlowBase> loginFlow) = 0;
    /// The app shows the captcha and answers it through the flow.
    virtual void OnPromptCaptcha(std::shared_ptr<CaptchaChallengeFlowBase> flow) = 0;
    virtual Task<ConfirmCreateResult> OnConfirmCreateAccount(std::string emailAddress, bool displayOptIn);
    virtual Task<> OnVerificationLinkSent(std::string emailAddress);
};

} // namespace Corvane::Authentication
