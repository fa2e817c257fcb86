#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/PromptFlows.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>
#include <optional>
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

/// Answers every question without the player: prompts and challenges are cancelled, creations not confirmed.
class AuthenticationFlowCallbacksNoOp final : public AuthenticationFlowCallbacksBase
{
public:
    void OnPromptUserAccountLogin(std::shared_ptr<CorvaneAccountLoginFlowBase> loginFlow) override
    {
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

namespace V2 {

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

namespace Impl {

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

} // namespace Impl
} // namespace V2

/// The package's settings, fixed once built but for the locale.
class AuthenticationFlowSettings : public Object
{
public:
    using FrictionlessRecoveryHandler = std::function<Task<FrictionlessRecoveryChoice>(FrictionlessRecovery)>;

    class Builder
    {
    public:
        Builder();
        /// A null callbacks object is a failed precondition and leaves the defaults.
        explicit Builder(std::shared_ptr<AuthenticationFlowCallbacksBase> legacyCallbacks);
        explicit Builder(std::shared_ptr<V2::AuthenticationFlowCallbacksBase> callbacks);
        /// Both or neither are stored.
        Builder(std::shared_ptr<V2::AuthenticationFlowCallbacksBase> callbacks,
                std::shared_ptr<AuthenticationFlowCallbacksBase> legacyCallbacks);
        /// Copies every value of settings that have a locale; otherwise keeps the defaults.
        explicit Builder(std::shared_ptr<const AuthenticationFlowSettings> settings);

        std::shared_ptr<AuthenticationFlowSettings> Build() const;

        std::string Locale = "en_US";
        bool DisableSso = false;
        std::optional<Services::CustomAttributes> CustomAttributes;
        std::shared_ptr<AuthenticationFlowCallbacksBase> AuthFlowCallbacksLegacy;
        std::shared_ptr<V2::AuthenticationFlowCallbacksBase> AuthenticationFlowCallbacks;

    private:
        FrictionlessRecoveryHandler _handleFrictionlessRecovery;
    };

    void ChangeLocale(std::string locale) { _locale = std::move(locale); }

    const FrictionlessRecoveryHandler& HandleFrictionlessRecovery() const { return _handleFrictionlessRecovery; }
    const std::string& Locale() const { return _locale; }
    bool DisableSso() const { return _disableSso; }
    const std::optional<Services::CustomAttributes>& CustomAttributes() const { return _customAttributes; }
    const std::shared_ptr<AuthenticationFlowCallbacksBase>& AuthFlowCallbacksLegacy() const { return _legacy; }
    const std::shared_ptr<V2::AuthenticationFlowCallbacksBase>& AuthenticationFlowCallbacks() const
    {
        return _callbacks;
    }

private:
    FrictionlessRecoveryHandler _handleFrictionlessRecovery;
    std::string _locale;
    bool _disableSso = false;
    std::optional<Services::CustomAttributes> _customAttributes;
    std::shared_ptr<AuthenticationFlowCallbacksBase> _legacy;
    std::shared_ptr<V2::AuthenticationFlowCallbacksBase> _callbacks;
};

} // namespace Corvane::Authentication
