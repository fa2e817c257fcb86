#pragma once

#include "Packages/CorvaneAds/Consent/IConsentPlatform.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Sandbox {

/// A stand-in consent platform. It answers every call on a later frame, never inside the call, and as scripted:
/// a number of failed initialisations first, the readiness status it then reports, and how the player leaves each
/// dialog. It also counts what it was asked.
class ConsentPlatform final : public Corvane::Ads::IConsentPlatform
{
public:
    struct Calls
    {
        int Initialize = 0;
        int Restore = 0;
        int Clear = 0;
        int FirstLayer = 0;
        int SecondLayer = 0;
        std::vector<std::string> RestoredControllerIds;
    };

    /// Initialisations that fail, each with this error, before one succeeds.
    std::deque<std::string> InitializeErrors;
    std::deque<std::string> RestoreErrors;
    std::optional<std::string> ClearError;
    Corvane::Ads::ReadinessStatus Readiness;
    /// The player's answer to each dialog, in turn; without one the dialog is left without interaction.
    std::deque<Corvane::Ads::UserResponse> Responses;
    std::string TCString = "CPzHq4APzHq4AAHABBENC-CgAP_AAH_AAAAAIQAB";

    bool HostObjectExists() const override { return _hostObject; }
    void CreateHostObject(const std::string& name) override;
    bool IsInitialized() const override { return _initialized; }

    void SetOptions(const Corvane::Ads::ConsentPlatformOptions& options) override { _options = options; }
    void Initialize(OnReady onReady, OnError onError) override;
    void RestoreUserSession(const std::string& controllerId, OnReady onReady, OnError onError) override;
    void ClearUserSession(OnReady onReady, OnError onError) override;
    void ShowFirstLayer(OnDismissed onDismissed) override;
    void ShowSecondLayer(bool showCloseButton, OnDismissed onDismissed) override;
    std::vector<Corvane::Ads::ServiceConsent> GetConsents() const override { return _consents; }
    void GetTCData(std::function<void(const std::string&)> onData) override;

    const Calls& Asked() const { return _calls; }
    const Corvane::Ads::ConsentPlatformOptions& Options() const { return _options; }

private:
    void Dismiss(OnDismissed onDismissed);

    bool _hostObject = false;
    bool _initialized = false;
    Corvane::Ads::ConsentPlatformOptions _options;
    std::vector<Corvane::Ads::ServiceConsent> _consents;
    Calls _calls;
};

} // namespace Sandbox
