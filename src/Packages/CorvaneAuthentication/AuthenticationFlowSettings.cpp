/*
 * Gathers the values of the settings in a Builder and copies them into a new settings object. The
 * constructors with arguments first delegate to the default one, which installs the recovery
 * handler, and take over what they were given only once its preconditions hold. A failed check
 * therefore still leaves a builder that can be filled in and built.
 */
#include "Packages/CorvaneAuthentication/AuthenticationFlowSettings.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Authentication {

namespace {

Task<FrictionlessRecoveryChoice> RecoverOrCreate(FrictionlessRecovery)
{
    // The task is already complete and the argument isn't looked at, so the default handler gives
    // this one choice for every recovery.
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
    // Both checks have run by now. One null pointer drops the other callbacks object too, so
    // legacy callbacks given beside null callbacks aren't stored.
    if (!checks.IsSuccessful())
        return;
    AuthenticationFlowCallbacks = std::move(callbacks);
    AuthFlowCallbacksLegacy = std::move(legacyCallbacks);
}

AuthenticationFlowSettings::Builder::Builder(std::shared_ptr<const AuthenticationFlowSettings> settings) : Builder()
{
    Core::MultiPreconditions checks;
    checks.NotNull(settings, "settings");
    // The locale can be read only from an existing object; for null settings the check above
    // decides alone.
    if (settings)
        checks.NotNullOrEmpty(settings->Locale(), "locale");
    // Nothing has been copied yet. Settings with an empty locale and DisableSso true thus give a
    // builder with "en_US" and false.
    if (!checks.IsSuccessful())
        return;
    _handleFrictionlessRecovery = settings->HandleFrictionlessRecovery();
    Locale = settings->Locale();
    DisableSso = settings->DisableSso();
    CustomAttributes = settings->CustomAttributes();
    // Both callbacks objects are shared with the source settings, not cloned.
    AuthFlowCallbacksLegacy = settings->AuthFlowCallbacksLegacy();
    AuthenticationFlowCallbacks = settings->AuthenticationFlowCallbacks();
}

std::shared_ptr<AuthenticationFlowSettings> AuthenticationFlowSettings::Builder::Build() const
{
    // Copies rather than moves, so the builder keeps its values and a second call gives a separate
    // object that shares the same callbacks. The values aren't checked again here.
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
