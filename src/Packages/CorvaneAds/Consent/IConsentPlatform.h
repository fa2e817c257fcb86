#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The outside consent-management platform, as the ads runtime sees it. Every answer comes back on the main thread,
// and each call with callbacks answers through exactly one of them.

namespace Corvane::Ads {

/// One service's consent on the platform.
struct ServiceConsent
{
    std::string TemplateId;
    bool Status = false;
};

/// The platform's answer once it is ready.
struct ReadinessStatus
{
    bool ShouldCollectConsent = false;
    std::vector<ServiceConsent> Consents;
};

enum class UserInteraction { AcceptAll = 0, DenyAll = 1, Granular = 2, NoInteraction = 3 };

/// How the player left a consent dialog.
struct UserResponse
{
    UserInteraction Interaction = UserInteraction::NoInteraction;
    std::vector<ServiceConsent> Consents;
    std::string ControllerId;
};

/// Options the platform's next initialisation uses.
struct ConsentPlatformOptions
{
    std::string SettingsId;
    std::string RulesetId;
    bool ConsentMediation = false;
    std::string DefaultLanguage;
    /// The platform's first network mode: world-wide.
    int NetworkMode = 0;
    std::string Version = "latest";
    bool DisableSystemBackButton = true;
    std::string StatusBarColor;
};

class IConsentPlatform
{
public:
    using OnReady = std::function<void(const ReadinessStatus&)>;
    using OnError = std::function<void(const std::string&)>;
    using OnDismissed = std::function<void(const UserResponse&)>;

    virtual ~IConsentPlatform() = default;

    /// Whether the platform's host object exists; `CreateHostObject` makes it.
    virtual bool HostObjectExists() const = 0;
    virtual void CreateHostObject(const std::string& name) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetOptions(const ConsentPlatformOptions& options) = 0;
    virtual void Initialize(OnReady onReady, OnError onError) = 0;
    virtual void RestoreUserSession(const std::string& controllerId, OnReady onReady, OnError onError) = 0;
    virtual void ClearUserSession(OnReady onReady, OnError onError) = 0;
    virtual void ShowFirstLayer(OnDismissed onDismissed) = 0;
    virtual void ShowSecondLayer(bool showCloseButton, OnDismissed onDismissed) = 0;
    virtual std::vector<ServiceConsent> GetConsents() const = 0;
    /// Answers with the IAB consent string.
    virtual void GetTCData(std::function<void(const std::string&)> onData) = 0;
};

} // namespace Corvane::Ads
