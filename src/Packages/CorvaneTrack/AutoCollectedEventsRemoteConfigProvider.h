#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Dravex/DravexRemoteConfigProviderBase.h"
#include "Runtime/Task.h"

#include <set>

namespace Corvane::Services::Track {

/// Which of the entries that the package collects by itself the maker has switched off. A new configuration
/// disables nothing.
struct AutoCollectedEventsConfig
{
    /// Named events: namespace + "." + name for semi-structured ones, the name for the others; lower case.
    std::set<std::string> DisabledAutoCollectionDm2Set;
    /// Counters of "count" calls; lower case.
    std::set<std::string> DisabledCountCounterDm1Set;
    bool DisableInstall = false;
    bool DisableSession = false;
    bool DisableVisit = false;
    bool DisableDemographic = false;
    bool DisableAssociate = false;
    bool DisableLanguage = false;

    bool operator==(const AutoCollectedEventsConfig&) const = default;
};

/// Reads the auto-collection switches from their experiment once a run and keeps the last ones in the preferences:
/// a run whose fetch fails uses the stored ones, and a first run without any disables nothing.
class AutoCollectedEventsRemoteConfigProvider : public DravexRemoteConfigProviderBase<AutoCollectedEventsConfig>
{
public:
    static constexpr std::string_view ExperimentName = "all_games_vsk_analytics_auto_collected_events";
    static constexpr std::string_view PackageVersion = "2025.1.0";

    AutoCollectedEventsRemoteConfigProvider(std::shared_ptr<DravexServiceBase> dravexService,
                                            std::shared_ptr<Core::PreferencesBase> prefs,
                                            std::shared_ptr<Core::DeviceInfoBase> deviceInfo, std::string appVersion,
                                            DravexEnvironment dravexEnvironment);

    /// Always a configuration: the fetched one (then stored), else the stored one, else an empty one.
    Task<std::optional<AutoCollectedEventsConfig>> GetConfigAsync() override;

    AutoCollectedEventsConfig ParseVariables(const StringMap& variables) override;
    void CacheConfig(const AutoCollectedEventsConfig& config);
    std::optional<AutoCollectedEventsConfig> GetCachedConfig();

private:
    std::shared_ptr<Core::PreferencesBase> _prefs;
};

} // namespace Corvane::Services::Track
