#pragma once

#include "Packages/CorvaneUserAcquisition/IAttributionSdk.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Sandbox {

/// A stand-in attribution SDK. It records every call in order, answers an invite-link request on a later frame
/// (with a link made from the parameters, or a scripted failure), and can deliver a deep link to the subscribed
/// handler on a later frame. `InitError` makes the next initialisation throw.
class AttributionSdk final : public Corvane::Metrics::UserAcquisition::IAttributionSdk
{
public:
    struct SentEvent
    {
        std::string Name;
        Corvane::Metrics::UserAcquisition::StringMap Values;
        std::optional<std::string> CustomerUserId;
        Corvane::Metrics::UserAcquisition::OptionalStringMap CustomData;
    };

    std::optional<std::string> InitError;
    std::optional<std::string> InviteLinkError;
    std::string AttributionId = "1735689600000-4242424242424242424";
    std::string InviteLinkBase = "https://quadrel.sandbox/invite";

    void CreateCallbackObject(const std::string& name) override;
    void DestroyCallbackObject() override;
    void SetIsDebug(bool isDebug) override;
    void InitSdk(const std::string& devKey, const std::string& appId) override;
    void SetConsentForGdprUser(bool hasConsentForDataUsage, bool hasConsentForAdsPersonalization) override;
    void SetConsentForNonGdprUser() override;
    void SetSharingFilterForPartners(const std::vector<std::string>& partners) override;
    void SubscribeDeepLink(DeepLinkHandler handler) override;
    void SetAppInviteOneLinkId(const std::string& oneLinkId) override;
    void SetOneLinkCustomDomains(const std::vector<std::string>& domains) override;
    void StartSdk() override;
    void SetCustomerUserId(const std::optional<std::string>& customerUserId) override;
    void SetAdditionalData(const Corvane::Metrics::UserAcquisition::OptionalStringMap& customData) override;
    void SendEvent(const std::string& eventName,
                   const Corvane::Metrics::UserAcquisition::StringMap& eventValues) override;
    std::string GetAttributionId() override { return AttributionId; }
    void GenerateUserInviteLink(const Corvane::Metrics::UserAcquisition::StringMap& parameters,
                                Corvane::Metrics::UserAcquisition::InviteLinkListener listener) override;
    void UpdateServerUninstallToken(const std::string& token) override;

    /// Hands the link to the subscribed handler on the next frame.
    void InjectDeepLink(Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs link);

    /// Every call by name, in order ("InitSdk", "StartSdk", "SendEvent:af_dau", ...).
    const std::vector<std::string>& Calls() const { return _calls; }
    const std::vector<SentEvent>& Events() const { return _events; }
    /// The names of the events sent, in order.
    std::vector<std::string> EventNames() const;
    const std::optional<std::vector<std::string>>& SharingFilter() const { return _sharingFilter; }
    /// "gdpr:False:False", "non-gdpr", or nothing.
    const std::optional<std::string>& Consent() const { return _consent; }
    bool IsStarted() const { return _started; }
    const std::optional<std::string>& OneLinkId() const { return _oneLinkId; }

private:
    std::vector<std::string> _calls;
    std::vector<SentEvent> _events;
    std::optional<std::vector<std::string>> _sharingFilter;
    std::optional<std::string> _consent;
    std::optional<std::string> _oneLinkId;
    std::optional<std::string> _customerUserId;
    Corvane::Metrics::UserAcquisition::OptionalStringMap _customData;
    DeepLinkHandler _deepLinkHandler;
    bool _started = false;
};

} // namespace Sandbox
