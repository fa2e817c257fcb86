/*
 * Mirrors managed context records into SDK objects: a class here creates its object through
 * NativeInterface, keeps the handle and passes later calls on with it. Copying constructors create
 * the object first and then replay the source through the class's own setters, except for the
 * mediator context, which is built from its source in one call. The Zuva context builds on the
 * others, as it is created from the handles of the user, Dravex and mediator parts. A player id
 * change takes a longer route, through the consent parameters and the shared runner state.
 */
#include "Packages/CorvaneAds/Context/NativeContexts.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Model/Text.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerShared.h"

namespace Corvane::Ads {

NativeUserContext::NativeUserContext() : _handle(NativeInterface::CreateUserContext()) {}

// The delegated constructor has to set the handle first, since the setters below send with it.
NativeUserContext::NativeUserContext(UserContext& source) : NativeUserContext()
{
    if (!IsBlank(source.AppNetworkUserId()))
        SetAppNetworkUserId(source.AppNetworkUserId());
    // If the mediator notice has already arrived, this call reaches OnPlayerIdChange with a null
    // context, because no shared_ptr owns the object yet.
    if (!IsBlank(source.OwnPlayerId()))
        SetPlayerId(source.OwnPlayerId());
    // Subscribed only now: the completion of the player id copied above reaches no one.
    SetPlayerIdCompleted.Add(this, [owner = Runtime::Handle<UserContext>(&source)](UserContext&, bool cmpEnabled) {
        // Tested at each completion, so nothing is forwarded once the handle to the source is
        // empty.
        if (owner)
            owner->OnSetPlayerIdCompleted(cmpEnabled);
    });
    // Pairs a value with its setter so that one loop can apply the blank test; a blank token leads
    // to no SDK call at all.
    const std::pair<OptionalText, void (NativeUserContext::*)(OptionalText)> copied[] = {
        {source.VLiveId(), &NativeUserContext::SetVLiveId},
        {source.VLiveToken(), &NativeUserContext::SetVLiveToken},
        {source.FacebookId(), &NativeUserContext::SetFacebookId},
        {source.FacebookToken(), &NativeUserContext::SetFacebookToken},
        {source.RukId(), &NativeUserContext::SetRukId},
        {source.RukToken(), &NativeUserContext::SetRukToken},
    };
    for (const auto& [value, setter] : copied)
        if (!IsBlank(value))
            (this->*setter)(value);
    // Sent without a blank test, unlike the ids above.
    const UserAuthInfo auth = source.GetUserAuthInfo();
    SetUserAuthInfo(auth.snId, auth.snVyid, auth.SnAuthToken, std::nullopt);
    for (const TargetingParameter& parameter : source.TargetingParameters())
        AddCustomTargetingParameter(parameter);
}

void NativeUserContext::SetAppNetworkUserId(OptionalText value)
{
    NativeInterface::SetAppNetworkUserId(_handle, value);
}

// Answers from CurrentPlayerId() and does not ask the SDK object.
OptionalText NativeUserContext::PlayerId() const
{
    return CurrentPlayerId();
}

void NativeUserContext::SetPlayerId(OptionalText value)
{
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    // The consent parameters get an empty string for a null id, while the SDK call below still
    // receives the null. Storing first means that code run by OnPlayerIdChange or the completion
    // already finds the new id.
    ConsentManagementParameters::Shared().PlayerId = value.value_or("");
    NativeInterface::SetPlayerId(_handle, value);
    if (shared.MediatorNotice.hasReceivedCallback) {
        // An empty lock means that no shared_ptr owns this object, and the runner then gets null.
        // Otherwise the aliasing shared_ptr points at this context and shares ownership with its
        // owner, which keeps the object alive for as long as that pointer is held.
        const auto owner = weak_from_this().lock();
        shared.OnPlayerIdChange(owner ? std::shared_ptr<UserContext>(owner, this) : nullptr);
        // Returning here keeps the immediate completion below from being raised on this path.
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

// The SDK call takes three values, so the unnamed fourth argument is not sent.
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

NativeDravexContext::NativeDravexContext() : _handle(NativeInterface::CreateDravexContext()) {}

NativeDravexContext::NativeDravexContext(const DravexContext& source) : NativeDravexContext()
{
    for (const auto& [key, value] : source.Attributes())
        AddAttribute(key, value);
}

void NativeDravexContext::AddAttribute(const std::string& key, const std::string& value)
{
    NativeInterface::AddAttributeDravexContext(_handle, key, value);
}

void NativeDravexContext::RemoveAttribute(const std::string& key)
{
    NativeInterface::RemoveAttributeDravexContext(_handle, key);
}

// Asks the SDK object, so the answer follows what was sent through this handle, not the managed
// record.
bool NativeDravexContext::KeyExists(const std::string& key) const
{
    return NativeInterface::KeyExistsDravexContext(_handle, key);
}

// Type name and dictionary are passed once, at creation. No method of this class sends them again,
// so a later change to the source does not reach this SDK object through it.
NativeMediatorContext::NativeMediatorContext(const MediatorContext& source) :
    _handle(NativeInterface::CreateMediatorContext(EnumName(source.MediatorType()), source.ContextDictionary()))
{}

void NativeMediatorContext::SetShouldCallSetUserConsentFalse(bool value)
{
    NativeInterface::ShouldCallSetUserConsentFalse(_handle, value);
}

NativeAdClientConfigOptions::NativeAdClientConfigOptions() : _handle(NativeInterface::CreateClientConfigOptions()) {}

NativeAdClientConfigOptions::NativeAdClientConfigOptions(const AdClientConfigOptions& source) :
    NativeAdClientConfigOptions()
{
    SetDevelopmentModeEnabled(source.DevelopmentModeEnabled());
    SetStandInAdLoadEnabled(source.StandInAdLoadEnabled());
    SetContinueLoadingI12Enabled(source.ContinueLoadingI12Enabled());
    SetAutomatedInAppPurchaseTrackingEnabled(source.AutomatedInAppPurchaseTrackingEnabled());
    SetNetworksTestModeEnabled(source.NetworksTestModeEnabled());
}

void NativeAdClientConfigOptions::SetDevelopmentModeEnabled(bool value)
{
    NativeInterface::SetDevelopmentModeEnabled(_handle, value);
}

void NativeAdClientConfigOptions::SetStandInAdLoadEnabled(bool value)
{
    NativeInterface::SetStandInAdLoadEnabled(_handle, value);
}

void NativeAdClientConfigOptions::SetContinueLoadingI12Enabled(bool value)
{
    NativeInterface::SetContinueLoadingEnabled(_handle, value);
}

void NativeAdClientConfigOptions::SetAutomatedInAppPurchaseTrackingEnabled(bool value)
{
    NativeInterface::SetAutomatedInAppPurchaseTrackingEnabled(_handle, value);
}

void NativeAdClientConfigOptions::SetNetworksTestModeEnabled(bool value)
{
    NativeInterface::SetNetworksTestModeEnabled(_handle, value);
}

namespace {

// Lets a part be left out: a null pointer yields the zero handle.
const NativeHandle& HandleOf(const auto& twin)
{
    return twin ? twin->Handle() : NativeHandle::Zero();
}

} // namespace

// The typed null pointer leads into the branch that creates a fresh user context.
NativeZuvaContext::NativeZuvaContext() : NativeZuvaContext(std::shared_ptr<NativeUserContext>()) {}

NativeZuvaContext::NativeZuvaContext(std::shared_ptr<NativeUserContext> userContext)
{
    if (!userContext)
        userContext = New<NativeUserContext>();
    // Assigned in the body because the user context may have to be created first. Its handle must
    // be read before the move below empties the pointer.
    _handle = NativeInterface::CreateZuvaContext(userContext->Handle());
    SetParts(std::move(userContext), nullptr, nullptr);
}

// A null user context is not replaced here, unlike in the one-argument form, but passed as the
// zero handle. The initialiser runs before the body, so the handles are read while the pointers
// are still filled.
NativeZuvaContext::NativeZuvaContext(std::shared_ptr<NativeUserContext> userContext,
                                     std::shared_ptr<NativeDravexContext> dravexContext) :
    _handle(NativeInterface::CreateZuvaContext(HandleOf(userContext), HandleOf(dravexContext)))
{
    SetParts(std::move(userContext), std::move(dravexContext), nullptr);
}

// With a user and a mediator but no Dravex context, the SDK receives the user handle, the zero
// handle and the mediator handle, in that order.
NativeZuvaContext::NativeZuvaContext(std::shared_ptr<NativeUserContext> userContext,
                                     std::shared_ptr<NativeDravexContext> dravexContext,
                                     std::shared_ptr<NativeMediatorContext> mediatorContext) :
    _handle(
        NativeInterface::CreateZuvaContext(HandleOf(userContext), HandleOf(dravexContext), HandleOf(mediatorContext)))
{
    SetParts(std::move(userContext), std::move(dravexContext), std::move(mediatorContext));
}

} // namespace Corvane::Ads
