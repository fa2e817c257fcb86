/*
 * Computes the effective minimum level of each context from the defaults and an override kept as
 * JSON in the preferences. `UpdateConfig` copies the defaults, merges the stored members over them
 * and publishes the result through `SetConfig`. The mutex guards the published pointer and the
 * defaults, while the published map itself is never changed.
 */
#include "Packages/KvrRemoteLogger/RemoteLoggerConfig.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include <charconv>

namespace Kvr::RemoteLogging {

using Corvane::Core::Json;
using Corvane::Core::VariantMap;

namespace {

/// A level name in any letter case, or a decimal number taken as the level's value.
std::optional<RemoteLogLevel> ParseLevel(std::string_view text)
{
    if (auto named = Runtime::ParseEnum<RemoteLogLevel>(text, true))
        return named;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "3" gives Warn, "3x" is refused.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    // The number need not be a named level. As a minimum, 0 admits Info, Warn and Error, and 9
    // admits none of them.
    return static_cast<RemoteLogLevel>(value);
}

} // namespace

RemoteLoggerConfig::RemoteLoggerConfig(RemoteLogLevels defaultConfig,
                                       std::shared_ptr<Corvane::Core::PreferencesBase> preferences) :
    _config(std::make_shared<const RemoteLogLevels>()), _defaultConfig(std::move(defaultConfig)),
    _preferences(std::move(preferences))
{
    UpdateConfig();
}

std::shared_ptr<const RemoteLogLevels> RemoteLoggerConfig::Config() const
{
    const std::lock_guard lock(_mutex);
    return _config;
}

void RemoteLoggerConfig::SetConfig(RemoteLogLevels config)
{
    // The map is built before locking, so the lock covers only the pointer swap. Readers that hold
    // the old map keep it alive.
    auto replacement = std::make_shared<const RemoteLogLevels>(std::move(config));
    const std::lock_guard lock(_mutex);
    _config = std::move(replacement);
}

RemoteLogLevels RemoteLoggerConfig::DefaultConfig() const
{
    const std::lock_guard lock(_mutex);
    return _defaultConfig;
}

// The effective levels stay as they are until `UpdateConfig` runs.
void RemoteLoggerConfig::SetDefaultConfig(RemoteLogLevels config)
{
    const std::lock_guard lock(_mutex);
    _defaultConfig = std::move(config);
}

void RemoteLoggerConfig::SetOverrideConfig(const std::optional<RemoteLogLevels>& overrideConfigs)
{
    if (_preferences) {
        if (overrideConfigs) {
            VariantMap stored;
            for (const auto& [context, level] : *overrideConfigs)
                stored.Set(context, Runtime::EnumName(level));
            _preferences->SetString(RemoteLoggerConfigPrefKey, Json::Serialize(stored));
        } else
            _preferences->DeleteKey(RemoteLoggerConfigPrefKey);
        _preferences->Save();
    }
    // Reads back what was just stored, so it has to follow the write. Without preferences nothing
    // is stored and the defaults apply.
    UpdateConfig();
}

void RemoteLoggerConfig::UpdateConfig()
{
    // Starts again from the defaults, so levels given directly to `SetConfig` are lost. `_mutex`
    // must not be held here: `DefaultConfig` and `SetConfig` each lock it, and it is not
    // recursive.
    RemoteLogLevels levels = DefaultConfig();
    try {
        MergeStoredOverride(levels);
    } catch (...) {
        // A damaged override leaves the defaults and the members merged so far in force.
    }
    SetConfig(std::move(levels));
}

void RemoteLoggerConfig::MergeStoredOverride(RemoteLogLevels& levels) const
{
    if (!_preferences || !_preferences->HasKey(RemoteLoggerConfigPrefKey))
        return;
    const auto parsed = Json::Deserialize(_preferences->GetString(RemoteLoggerConfigPrefKey, "{}"));
    // Points into `parsed`, which must outlive the loop.
    const VariantMap* members = parsed.AsDictionary();
    if (!members)
        return;
    // Members that are not text or name no level are skipped, leaving that context's default. The
    // others replace a default or add a context.
    for (const auto& [context, value] : *members)
        if (const std::string* text = value.AsString())
            if (const auto level = ParseLevel(*text))
                levels[context] = *level;
}

} // namespace Kvr::RemoteLogging
