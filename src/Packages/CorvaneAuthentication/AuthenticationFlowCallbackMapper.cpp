#include "Packages/CorvaneAuthentication/AuthenticationFlowCallbackMapper.h"

#include "Runtime/Exception.h"

namespace Corvane::Authentication::V2::Impl {

AuthenticationFlowCallbackMapper::AuthenticationFlowCallbackMapper(
    std::shared_ptr<const AuthenticationFlowSettings> settings) : _settings(std::move(settings))
{}

bool AuthenticationFlowCallbackMapper::IsUsingLegacyCallbacks() const
{
    return _settings && _settings->AuthFlowCallbacksLegacy();
}

std::shared_ptr<V2::AuthenticationFlowCallbacksBase> AuthenticationFlowCallbackMapper::Callbacks() const
{
    auto callbacks = _settings ? _settings->AuthenticationFlowCallbacks() : nullptr;
    if (!callbacks)
        throw InvalidOperationException("The settings hold no callbacks of the second version");
    return callbacks;
}

Task<> AuthenticationFlowCallbackMapper::OnVerificationLinkSent(std::string emailAddress)
{
    if (IsUsingLegacyCallbacks())
        return _settings->AuthFlowCallbacksLegacy()->OnVerificationLinkSent(std::move(emailAddress));
    return Callbacks()->OnVerificationLinkSent(std::move(emailAddress));
}

Task<ConfirmCreateResult> AuthenticationFlowCallbackMapper::OnConfirmCreateAccount(std::string emailAddress,
                                                                                   ConsentSettings consentSettings)
{
    if (IsUsingLegacyCallbacks())
        return _settings->AuthFlowCallbacksLegacy()->OnConfirmCreateAccount(std::move(emailAddress),
                                                                            consentSettings.DisplayOptIn);
    return Callbacks()->OnConfirmCreateAccount(std::move(emailAddress), consentSettings);
}

Task<SecurityMethodChoice>
AuthenticationFlowCallbackMapper::OnHandleSecurityChallenge(std::string emailAddress,
                                                            Services::SecurityChallengeInfo info)
{
    if (IsUsingLegacyCallbacks())
        return _settings->AuthFlowCallbacksLegacy()->OnHandleSecurityChallenge(std::move(emailAddress),
                                                                               std::move(info));
    return Callbacks()->OnHandleSecurityChallenge(std::move(emailAddress), std::move(info));
}

void AuthenticationFlowCallbackMapper::OnPromptCaptcha(std::shared_ptr<CaptchaChallengeFlowBase> flow)
{
    if (IsUsingLegacyCallbacks())
        _settings->AuthFlowCallbacksLegacy()->OnPromptCaptcha(std::move(flow));
    else
        Callbacks()->OnPromptCaptcha(std::move(flow));
}

Task<FrictionlessRecoveryChoice> AuthenticationFlowCallbackMapper::OnFrictionlessRecovery(FrictionlessRecovery recovery)
{
    if (IsUsingLegacyCallbacks())
        return _settings->HandleFrictionlessRecovery()(recovery);
    return Callbacks()->OnFrictionlessRecovery(recovery);
}

Task<OptInChoice> AuthenticationFlowCallbackMapper::OnPromptEmailAttributionComplete(std::string emailAddress,
                                                                                     ConsentSettings consentSettings)
{
    return Callbacks()->OnPromptEmailAttributionComplete(std::move(emailAddress), consentSettings);
}

Task<RecoveryChoice>
AuthenticationFlowCallbackMapper::OnPromptAccountRecovery(std::optional<AccountDetails> currentAccount,
                                                          AttachConflict attachConflict, AuthenticationMethod method)
{
    if (IsUsingLegacyCallbacks())
        return Task<RecoveryChoice>::FromResult(RecoveryChoice::AttachConflictPassthrough);
    return Callbacks()->OnPromptAccountRecovery(std::move(currentAccount), std::move(attachConflict), method);
}

void AuthenticationFlowCallbackMapper::OnGameAccountChanged(const std::optional<AccountDetails>& newAccount,
                                                            const std::optional<AccountDetails>& oldAccount)
{
    if (!IsUsingLegacyCallbacks())
        Callbacks()->OnGameAccountChanged(newAccount, oldAccount);
}

Task<> AuthenticationFlowCallbackMapper::OnVyisTokenExpired(std::optional<AccountDetails> account)
{
    if (IsUsingLegacyCallbacks())
        co_return;
    {
        std::lock_guard lock(_expiredTokenLock);
        if (_handlingTokenExpired)
            co_return;
        _handlingTokenExpired = true;
    }
    // A failed answer of the app must not silence later notifications: the flag is cleared in every case.
    std::exception_ptr failure;
    try {
        co_await Callbacks()->OnVyisTokenExpired(std::move(account));
    } catch (...) {
        failure = std::current_exception();
    }
    {
        std::lock_guard lock(_expiredTokenLock);
        _handlingTokenExpired = false;
    }
    if (failure)
        std::rethrow_exception(failure);
}

Task<> AuthenticationFlowCallbackMapper::OnVyisTokenInvalid(std::optional<AccountDetails> account)
{
    {
        std::lock_guard lock(_invalidTokenLock);
        if (_handlingTokenInvalid)
            co_return;
        _handlingTokenInvalid = true;
    }
    std::exception_ptr failure;
    try {
        if (!IsUsingLegacyCallbacks())
            co_await Callbacks()->OnVyisTokenInvalid(std::move(account));
    } catch (...) {
        failure = std::current_exception();
    }
    {
        std::lock_guard lock(_invalidTokenLock);
        _handlingTokenInvalid = false;
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Corvane::Authentication::V2::Impl
