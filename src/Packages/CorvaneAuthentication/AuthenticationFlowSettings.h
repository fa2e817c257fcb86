/*
 * Holds the choices that a sign-in flow reads: a locale, the DisableSso flag, custom attributes,
 * legacy and V2 callbacks and a recovery handler. A caller fills in the public fields of the
 * nested Builder and calls Build, which copies them into an object that is read through getters.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowCallbacksBase.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/V2/AuthenticationFlowCallbacksBase.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Authentication {

/// The package's settings, fixed once built but for the locale.
class AuthenticationFlowSettings : public Object
{
public:
    using FrictionlessRecoveryHandler = std::function<Task<FrictionlessRecoveryChoice>(FrictionlessRecovery)>;

    // Being nested, the builder may write the private fields of the settings, which offer no
    // setter besides ChangeLocale.
    class Builder
    {
    public:
        Builder();
        /// A null callbacks object is a failed precondition and leaves the defaults.
        explicit Builder(std::shared_ptr<AuthenticationFlowCallbacksBase> legacyCallbacks);
        // A bare nullptr fits several of the one-argument constructors and is ambiguous; pass a
        // typed pointer.
        explicit Builder(std::shared_ptr<V2::AuthenticationFlowCallbacksBase> callbacks);
        /// Both or neither are stored.
        Builder(std::shared_ptr<V2::AuthenticationFlowCallbacksBase> callbacks,
                std::shared_ptr<AuthenticationFlowCallbacksBase> legacyCallbacks);
        /// Copies every value of settings that have a locale; otherwise keeps the defaults.
        explicit Builder(std::shared_ptr<const AuthenticationFlowSettings> settings);

        std::shared_ptr<AuthenticationFlowSettings> Build() const;

        // A later assignment isn't checked: an empty locale passes through Build, but the copying
        // constructor then refuses those settings.
        std::string Locale = "en_US";
        bool DisableSso = false;
        std::optional<Services::CustomAttributes> CustomAttributes;
        std::shared_ptr<AuthenticationFlowCallbacksBase> AuthFlowCallbacksLegacy;
        std::shared_ptr<V2::AuthenticationFlowCallbacksBase> AuthenticationFlowCallbacks;

    private:
        // Has no setter: it is either the default handler or the one taken from copied settings.
        FrictionlessRecoveryHandler _handleFrictionlessRecovery;
    };

    // Everyone who shares this object sees the new locale, even through a pointer to const, and so
    // does a reference obtained earlier from Locale().
    void ChangeLocale(std::string locale) { _locale = std::move(locale); }

    const FrictionlessRecoveryHandler& HandleFrictionlessRecovery() const { return _handleFrictionlessRecovery; }
    const std::string& Locale() const { return _locale; }
    bool DisableSso() const { return _disableSso; }
    const std::optional<Services::CustomAttributes>& CustomAttributes() const { return _customAttributes; }
    // Null unless the builder was given legacy callbacks; the same holds for the V2 callbacks
    // below.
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
