#pragma once

#include "Core/Service/Ad/IAdsSdk.h"
#include "Core/Service/Ad/IGameLogger.h"
#include "Core/Service/Ad/RewardedVideoTypes.h"
#include "Runtime/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quadrel::Core {

/// Keeps the last consent status the ads SDK reported, turns it into the offer wall's consent, and opens the consent
/// platform's settings dialog for the settings screen. One for the process.
class ConsentManagementHelper : public Object
{
public:
    static constexpr std::string_view CONSENT_KEY_TAPJOY = "tapjoy";
    static constexpr std::string_view CONSENT_KEY_FIREBASE = "firebase";

    /// Made on first use; lives as long as this run of the app.
    static ConsentManagementHelper& Instance();

    /// The ads manager it asks; the ad service hands it over when it is made.
    void SetSdk(std::shared_ptr<IAdsSdk> sdk) { _sdk = std::move(sdk); }
    void SetLogger(std::shared_ptr<IGameLogger> logger);
    /// The previous status becomes the old one.
    void SetConsentManagementStatus(std::optional<IAdsSdk::Consents> status);

    bool CanShowConsentSettingsDialog() const;
    void ShowConsentSettingsDialog(bool showCloseButton,
                                   std::function<void(const std::optional<std::string>&)> onDismissed);
    GdprStatus GetTapjoyConsent() const;
    GdprStatus FirebaseConsent() const { return GetConsent(CONSENT_KEY_FIREBASE); }
    /// From the current status, else from the previous one by the same rule; a key neither names is not subject.
    GdprStatus GetConsent(std::string_view key) const;
    bool ShouldPrecachePrestitialAds() const { return _sdk && _sdk->Exists(); }
    bool AdTrackingAuthorized() const { return true; }

private:
    void Log(void (IGameLogger::*level)(const std::string&), const std::string& message) const;

    std::shared_ptr<IAdsSdk> _sdk;
    std::shared_ptr<IGameLogger> _logger;
    std::optional<IAdsSdk::Consents> _consentManagementStatus;
    std::optional<IAdsSdk::Consents> _consentManagementStatusOld;
};

} // namespace Quadrel::Core
