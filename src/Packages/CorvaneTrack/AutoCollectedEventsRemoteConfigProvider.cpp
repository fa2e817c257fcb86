/*
 * Fetches the switches that turn off auto-collected events, turns the experiment's text variables
 * into a configuration and keeps the last fetched one in the preferences. GetConfigAsync drives
 * this: it reads the cached configuration, asks the base class to fetch, then stores and returns
 * the result or falls back to the cached one. The Flags table ties each boolean switch to its
 * variable, key and field, and parsing, storing and loading loop over it. If the constructor's
 * checks fail, _prefs stays null and the cache methods do nothing.
 */
#include "Packages/CorvaneTrack/AutoCollectedEventsRemoteConfigProvider.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Dravex/DravexRemoteConfigProviderBase.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Runtime/Strings.h"

#include <array>

namespace Corvane::Services::Track {

namespace {

constexpr std::string_view Dm2Key = "VSK_AUTO_COLLECTED_EVENTS_REMOTE_CONFIG_DISABLED_AUTO_COLLECTION_DM2";

constexpr std::string_view Dm1Key = "VSK_AUTO_COLLECTED_EVENTS_REMOTE_CONFIG_DISABLED_COUNT_COUNTER_DM1";

/// A switch: its experiment variable, its preference key and its field.
struct Flag
{
    std::string_view Variable;
    std::string_view Key;
    bool AutoCollectedEventsConfig::* Field;
};

// A new switch needs a row here and a larger array size; ParseVariables, CacheConfig and
// GetCachedConfig then pick it up. If a key changes, GetCachedConfig no longer finds what an
// earlier run stored under the old one.
constexpr std::array<Flag, 6> Flags = {{
    {"disable_install", "VSK_AUTO_COLLECTED_EVENTS_REMOTE_CONFIG_DISABLE_INSTALL",
     &AutoCollectedEventsConfig::DisableInstall},
    {"disable_session", "VSK_AUTO_COLLECTED_EVENTS_REMOTE_CONFIG_DISABLE_SESSION",
     &AutoCollectedEventsConfig::DisableSession},
    {"disable_visit", "VSK_AUTO_COLLECTED_EVENTS_REMOTE_CONFIG_DISABLE_VISIT",
     &AutoCollectedEventsConfig::DisableVisit},
    {"disable_demographic", "VSK_AUTO_COLLECTED_EVENTS_REMOTE_CONFIG_DISABLE_DEMOGRAPHIC",
     &AutoCollectedEventsConfig::DisableDemographic},
    {"disable_associate", "VSK_AUTO_COLLECTED_EVENTS_REMOTE_CONFIG_DISABLE_ASSOCIATE",
     &AutoCollectedEventsConfig::DisableAssociate},
    {"disable_language", "VSK_AUTO_COLLECTED_EVENTS_REMOTE_CONFIG_DISABLE_LANGUAGE",
     &AutoCollectedEventsConfig::DisableLanguage},
}};

/// A list such as ["Count.Foo", "bar"] as a set of lower-case names.
std::set<std::string> ParseList(std::string_view text)
{
    std::set<std::string> names;
    // The outer brackets go first, then the text is cut at commas and each part loses its spaces
    // and quotes, so the list above gives count.foo and bar. A name with a comma inside would
    // become two names.
    for (const std::string& part : Runtime::Split(Runtime::Trim(text, "[]"), ',')) {
        // A blank part, as in "a,,b", would otherwise put an empty name in the set.
        if (Runtime::IsBlank(part))
            continue;
        names.insert(Runtime::ToLower(Runtime::Trim(part, " \"")));
    }
    return names;
}

std::set<std::string> SplitStored(std::string_view text)
{
    const auto parts = Runtime::Split(text, ',');
    return {parts.begin(), parts.end()};
}

} // namespace

AutoCollectedEventsRemoteConfigProvider::AutoCollectedEventsRemoteConfigProvider(
    std::shared_ptr<DravexServiceBase> dravexService, std::shared_ptr<Core::PreferencesBase> prefs,
    std::shared_ptr<Core::DeviceInfoBase> deviceInfo, std::string appVersion, DravexEnvironment dravexEnvironment) :
    DravexRemoteConfigProviderBase(std::move(dravexService), std::string(ExperimentName))
{
    Core::MultiPreconditions checks;
    checks.NotNull(deviceInfo, "deviceInfo");
    checks.False(appVersion.empty(), "appVersion");
    if (!checks.IsSuccessful())
        return;
    Environment = dravexEnvironment;
    const auto osVersion = deviceInfo->OperatingSystemVersion();
    Attributes = StringMap{{"request.client.os_version", osVersion ? osVersion->ToString() : std::string()},
                           {"request.client.app_version", appVersion},
                           {"request.client.vsk_version", std::string(PackageVersion)}};
    _prefs = std::move(prefs);
}

Task<std::optional<AutoCollectedEventsConfig>> AutoCollectedEventsRemoteConfigProvider::GetConfigAsync()
{
    auto cached = GetCachedConfig();
    // With a cached configuration to fall back on, a failed fetch need not be repeated; without
    // one, up to three retries are allowed before the defaults are used.
    MaxRetries = cached ? 0 : 3;
    std::optional<AutoCollectedEventsConfig> fetched;
    try {
        fetched = co_await DravexRemoteConfigProviderBase::GetConfigAsync();
    } catch (...) {
        // A thrown error counts as no answer, so the caller gets the fallback below instead of an
        // exception.
        fetched.reset();
    }
    if (fetched) {
        CacheConfig(*fetched);
        co_return fetched;
    }
    co_return cached ? cached : std::optional(AutoCollectedEventsConfig());
}

AutoCollectedEventsConfig AutoCollectedEventsRemoteConfigProvider::ParseVariables(const StringMap& variables)
{
    AutoCollectedEventsConfig config;
    if (const std::string* dm2 = variables.Find(std::string_view("disabled_auto_collection_dm2")))
        config.DisabledAutoCollectionDm2Set = ParseList(*dm2);
    if (const std::string* dm1 = variables.Find(std::string_view("disabled_count_counter_dm1")))
        config.DisabledCountCounterDm1Set = ParseList(*dm1);
    // A missing variable, or a text other than true or false, leaves the field at its default of
    // false. The stored value is not consulted here.
    for (const Flag& flag : Flags)
        if (const std::string* value = variables.Find(flag.Variable)) {
            if (Runtime::EqualsIgnoreCase(*value, "true"))
                config.*flag.Field = true;
            else if (Runtime::EqualsIgnoreCase(*value, "false"))
                config.*flag.Field = false;
        }
    return config;
}

void AutoCollectedEventsRemoteConfigProvider::CacheConfig(const AutoCollectedEventsConfig& config)
{
    if (!_prefs)
        return;
    // Names from ParseList hold no comma, so a comma can separate them here and SplitStored can
    // part them again.
    _prefs->SetString(Dm2Key, Runtime::Join(config.DisabledAutoCollectionDm2Set, ","));
    _prefs->SetString(Dm1Key, Runtime::Join(config.DisabledCountCounterDm1Set, ","));
    // False is written too, so that a switch cleared since the last fetch replaces a stored true.
    for (const Flag& flag : Flags)
        _prefs->SetBool(flag.Key, config.*flag.Field);
    _prefs->Save();
}

std::optional<AutoCollectedEventsConfig> AutoCollectedEventsRemoteConfigProvider::GetCachedConfig()
{
    if (!_prefs)
        return std::nullopt;
    // The presence of one key is enough, whatever its value: a stored configuration with every
    // switch false still counts as cached.
    bool any = _prefs->HasKey(Dm2Key) || _prefs->HasKey(Dm1Key);
    for (const Flag& flag : Flags)
        any = any || _prefs->HasKey(flag.Key);
    if (!any)
        return std::nullopt;
    AutoCollectedEventsConfig config;
    if (_prefs->HasKey(Dm2Key))
        config.DisabledAutoCollectionDm2Set = SplitStored(_prefs->GetString(Dm2Key, ""));
    if (_prefs->HasKey(Dm1Key))
        config.DisabledCountCounterDm1Set = SplitStored(_prefs->GetString(Dm1Key, ""));
    for (const Flag& flag : Flags)
        if (_prefs->HasKey(flag.Key))
            config.*flag.Field = _prefs->GetBool(flag.Key, false);
    return config;
}

} // namespace Corvane::Services::Track
