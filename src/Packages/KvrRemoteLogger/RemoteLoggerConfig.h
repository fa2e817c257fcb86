#pragma once

#include "Packages/KvrRemoteLogger/IRemoteLogger.h"

#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Kvr::RemoteLogging {

using RemoteLogLevels = std::map<std::string, RemoteLogLevel>;

/// The minimum level of each context: the game's defaults, overridden per context by a stored override that a
/// remote experiment sets and that survives restarts.
class RemoteLoggerConfig final : public virtual Object
{
public:
    static constexpr std::string_view RemoteLoggerConfigPrefKey = "RemoteLoggerConfigPref";

    RemoteLoggerConfig(RemoteLogLevels defaultConfig, std::shared_ptr<Corvane::Core::PreferencesBase> preferences);

    /// The effective levels; replaced as a whole, so a reader holds either the old or the new map.
    std::shared_ptr<const RemoteLogLevels> Config() const;
    void SetConfig(RemoteLogLevels config);
    RemoteLogLevels DefaultConfig() const;
    void SetDefaultConfig(RemoteLogLevels config);

    /// Stores `overrideConfigs` (or deletes the stored override when absent), saves and recomputes the levels.
    void SetOverrideConfig(const std::optional<RemoteLogLevels>& overrideConfigs);
    /// The defaults, then each well-formed member of the stored override; a damaged override is skipped.
    void UpdateConfig();

private:
    void MergeStoredOverride(RemoteLogLevels& levels) const;

    mutable std::mutex _mutex;
    std::shared_ptr<const RemoteLogLevels> _config;
    RemoteLogLevels _defaultConfig;
    std::shared_ptr<Corvane::Core::PreferencesBase> _preferences;
};

} // namespace Kvr::RemoteLogging
