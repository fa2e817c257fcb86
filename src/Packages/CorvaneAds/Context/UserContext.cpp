/*
 * Keeps one player's ids, tokens and targeting values and turns them into request-context entries.
 * The setters here store the record's own copy first and then repeat the change on the native
 * twin, which exists once SetImplementation has run for a non-UniZuva implementation. Setting the
 * player id goes further: without a native twin it updates the shared consent parameters and
 * either starts consent management or reports completion at once. AddToDictionary later reads the
 * stored values, so it works the same with or without a twin.
 */
#include "Packages/CorvaneAds/Context/UserContext.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/AdsRuntimeHooks.h"
#include "Packages/CorvaneAds/Context/NativeUserContext.h"
#include "Packages/CorvaneAds/Context/Utils.h"
#include "Packages/CorvaneAds/Model/Text.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerShared.h"
#include "Runtime/Strings.h"

#include <algorithm>

namespace Corvane::Ads {

OptionalText CurrentPlayerId()
{
    // The shared parameters hold a plain string in which empty stands for no player, so it is
    // turned back into none here.
    return Utils::EmptyStringToNull(ConsentManagementParameters::Shared().PlayerId);
}

UserContext::~UserContext() = default;

void UserContext::SetImplementation(Implementation implementation)
{
    _implementation = implementation;
    // A record that is its own implementation is marked by a flag; a shared pointer to itself in
    // _twin would keep it alive for ever.
    _isOwnTwin = implementation == Implementation::UniZuva;
    _twin = _isOwnTwin ? nullptr : New<NativeUserContext>(*this);
}

UserContext* UserContext::RawImplementation() const
{
    return _isOwnTwin ? const_cast<UserContext*>(this) : _twin.get();
}

bool UserContext::IsNative() const
{
    // The implementation field starts as Native, so the twin is tested too; before
    // SetImplementation has run this gives false and nothing is forwarded.
    return _twin && _implementation == Implementation::Native;
}

void UserContext::SetAppNetworkUserId(OptionalText value)
{
    // The own copy is taken before the value is moved into the twin's setter; the other order
    // would store a moved-from text.
    _appNetworkUserId = value;
    if (UserContext* twin = NativeTwin())
        twin->SetAppNetworkUserId(std::move(value));
}

OptionalText UserContext::PlayerId() const
{
    return CurrentPlayerId();
}

void UserContext::SetPlayerId(OptionalText value)
{
    _playerId = value;
    // With a native twin the rest is left to it: the shared parameters are not written here and no
    // completion is raised here.
    if (UserContext* twin = NativeTwin()) {
        twin->SetPlayerId(std::move(value));
        return;
    }
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    ConsentManagementParameters& parameters = ConsentManagementParameters::Shared();
    parameters.PlayerId = value.value_or("");
    if (shared.MediatorNotice.hasReceivedCallback) {
        // The token comes from the auth info stored at this moment, so SetUserAuthInfo has to be
        // called before the player id is set for the new token to go along.
        parameters.AuthToken = _userAuthInfo.SnAuthToken.value_or("");
        // A record that is not shared (none made by the game) runs the completion without a user context.
        const auto owner = weak_from_this().lock();
        // The aliasing pointer shares ownership with owner but points at this record, so the
        // record stays alive while the completion holds it.
        auto completion =
            shared.ConsentManagementActionCompleteCallback(owner ? std::shared_ptr<UserContext>(owner, this) : nullptr);
        ConsentManagementUtils::InitiateConsentManagement(parameters, std::move(completion));
        return;
    }
    // Before the mediator callback has arrived no consent run is started, and listeners are told
    // straight away.
    if (SetPlayerIdCompleted.HasListeners())
        OnSetPlayerIdCompleted(ConsentManager::Instance()->CmpEnabled);
}

#define QUADREL_FORWARDED_SETTER(Name, field)                                                                          \
    void UserContext::Set##Name(OptionalText value)                                                                    \
    {                                                                                                                  \
        field = value;                                                                                                 \
        if (UserContext* twin = NativeTwin())                                                                          \
            twin->Set##Name(std::move(value));                                                                         \
    }

QUADREL_FORWARDED_SETTER(VLiveId, _vLiveId)
QUADREL_FORWARDED_SETTER(VLiveToken, _vLiveToken)
QUADREL_FORWARDED_SETTER(FacebookId, _facebookId)
QUADREL_FORWARDED_SETTER(FacebookToken, _facebookToken)
QUADREL_FORWARDED_SETTER(RukId, _rukId)
QUADREL_FORWARDED_SETTER(RukToken, _rukToken)

#undef QUADREL_FORWARDED_SETTER

void UserContext::SetUserAuthInfo(OptionalText snId, OptionalText snVyid, OptionalText snAuthToken, OptionalText snUId)
{
    _userAuthInfo = UserAuthInfo(snId, snVyid, snAuthToken, std::move(snUId));
    if (UserContext* twin = NativeTwin())
        twin->SetUserAuthInfo(std::move(snId), std::move(snVyid), std::move(snAuthToken), std::nullopt);
    // Runs last, so a refresh that reads this record finds the new identity; the hook may be
    // unset.
    if (const auto& refresh = AdsRuntimeHooks::Current().RefreshEventLoggerSession)
        refresh();
}

void UserContext::AddCustomTargetingParameter(const TargetingParameter& parameter)
{
    // Keys stay unique through this search: adding a=1, b=2 and then a=3 leaves a=3, b=2.
    const auto existing =
        std::ranges::find_if(_targetingParameters, [&](const auto& entry) { return entry.key == parameter.key; });
    if (existing == _targetingParameters.end())
        _targetingParameters.push_back(parameter);
    else
        existing->value = parameter.value;
    if (UserContext* twin = NativeTwin())
        twin->AddCustomTargetingParameter(parameter);
}

void UserContext::RemoveCustomTargetingParameter(const std::string& key)
{
    std::erase_if(_targetingParameters, [&](const auto& entry) { return entry.key == key; });
    if (UserContext* twin = NativeTwin())
        twin->RemoveCustomTargetingParameter(key);
}

void UserContext::RemoveAllCustomTargetingParameters()
{
    _targetingParameters.clear();
    if (UserContext* twin = NativeTwin())
        twin->RemoveAllCustomTargetingParameters();
}

void UserContext::OnSetPlayerIdCompleted(bool cmpEnabled)
{
    // Tested again because this method is public and can be called without the check in
    // SetPlayerId.
    if (SetPlayerIdCompleted.HasListeners())
        SetPlayerIdCompleted.RaiseGuarded(*this, cmpEnabled);
}

void UserContext::AddToDictionary(Core::VariantMap& dictionary) const
{
    // The player id is the record's own copy, not the process-wide one that PlayerId() gives.
    const std::pair<std::string_view, OptionalText> alternates[] = {
        {PropertyKeys::APP_NETWORK_USER_ID, AppNetworkUserId()},
        {PropertyKeys::PLAYER_ID, _playerId},
        {PropertyKeys::VLIVE_ID, _vLiveId},
        {PropertyKeys::VLIVE_TOKEN, _vLiveToken},
        {PropertyKeys::FACEBOOK_ID, _facebookId},
        {PropertyKeys::FACEBOOK_TOKEN, _facebookToken},
        {PropertyKeys::RUK_ID, _rukId},
        {PropertyKeys::RUK_TOKEN, _rukToken},
    };
    for (const auto& [key, value] : alternates)
        if (!IsBlank(value))
            dictionary.Set(std::string(key), *value);
    // None leaves the entry out, while a present but empty list is still written as an empty list.
    if (_optionalFeatures) {
        Core::VariantList features(_optionalFeatures->begin(), _optionalFeatures->end());
        dictionary.Set(std::string(PropertyKeys::TARGETING_OPTIONAL_FEATURES), std::move(features));
    }
    const UserAuthInfo& auth = _userAuthInfo;
    // The joined text is written only when all three parts are filled: 1, ab and tok give
    // "1:ab:tok", and with a blank token there is no entry at all. snUId is not part of it.
    if (!IsBlank(auth.snId) && !IsBlank(auth.snVyid) && !IsBlank(auth.SnAuthToken))
        dictionary.Set(std::string(PropertyKeys::USER_AUTH_INFO),
                       *auth.snId + ":" + *auth.snVyid + ":" + *auth.SnAuthToken);
    for (const TargetingParameter& parameter : _targetingParameters)
        dictionary.Set(parameter.key, parameter.value);
    dictionary.Set(std::string(PropertyKeys::TARGETING_REWARD_ENABLED), _rewardEnabled);
}

} // namespace Corvane::Ads
