#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowSettings.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"

#include <memory>
#include <mutex>

namespace Corvane::Authentication::V2::Impl {

/// Between the package and the app's callbacks: with legacy callbacks in the settings it answers what the legacy
/// contract does not know itself, else it asks the second-version callbacks. Token notifications of one kind are
/// dropped while an earlier one is still with the app.
class AuthenticationFlowCallbackMapper : public Object
{
public:
    explicit AuthenticationFlowCallbackMapper(std::shared_ptr<const AuthenticationFlowSettings> settings);

    /// The app's entry of a login, answered with the account its first good submit signs in, in the flow of the
    /// callbacks' version.
    Task<V2::AccountResult> OnPromptUserAccountLogin(AuthenticationMethod method,
                                                     std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                     Services::AuthContext context, V2::AccountSubmit submit);
    /// The code of an account; empty credentials when the player cancelled. The first version's flow works on the
    /// legacy delegates.
    Task<V2::CredentialsResult> OnPromptAuthCode(std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                 std::string emailAddress, Services::AuthContext context,
                                                 V2::CredentialsSubmit submit, V2::CodeRequest requestAuthCode,
                                                 SecretSubmit legacySubmit, SecretCodeRequest legacyRequestAuthCode);
    /// The code that proves an address.
    Task<V2::CredentialsResult>
    OnPromptEmailVerificationAuthCode(std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                      std::string emailAddress, Services::AuthContext context,
                                      V2::CredentialsSubmit submit, V2::CodeRequest requestAuthCode,
                                      SecretSubmit legacySubmit, SecretCodeRequest legacyRequestAuthCode);
    Task<V2::AccountResult> OnPromptEmailAttribution(std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                                                     std::optional<std::string> currentEmail, V2::AccountSubmit submit);
    Task<> OnVerificationLinkSent(std::string emailAddress);
    Task<ConfirmCreateResult> OnConfirmCreateAccount(std::string emailAddress, ConsentSettings consentSettings);
    Task<SecurityMethodChoice> OnHandleSecurityChallenge(std::string emailAddress,
                                                         Services::SecurityChallengeInfo info);
    void OnPromptCaptcha(std::shared_ptr<CaptchaChallengeFlowBase> flow);
    Task<FrictionlessRecoveryChoice> OnFrictionlessRecovery(FrictionlessRecovery recovery);
    Task<OptInChoice> OnPromptEmailAttributionComplete(std::string emailAddress, ConsentSettings consentSettings);
    Task<RecoveryChoice> OnPromptAccountRecovery(std::optional<AccountDetails> currentAccount,
                                                 AttachConflict attachConflict, AuthenticationMethod method);
    void OnGameAccountChanged(const std::optional<AccountDetails>& newAccount,
                              const std::optional<AccountDetails>& oldAccount);
    Task<> OnVyisTokenExpired(std::optional<AccountDetails> account);
    Task<> OnVyisTokenInvalid(std::optional<AccountDetails> account);

private:
    bool IsUsingLegacyCallbacks() const;
    std::shared_ptr<V2::AuthenticationFlowCallbacksBase> Callbacks() const;

    std::shared_ptr<const AuthenticationFlowSettings> _settings;
    std::mutex _expiredTokenLock;
    std::mutex _invalidTokenLock;
    bool _handlingTokenExpired = false;
    bool _handlingTokenInvalid = false;
};

} // namespace Corvane::Authentication::V2::Impl
