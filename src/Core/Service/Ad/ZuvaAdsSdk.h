#pragma once

#include "Core/Service/Ad/IAdsSdk.h"
#include "Platform/Net/IHttpClient.h"
#include "Runtime/Subscriptions.h"

#include <memory>
#include <string>

namespace Corvane::Ads {
class ZuvaManager;
}

namespace Platform {
class IHttpClient;
}

namespace Quadrel::Core {

/// The game's side of the ads package over its one manager: made on the first start, it forwards the manager's
/// notifications by slot. Before the manager exists every question answers no and every call does nothing.
class ZuvaAdsSdk final : public IAdsSdk
{
public:
    /// Where the consent part of the start-up asks for its configuration and whom it asks for the player's choices.
    struct ConsentSetup
    {
        std::shared_ptr<Platform::IHttpClient> Http;
        /// The maker's service address, which serves the ad decision engine.
        std::string Host;
        bool Production = false;
        std::string ClientId;
    };

    /// Installs the consent platform found on the host (none leaves consent management off) and the endpoint of
    /// the consent configuration, before the first start.
    static void InstallConsent(const ConsentSetup& setup);

    ~ZuvaAdsSdk() override;

    void Create() override;
    bool Exists() const override { return _manager != nullptr; }
    bool IsInitialized() const override;
    bool IsPaused() const override;
    void InitializeSDKWithZuvaContext(int clientId, const std::string& appId,
                                      std::shared_ptr<Corvane::Ads::ZuvaContext> context,
                                      const std::string& appVersion) override;
    void SetUserAuthInfo(const std::string& snId, const std::string& vyid, const std::string& token) override;
    void Dispose() override;

    bool CmpEnabled() const override;
    std::optional<Corvane::Ads::CorvaneTapjoyConsent> TapjoyConsent() const override;
    void ShowConsentSettingsDialog(bool showCloseButton,
                                   std::function<void(const std::optional<std::string>&)> onDismissed) override;

    void PrecacheInterstitialAd(const std::string& slot) override;
    void ShowInterstitialAd(const std::string& slot, const std::string& surface) override;
    bool IsInterstitialAdExists(const std::string& slot) const override;
    bool IsInterstitialAdAvailable(const std::string& slot) const override;
    void DestroyInterstitialAd(const std::string& slot) override;

    void PrecacheRewardedAd(const std::string& slot) override;
    void ShowRewardedAd(const std::string& slot, const std::string& surface) override;
    bool IsRewardedAdAvailable(const std::string& slot) const override;
    void DestroyRewardedAd(const std::string& slot) override;
    void DidPromptRewardedAd(const std::string& slot, const std::string& surface) override;
    void DidSurfaceRewardedAd(const std::string& slot, const std::string& surface) override;

    void PrecachePrestitialAd(const std::string& slot) override;
    void ShowPrestitialAd(const std::string& slot) override;
    bool IsPrestitialAdExists(const std::string& slot) const override;
    bool IsPrestitialAdAvailable(const std::string& slot) const override;
    void DestroyPrestitialAd(const std::string& slot) override;

private:
    void Subscribe();

    std::shared_ptr<Corvane::Ads::ZuvaManager> _manager;

    /// The manager's notices, until this bridge ends.
    Runtime::Subscriptions _managerEvents;
};

} // namespace Quadrel::Core
