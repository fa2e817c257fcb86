#pragma once

#include "Packages/CorvaneUserAcquisition/AppsFlyerSettings.h"
#include "Packages/CorvaneUserAcquisition/UAComplianceRemoteConfig.h"

#include <functional>
#include <memory>

namespace Corvane::Metrics::UserAcquisition {

/// The object that carries the SDK's callback component for the app's life.
struct AttributionSceneObject
{
    std::string Name;
    std::function<void()> Destroy;
};

/// Every call the attribution strategy makes into the attribution SDK.
class AppsFlyerWrapperBase : public virtual Object
{
public:
    virtual std::shared_ptr<AttributionSceneObject> CreateAppsFlyerSceneObject() = 0;
    /// Ends once the SDK is set up with the settings and the player's privacy rules; fails when it cannot be.
    virtual Task<> Initialize(std::shared_ptr<AppsFlyerSettings> settings) = 0;
    virtual void StartAppsFlyerSDK() = 0;
    virtual void SetCustomerUserId(std::optional<std::string> cuid) = 0;
    virtual void SetAdditionalCustomData(const OptionalStringMap& customData) = 0;
    virtual void TrackEvent(const std::string& eventName, const StringMap& eventValues) = 0;
    virtual std::string getAppsFlyerId() = 0;
};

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

/// Records what it is asked, for tests.
class MockAppsFlyerWrapper final : public AppsFlyerWrapperBase
{
public:
    bool TestAppsFlyerAwake = false;
    bool TestAppsFlyerInitialized = false;
    bool TestAppsFlyerStarted = false;
    std::shared_ptr<AppsFlyerSettings> TestAppsFlyerSettings;
    std::vector<std::string> AppsFlyerEvents;
    std::optional<std::string> AppsFlyerCUID;
    OptionalStringMap AppsFlyerCustomData;

    std::shared_ptr<AttributionSceneObject> CreateAppsFlyerSceneObject() override;
    Task<> Initialize(std::shared_ptr<AppsFlyerSettings> settings) override;
    void StartAppsFlyerSDK() override { TestAppsFlyerStarted = true; }
    void SetCustomerUserId(std::optional<std::string> cuid) override { AppsFlyerCUID = std::move(cuid); }
    void SetAdditionalCustomData(const OptionalStringMap& customData) override { AppsFlyerCustomData = customData; }
    void TrackEvent(const std::string& eventName, const StringMap&) override { AppsFlyerEvents.push_back(eventName); }
    std::string getAppsFlyerId() override { return "appsFlyerId"; }
};

} // namespace Corvane::Metrics::UserAcquisition
