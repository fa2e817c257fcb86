#include "Packages/CorvaneAuthentication/AuthenticationFlowSettings.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Authentication {

Task<ConfirmCreateResult> AuthenticationFlowCallbacksBase::OnConfirmCreateAccount(std::string, bool)
{
    return Task<ConfirmCreateResult>::FromResult(ConfirmCreateResult(true, OptInChoice::NoChoice));
}

Task<> AuthenticationFlowCallbacksBase::OnVerificationLinkSent(std::string)
{
    return Task<>::Completed();
}

Task<SecurityMethodChoice> AuthenticationFlowCallbacksNoOp::OnHandleSecurityChallenge(std::string,
                                                                                      Services::SecurityChallengeInfo)
{
    return Task<SecurityMethodChoice>::Canceled();
}

Task<ConfirmCreateResult> AuthenticationFlowCallbacksNoOp::OnConfirmCreateAccount(std::string, bool)
{
    return Task<ConfirmCreateResult>::FromResult(ConfirmCreateResult(false, OptInChoice::No));
}

namespace V2 {

Task<ConfirmCreateResult> AuthenticationFlowCallbacksBase::OnConfirmCreateAccount(std::string, bool, bool)
{
    return Task<ConfirmCreateResult>::FromResult(ConfirmCreateResult(true, OptInChoice::NoChoice));
}

Task<ConfirmCreateResult> AuthenticationFlowCallbacksBase::OnConfirmCreateAccount(std::string emailAddress,
                                                                                  ConsentSettings consentSettings)
{
    return OnConfirmCreateAccount(std::move(emailAddress), consentSettings.DisplayOptIn,
                                  consentSettings.DisplayDoubleOptIn);
}

Task<> AuthenticationFlowCallbacksBase::OnVerificationLinkSent(std::string)
{
    return Task<>::Completed();
}

Task<FrictionlessRecoveryChoice> AuthenticationFlowCallbacksBase::OnFrictionlessRecovery(FrictionlessRecovery)
{
    return Task<FrictionlessRecoveryChoice>::FromResult(FrictionlessRecoveryChoice::RecoverOrCreateAttached);
}

Task<> AuthenticationFlowCallbacksBase::OnPromptEmailAttribution(std::shared_ptr<CorvaneAccountLoginFlowBase> loginFlow,
                                                                 std::string)
{
    // Left open, the flow would never end and the attribution that asked would wait for good.
    if (loginFlow)
        loginFlow->Cancel();
    return Task<>::Completed();
}

Task<OptInChoice> AuthenticationFlowCallbacksBase::OnPromptEmailAttributionComplete(std::string, ConsentSettings)
{
    return Task<OptInChoice>::FromResult(OptInChoice::NoChoice);
}

Task<RecoveryChoice> AuthenticationFlowCallbacksBase::OnPromptAccountRecovery(std::optional<AccountDetails>,
                                                                              AttachConflict, AuthenticationMethod)
{
    return Task<RecoveryChoice>::FromResult(RecoveryChoice::AttachConflictPassthrough);
}

void AuthenticationFlowCallbacksBase::OnGameAccountChanged(const std::optional<AccountDetails>&,
                                                           const std::optional<AccountDetails>&)
{}

Task<> AuthenticationFlowCallbacksBase::OnVyisTokenExpired(std::optional<AccountDetails>)
{
    return Task<>::Completed();
}

Task<> AuthenticationFlowCallbacksBase::OnVyisTokenInvalid(std::optional<AccountDetails>)
{
    return Task<>::Completed();
}

Task<SecurityMethodChoice>
Impl::AuthenticationFlowCallbacksNoOp::OnHandleSecurityChallenge(std::string, Services::SecurityChallengeInfo)
{
    return Task<SecurityMethodChoice>::Canceled();
}

Task<ConfirmCreateResult> Impl::AuthenticationFlowCallbacksNoOp::OnConfirmCreateAccount(std::string, ConsentSettings)
{
    return Task<ConfirmCreateResult>::FromResult(ConfirmCreateResult(false, OptInChoice::No));
}

} // namespace V2

namespace {

Task<FrictionlessRecoveryChoice> RecoverOrCreate(FrictionlessRecovery)
{
    return Task<FrictionlessRecoveryChoice>::FromResult(FrictionlessRecoveryChoice::RecoverOrCreateAttached);
}

} // namespace

AuthenticationFlowSettings::Builder::Builder() : _handleFrictionlessRecovery(&RecoverOrCreate) {}

AuthenticationFlowSettings::Builder::Builder(std::shared_ptr<AuthenticationFlowCallbacksBase> legacyCallbacks) :
    Builder()
{
    if (Core::Preconditions::NotNull(legacyCallbacks, "legacyCallbacks"))
        AuthFlowCallbacksLegacy = std::move(legacyCallbacks);
}

AuthenticationFlowSettings::Builder::Builder(std::shared_ptr<V2::AuthenticationFlowCallbacksBase> callbacks) : Builder()
{
    if (Core::Preconditions::NotNull(callbacks, "callbacks"))
        AuthenticationFlowCallbacks = std::move(callbacks);
}

AuthenticationFlowSettings::Builder::Builder(std::shared_ptr<V2::AuthenticationFlowCallbacksBase> callbacks,
                                             std::shared_ptr<AuthenticationFlowCallbacksBase> legacyCallbacks) :
    Builder()
{
    Core::MultiPreconditions checks;
    checks.NotNull(callbacks, "callbacks");
    checks.NotNull(legacyCallbacks, "legacyCallbacks");
    if (!checks.IsSuccessful())
        return;
    AuthenticationFlowCallbacks = std::move(callbacks);
    AuthFlowCallbacksLegacy = std::move(legacyCallbacks);
}

AuthenticationFlowSettings::Builder::Builder(std::shared_ptr<const AuthenticationFlowSettings> settings) : Builder()
{
    Core::MultiPreconditions checks;
    checks.NotNull(settings, "settings");
    if (settings)
        checks.NotNullOrEmpty(settings->Locale(), "locale");
    if (!checks.IsSuccessful())
        return;
    _handleFrictionlessRecovery = settings->HandleFrictionlessRecovery();
    Locale = settings->Locale();
    DisableSso = settings->DisableSso();
    CustomAttributes = settings->CustomAttributes();
    AuthFlowCallbacksLegacy = settings->AuthFlowCallbacksLegacy();
    AuthenticationFlowCallbacks = settings->AuthenticationFlowCallbacks();
}

std::shared_ptr<AuthenticationFlowSettings> AuthenticationFlowSettings::Builder::Build() const
{
    auto settings = New<AuthenticationFlowSettings>();
    settings->_handleFrictionlessRecovery = _handleFrictionlessRecovery;
    settings->_locale = Locale;
    settings->_disableSso = DisableSso;
    settings->_customAttributes = CustomAttributes;
    settings->_legacy = AuthFlowCallbacksLegacy;
    settings->_callbacks = AuthenticationFlowCallbacks;
    return settings;
}

} // namespace Corvane::Authentication
