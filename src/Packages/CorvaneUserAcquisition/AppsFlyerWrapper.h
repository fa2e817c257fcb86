#pragma once

#include "Packages/CorvaneUserAcquisition/AppsFlyerSettings.h"
#include "Packages/CorvaneUserAcquisition/AppsFlyerWrapperBase.h"
#include "Packages/CorvaneUserAcquisition/UAComplianceRemoteConfig.h"

#include <functional>
#include <memory>

namespace Corvane::Metrics::UserAcquisition {

/// The wrapper over the SDK the host provides. Before the SDK starts it applies the compliance settings: with none
/// at all, the player counts as a GDPR user who consented to nothing; a CCPA user who opted out shares with no
/// partner, whatever the settings list.
class AppsFlyerWrapper final : public AppsFlyerWrapperBase
{
public:
    static constexpr std::string_view SceneObjectName = "AppsFlyer";

    /// The SDK is the host's `IAttributionSdk`; without one, initialisation fails and the other calls do nothing.
    explicit AppsFlyerWrapper(std::shared_ptr<UAComplianceRemoteConfigProvider> complianceProvider);

    std::shared_ptr<AttributionSceneObject> CreateAppsFlyerSceneObject() override;
    Task<> Initialize(std::shared_ptr<AppsFlyerSettings> settings) override;
    void StartAppsFlyerSDK() override;
    void SetCustomerUserId(std::optional<std::string> cuid) override;
    void SetAdditionalCustomData(const OptionalStringMap& customData) override;
    void TrackEvent(const std::string& eventName, const StringMap& eventValues) override;
    std::string getAppsFlyerId() override;

    /// These reach the host's SDK; without one they do nothing.
    static void ApplyDeniedGdprConsent();
    static void SetSharingFilterForPartners(const std::optional<std::vector<std::string>>& partners);
    static void GenerateInviteUrl(const StringMap& parameters, InviteLinkListener listener);
    static void RegisterUninstallPushDeviceToken(const std::optional<std::string>& token);
    /// Logs what the SDK reported of a deep link.
    static void OnAppsFlyerDeeplinkEvent(const AttributionDeepLinkEventArgs* arguments);

private:
    /// Consent and partner filter; true when the filter now shares with no partner.
    Task<bool> ApplyCompliance(std::shared_ptr<IAttributionSdk> sdk);
    std::shared_ptr<UAComplianceRemoteConfigProvider> _complianceProvider;
    std::shared_ptr<AttributionSceneObject> _sceneObject;
};

} // namespace Corvane::Metrics::UserAcquisition
