/*
 * Creates an SDK user context and relays user data to it, one NativeInterface call per setter.
 * Copying from a managed record replays its values through those setters and also routes later
 * player id completions back to that record. Changing the player id updates the shared consent
 * parameters too and then, depending on the mediator notice, either hands over to the shared
 * runner or raises the completion itself.
 */
#include "Packages/CorvaneAds/Context/NativeUserContext.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Model/Text.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerShared.h"
#include "Runtime/Handle.h"

namespace Corvane::Ads {

NativeUserContext::NativeUserContext() : _handle(NativeInterface::CreateUserContext()) {}

NativeUserContext::NativeUserContext(UserContext& source) : NativeUserContext()
{
    if (!IsBlank(source.AppNetworkUserId()))
        SetAppNetworkUserId(source.AppNetworkUserId());
    if (!IsBlank(source.OwnPlayerId()))
        SetPlayerId(source.OwnPlayerId());
    // Subscribed only now: the completion of the player id copied above reaches no one.
    SetPlayerIdCompleted.AddForEventLifetime(
        this, [owner = Runtime::Handle<UserContext>(&source)](UserContext&, bool cmpEnabled) {
            // The source is held through a Runtime handle, and an empty handle ends the forwarding
            // without an error.
            if (owner)
                owner->OnSetPlayerIdCompleted(cmpEnabled);
        });
    const std::pair<OptionalText, void (NativeUserContext::*)(OptionalText)> copied[] = {
        {source.VLiveId(), &NativeUserContext::SetVLiveId},
        {source.VLiveToken(), &NativeUserContext::SetVLiveToken},
        {source.FacebookId(), &NativeUserContext::SetFacebookId},
        {source.FacebookToken(), &NativeUserContext::SetFacebookToken},
        {source.RukId(), &NativeUserContext::SetRukId},
        {source.RukToken(), &NativeUserContext::SetRukToken},
    };
    // With a Facebook id set and a blank Facebook token, for example, just the id is sent.
    for (const auto& [value, setter] : copied)
        if (!IsBlank(value))
            (this->*setter)(value);
    const UserAuthInfo auth = source.GetUserAuthInfo();
    // Runs even when the fields are blank, so a copy makes this SDK call exactly once.
    SetUserAuthInfo(auth.snId, auth.snVyid, auth.SnAuthToken, std::nullopt);
    for (const TargetingParameter& parameter : source.TargetingParameters())
        AddCustomTargetingParameter(parameter);
}

void NativeUserContext::SetAppNetworkUserId(OptionalText value)
{
    NativeInterface::SetAppNetworkUserId(_handle, value);
}

OptionalText NativeUserContext::PlayerId() const
{
    return CurrentPlayerId();
}

// For a null id before the mediator notice, the consent parameters get an empty string, the SDK
// gets the null, and the completion is raised with the consent manager's current CmpEnabled.
void NativeUserContext::SetPlayerId(OptionalText value)
{
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    ConsentManagementParameters::Shared().PlayerId = value.value_or("");
    NativeInterface::SetPlayerId(_handle, value);
    if (shared.MediatorNotice.hasReceivedCallback) {
        // While the constructor runs, the lock gives nothing, because ownership by a shared_ptr
        // begins only afterwards; the runner is then told of the change with a null context.
        const auto owner = weak_from_this().lock();
        // The aliasing form joins the existing reference count; a plain shared_ptr made from this
        // would start a second one and delete the object twice.
        shared.OnPlayerIdChange(owner ? std::shared_ptr<UserContext>(owner, this) : nullptr);
        return;
    }
    OnSetPlayerIdCompleted(ConsentManager::Instance()->CmpEnabled);
}

void NativeUserContext::SetVLiveId(OptionalText value)
{
    NativeInterface::SetVLiveId(_handle, value);
}

void NativeUserContext::SetVLiveToken(OptionalText value)
{
    NativeInterface::SetVLiveToken(_handle, value);
}

void NativeUserContext::SetFacebookId(OptionalText value)
{
    NativeInterface::SetFacebookId(_handle, value);
}

void NativeUserContext::SetFacebookToken(OptionalText value)
{
    NativeInterface::SetFacebookToken(_handle, value);
}

void NativeUserContext::SetRukId(OptionalText value)
{
    NativeInterface::SetRukId(_handle, value);
}

void NativeUserContext::SetRukToken(OptionalText value)
{
    NativeInterface::SetRukToken(_handle, value);
}

void NativeUserContext::SetUserAuthInfo(OptionalText snId, OptionalText snVyid, OptionalText snAuthToken, OptionalText)
{
    NativeInterface::SetUserAuthInfo(_handle, snId, snVyid, snAuthToken);
}

void NativeUserContext::AddCustomTargetingParameter(const TargetingParameter& parameter)
{
    NativeInterface::AddCustomTargetingParameter(_handle, parameter);
}

void NativeUserContext::RemoveCustomTargetingParameter(const std::string& key)
{
    NativeInterface::RemoveCustomTargetingParameter(_handle, key);
}

void NativeUserContext::RemoveAllCustomTargetingParameters()
{
    NativeInterface::RemoveAllCustomTargetingParameters(_handle);
}

} // namespace Corvane::Ads
