#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Dravex/DravexRemoteConfigProviderBase.h"
#include "Runtime/Enum.h"

namespace Corvane::Metrics::UserAcquisition {

enum class CcpaStatus { None = 0, OptedOut = 1, OptedIn = 2 };
QUADREL_ENUM(CcpaStatus, None, OptedOut, OptedIn)

/// What the privacy rules of the player's region ask of attribution.
struct UAComplianceRemoteConfig
{
    bool EnableCMPConsent = false;
    bool IsGdprUser = false;
    bool IsCcpaUser = false;
    UserAcquisition::CcpaStatus CcpaStatus = UserAcquisition::CcpaStatus::None;

    bool operator==(const UAComplianceRemoteConfig&) const = default;
};

/// Reads the compliance settings from the experiment "all_games_ua_compliance" and keeps the last one read in the
/// preferences, which answer when the experiment cannot be read.
class UAComplianceRemoteConfigProvider final : public Services::DravexRemoteConfigProviderBase<UAComplianceRemoteConfig>
{
public:
    static constexpr std::string_view ExperimentName = "all_games_ua_compliance";
    static constexpr std::string_view EnabledCmpConsentKey = "UA_COMPLIANCE_REMOTE_CONFIG_ENABLED_CMP_CONSENT";
    static constexpr std::string_view IsGdprUserKey = "UA_COMPLIANCE_REMOTE_CONFIG_IS_GDPR_USER";
    static constexpr std::string_view IsCcpaUserKey = "UA_COMPLIANCE_REMOTE_CONFIG_IS_CCPA_USER";
    static constexpr std::string_view CcpaStatusKey = "UA_COMPLIANCE_REMOTE_CONFIG_CCPA_STATUS";
    /// Fetch attempts after a time-out while nothing is cached.
    static constexpr int UncachedMaxRetries = 3;

    UAComplianceRemoteConfigProvider(std::shared_ptr<Services::DravexServiceBase> dravexService,
                                     std::shared_ptr<Core::PreferencesBase> prefs,
                                     Services::DravexEnvironment environment,
                                     std::shared_ptr<Core::DeviceInfoBase> deviceInfo, std::string appVersion);

    /// The fetched configuration (then cached), else the cached one, else nothing.
    Task<std::optional<UAComplianceRemoteConfig>> GetConfigAsync() override;

    UAComplianceRemoteConfig ParseVariables(const Services::StringMap& variables) override;
    std::optional<UAComplianceRemoteConfig> GetCachedConfig();
    void CacheConfig(const UAComplianceRemoteConfig& config);

private:
    std::shared_ptr<Core::PreferencesBase> _prefs;
};

} // namespace Corvane::Metrics::UserAcquisition
