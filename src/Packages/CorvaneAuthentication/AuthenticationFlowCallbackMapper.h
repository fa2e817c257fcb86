#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowSettings.h"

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
