/*
 * Fetches the player's privacy flags from a remote experiment and falls back on the copy kept in
 * the preferences. GetConfigAsync reads the cached copy first, lets its presence decide how often
 * the fetch may retry, and writes a fetched result back through CacheConfig. ParseVariables turns
 * the experiment's texts into the struct. Without preferences the cache steps do nothing.
 */
#include "Packages/CorvaneUserAcquisition/UAComplianceRemoteConfig.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Dravex/DravexRemoteConfigProviderBase.h"

#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"
#include "Runtime/Strings.h"

namespace Corvane::Metrics::UserAcquisition {

UAComplianceRemoteConfigProvider::UAComplianceRemoteConfigProvider(
    std::shared_ptr<Services::DravexServiceBase> dravexService, std::shared_ptr<Core::PreferencesBase> prefs,
    Services::DravexEnvironment environment, std::shared_ptr<Core::DeviceInfoBase> deviceInfo, std::string appVersion) :
    DravexRemoteConfigProviderBase(std::move(dravexService), std::string(ExperimentName)), _prefs(std::move(prefs))
{
    Environment = environment;
    // Without device info the base's attributes stay as they are and appVersion goes unused.
    if (deviceInfo)
        Attributes = ClientAttributes(*deviceInfo, std::move(appVersion));
}

Task<std::optional<UAComplianceRemoteConfig>> UAComplianceRemoteConfigProvider::GetConfigAsync()
{
    // Read before the fetch because it sets the retry budget: 0 when a cached copy can answer, 3
    // when there is nothing to fall back on. MaxRetries has to be set before the base call starts.
    const std::optional<UAComplianceRemoteConfig> cached = GetCachedConfig();
    MaxRetries = cached ? 0 : UncachedMaxRetries;
    const std::optional<UAComplianceRemoteConfig> fetched = co_await DravexRemoteConfigProviderBase::GetConfigAsync();
    if (fetched) {
        CacheConfig(*fetched);
        co_return fetched;
    }
    co_return cached;
}

UAComplianceRemoteConfig UAComplianceRemoteConfigProvider::ParseVariables(const Services::StringMap& variables)
{
    UAComplianceRemoteConfig config;
    // A key that is missing, or whose text is no boolean, leaves the field at its default of
    // false.
    const auto flag = [&](std::string_view key, bool& field) {
        if (const std::string* text = variables.Find(std::string(key)))
            if (const auto value = ParseBoolean(*text))
                field = *value;
    };
    flag("enableCMPConsent", config.EnableCMPConsent);
    flag("isGdprUser", config.IsGdprUser);
    flag("isCcpaUser", config.IsCcpaUser);
    // The texts are not the enum's numbers: "0" stands for OptedIn, whose value is 2, so a plain
    // cast would give None instead.
    if (const std::string* status = variables.Find(std::string("ccpaStatus")))
        config.CcpaStatus = *status == "1"   ? CcpaStatus::OptedOut
                            : *status == "0" ? CcpaStatus::OptedIn
                                             : CcpaStatus::None;
    return config;
}

std::optional<UAComplianceRemoteConfig> UAComplianceRemoteConfigProvider::GetCachedConfig()
{
    if (!_prefs)
        return std::nullopt;
    // All four keys must be there. A partly filled cache counts as none, so a default is not taken
    // for a stored answer.
    for (std::string_view key : {EnabledCmpConsentKey, IsGdprUserKey, IsCcpaUserKey, CcpaStatusKey})
        if (!_prefs->HasKey(key))
            return std::nullopt;
    const auto status = ParseEnum<CcpaStatus>(_prefs->GetString(CcpaStatusKey, ""));
    if (!status)
        return std::nullopt;
    UAComplianceRemoteConfig config;
    config.EnableCMPConsent = _prefs->GetBool(EnabledCmpConsentKey, false);
    config.IsGdprUser = _prefs->GetBool(IsGdprUserKey, false);
    config.IsCcpaUser = _prefs->GetBool(IsCcpaUserKey, false);
    config.CcpaStatus = *status;
    return config;
}

void UAComplianceRemoteConfigProvider::CacheConfig(const UAComplianceRemoteConfig& config)
{
    if (!_prefs)
        return;
    _prefs->SetBool(EnabledCmpConsentKey, config.EnableCMPConsent);
    _prefs->SetBool(IsGdprUserKey, config.IsGdprUser);
    _prefs->SetBool(IsCcpaUserKey, config.IsCcpaUser);
    // Stored by name, e.g. "OptedOut", which ParseEnum in GetCachedConfig reads back; renaming an
    // enum value makes older caches unreadable.
    _prefs->SetString(CcpaStatusKey, EnumName(config.CcpaStatus));
    _prefs->Save();
}

} // namespace Corvane::Metrics::UserAcquisition
