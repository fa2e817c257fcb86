#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"
#include "Runtime/Object.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Metrics::UserAcquisition {

/// Texts by name where a name may stand without a value.
using OptionalStringMap = OrderedMap<std::string, std::optional<std::string>>;

/// A deep link that the attribution SDK resolved, or why it found none.
struct AttributionDeepLinkEventArgs
{
    enum class Status { Found, NotFound, Error };

    Status LinkStatus = Status::NotFound;
    bool IsDeferred = false;
    /// The link's parameters as the SDK gives them.
    Core::VariantMap DeepLink;
};

/// Receives the outcome of an invite-link request.
struct InviteLinkListener
{
    std::function<void(std::string link)> OnInviteLinkGenerated;
    std::function<void(std::string error)> OnInviteLinkGeneratedFailure;
};

/// The outside attribution SDK, as this package drives it. Its work (attribution, network traffic, links) is its
/// own; an answer (an invite link, a deep link) may come on a later frame, on the main thread.
class IAttributionSdk : public virtual Object
{
public:
    using DeepLinkHandler = std::function<void(const AttributionDeepLinkEventArgs&)>;

    /// The scene object whose component receives the SDK's callbacks, kept for the app's life.
    virtual void CreateCallbackObject(const std::string& name) = 0;
    virtual void DestroyCallbackObject() = 0;

    virtual void SetIsDebug(bool isDebug) = 0;
    /// May throw when the SDK cannot start.
    virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
    virtual void SetConsentForGdprUser(bool hasConsentForDataUsage, bool hasConsentForAdsPersonalization) = 0;
    virtual void SetConsentForNonGdprUser() = 0;
    virtual void SetSharingFilterForPartners(const std::vector<std::string>& partners) = 0;
    virtual void SubscribeDeepLink(DeepLinkHandler handler) = 0;
    virtual void SetAppInviteOneLinkId(const std::string& oneLinkId) = 0;
    virtual void SetOneLinkCustomDomains(const std::vector<std::string>& domains) = 0;
    virtual void StartSdk() = 0;
    virtual void SetCustomerUserId(const std::optional<std::string>& customerUserId) = 0;
    virtual void SetAdditionalData(const OptionalStringMap& customData) = 0;
    virtual void SendEvent(const std::string& eventName, const StringMap& eventValues) = 0;
    /// The SDK's own id of this device.
    virtual std::string GetAttributionId() = 0;
    virtual void GenerateUserInviteLink(const StringMap& parameters, InviteLinkListener listener) = 0;
    virtual void UpdateServerUninstallToken(const std::string& token) = 0;
};

} // namespace Corvane::Metrics::UserAcquisition
