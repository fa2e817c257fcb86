/*
 * Logs SDK calls as strings and keeps the latest consent, sharing filter, link id, customer id and
 * additional data. Those last two are stamped onto each event as it is sent, so they must be set
 * before SendEvent to appear on it. Invite links and injected deep links are answered through the
 * main loop, after the requesting call has returned.
 */
#include "sandbox/Plugins/AttributionSdk.h"

#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

namespace Sandbox {

using namespace Corvane::Metrics::UserAcquisition;

void AttributionSdk::CreateCallbackObject(const std::string& name)
{
    _calls.push_back("CreateCallbackObject:" + name);
}

void AttributionSdk::DestroyCallbackObject()
{
    _calls.push_back("DestroyCallbackObject");
}

void AttributionSdk::SetIsDebug(bool isDebug)
{
    _calls.push_back(isDebug ? "SetIsDebug:True" : "SetIsDebug:False");
}

// The call is logged before either check, so a failed start still shows in the log. InitError wins
// over a missing key.
void AttributionSdk::InitSdk(const std::string& devKey, const std::string&)
{
    _calls.push_back("InitSdk");
    if (InitError) {
        // Copied first because reset destroys the string; clearing it before the throw lets the
        // next attempt go on to the key check.
        std::string error = *InitError;
        InitError.reset();
        throw std::runtime_error(error);
    }
    if (devKey.empty())
        throw std::invalid_argument("The developer key is missing");
}

void AttributionSdk::SetConsentForGdprUser(bool hasConsentForDataUsage, bool hasConsentForAdsPersonalization)
{
    // Consent to data usage but not to personalisation gives "gdpr:True:False", logged as
    // "SetConsent:gdpr:True:False".
    _consent = std::string("gdpr:") + (hasConsentForDataUsage ? "True" : "False") + ":" +
               (hasConsentForAdsPersonalization ? "True" : "False");
    _calls.push_back("SetConsent:" + *_consent);
}

void AttributionSdk::SetConsentForNonGdprUser()
{
    _consent = "non-gdpr";
    _calls.push_back("SetConsent:non-gdpr");
}

void AttributionSdk::SetSharingFilterForPartners(const std::vector<std::string>& partners)
{
    _sharingFilter = partners;
    _calls.push_back("SetSharingFilter:" + Runtime::Join(partners, ","));
}

void AttributionSdk::SubscribeDeepLink(DeepLinkHandler handler)
{
    _deepLinkHandler = std::move(handler);
    _calls.push_back("SubscribeDeepLink");
}

void AttributionSdk::SetAppInviteOneLinkId(const std::string& oneLinkId)
{
    _oneLinkId = oneLinkId;
    _calls.push_back("SetAppInviteOneLinkId:" + oneLinkId);
}

void AttributionSdk::SetOneLinkCustomDomains(const std::vector<std::string>& domains)
{
    _calls.push_back("SetOneLinkCustomDomains:" + Runtime::Join(domains, ","));
}

void AttributionSdk::StartSdk()
{
    _started = true;
    _calls.push_back("StartSdk");
}

// Leaves no entry in the call log; the value shows only on events sent afterwards.
void AttributionSdk::SetCustomerUserId(const std::optional<std::string>& customerUserId)
{
    _customerUserId = customerUserId;
}

void AttributionSdk::SetAdditionalData(const OptionalStringMap& customData)
{
    _customData = customData;
}

void AttributionSdk::SendEvent(const std::string& eventName, const StringMap& eventValues)
{
    _calls.push_back("SendEvent:" + eventName);
    _events.push_back({eventName, eventValues, _customerUserId, _customData});
}

std::vector<std::string> AttributionSdk::EventNames() const
{
    std::vector<std::string> names;
    for (const SentEvent& event : _events)
        names.push_back(event.Name);
    return names;
}

void AttributionSdk::GenerateUserInviteLink(const StringMap& parameters, InviteLinkListener listener)
{
    _calls.push_back("GenerateUserInviteLink");
    std::vector<std::string> query;
    for (const auto& [key, value] : parameters)
        query.push_back(key + "=" + value);
    // With link id "Ab1" and the single parameter c=x this is InviteLinkBase followed by
    // "/Ab1?c=x"; without an id the "/Ab1" part drops out.
    std::string link =
        InviteLinkBase + (_oneLinkId ? "/" + *_oneLinkId : std::string()) + "?" + Runtime::Join(query, "&");
    // InviteLinkError is captured now, so changing it before the task runs doesn't affect this
    // request.
    Runtime::MainLoop::Post([listener = std::move(listener), link = std::move(link), error = InviteLinkError] {
        if (error) {
            if (listener.OnInviteLinkGeneratedFailure)
                listener.OnInviteLinkGeneratedFailure(*error);
        } else if (listener.OnInviteLinkGenerated) {
            listener.OnInviteLinkGenerated(link);
        }
    });
}

void AttributionSdk::UpdateServerUninstallToken(const std::string&)
{
    _calls.push_back("UpdateServerUninstallToken");
}

void AttributionSdk::InjectDeepLink(AttributionDeepLinkEventArgs link)
{
    // The weak pointer drops the link if the SDK is gone by then. The handler is looked up on
    // delivery, so one subscribed after this call still gets the link.
    Runtime::MainLoop::Post([weak = std::weak_ptr(Runtime::Self(this)), link = std::move(link)] {
        if (const auto self = weak.lock(); self && self->_deepLinkHandler)
            self->_deepLinkHandler(link);
    });
}

} // namespace Sandbox
