#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/CaptchaChallengeFlowBase.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountAuthCodeFlowBase.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountLoginFlowBase.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Authentication::V2 {

/// How the second-version flows ask and tell the app; every answer but the security challenge has a default.
class AuthenticationFlowCallbacksBase : public virtual Object
{
public:
    /// The app asks for a login identifier and drives the flow.
    virtual void OnPromptUserAccountLogin(std::shared_ptr<CorvaneAccountLoginFlowBase> loginFlow) = 0;
    virtual Task<SecurityMethodChoice> OnHandleSecurityChallenge(std::string identifier,
                                                                 Services::SecurityChallengeInfo info) = 0;
    /// The app asks for the code sent to the flow's address.
    virtual void OnPromptAuthCode(std::shared_ptr<CorvaneAccountAuthCodeFlowBase> authCodeFlow) = 0;
    virtual void OnPromptEmailChange(std::shared_ptr<CorvaneAccountLoginFlowBase> loginFlow) = 0;
    virtual void OnPromptCaptcha(std::shared_ptr<CaptchaChallengeFlowBase> flow) = 0;
    virtual Task<ConfirmCreateResult> OnConfirmCreateAccount(std::string emailAddress, bool displayOptIn,
                                                             bool displayDoubleOptIn);
    virtual Task<ConfirmCreateResult> OnConfirmCreateAccount(std::string emailAddress, ConsentSettings consentSettings);
    virtual Task<> OnVerificationLinkSent(std::string emailAddress);
    virtual Task<FrictionlessRecoveryChoice> OnFrictionlessRecovery(FrictionlessRecovery recovery);
    /// By default the attribution is declined: the flow is cancelled, so that the operation that asked ends.
    virtual Task<> OnPromptEmailAttribution(std::shared_ptr<CorvaneAccountLoginFlowBase> loginFlow,
                                            std::string currentEmail);
    virtual Task<OptInChoice> OnPromptEmailAttributionComplete(std::string emailAddress,
                                                               ConsentSettings consentSettings);
    virtual Task<RecoveryChoice> OnPromptAccountRecovery(std::optional<AccountDetails> currentAccount,
                                                         AttachConflict attachConflict, AuthenticationMethod method);
    virtual void OnGameAccountChanged(const std::optional<AccountDetails>& currentAccount,
                                      const std::optional<AccountDetails>& oldAccount);
    virtual Task<> OnVyisTokenExpired(std::optional<AccountDetails> account);
    virtual Task<> OnVyisTokenInvalid(std::optional<AccountDetails> account);
};

} // namespace Corvane::Authentication::V2
