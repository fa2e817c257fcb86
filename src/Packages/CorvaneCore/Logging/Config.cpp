/*
 * Turns rules and registered outputs into a bit mask per logger and level. Text lines become rules
 * through `FromLines`. Rules name outputs by cleaned key, and `GetAppenders` looks those keys up
 * in the slot table on each call, so a rule may name an output that is registered later or not at
 * all. The table, the current configuration and the player id live in one shared registry, whose
 * lock also guards the rule lists. A mask describes only the state at the time of the call, so a
 * caller that keeps one has to ask again after a change.
 */
#include "Packages/CorvaneCore/Logging/Config.h"

#include "Packages/CorvaneCore/Logging/ConsoleAppender.h"
#include "Packages/CorvaneCore/Logging/IAppender.h"
#include "Packages/CorvaneCore/Logging/NovumConsoleAppender.h"
#include "Packages/CorvaneCore/Profiling/StorageProfiler.h"

#include "Runtime/Console.h"
#include "Runtime/Strings.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <mutex>

namespace Corvane::Core::VLogger {
namespace {

// The registry is re-entrant: `Current` registers the default output while it holds the lock.
struct Registry
{
    std::recursive_mutex Mutex;
    std::map<std::string, std::shared_ptr<IAppender>> AllAppenders;
    // Slot i holds the key whose output owns bit i. The used slots are contiguous from 0 and as
    // many as the entries of `AllAppenders`; the rest are empty. The map sorts by key, so it
    // cannot supply the bit order itself.
    std::array<std::string, Config::MaxAppenders> AppenderIndexMap;
    std::shared_ptr<Config> CurrentConfig;
    std::optional<std::string> PlayerId;
    Event<> ConfigChanged;
};

Registry& Shared()
{
    // A function-local static is built on first call, so static initialisers elsewhere can
    // register outputs whatever the order of initialisation.
    static Registry registry;
    return registry;
}

using Lock = std::scoped_lock<std::recursive_mutex>;

// Registration, removal and rules all have to pass keys through here, because the lookups compare
// exactly: " Console " and "console" become the same key.
std::string CleanKey(std::string_view key)
{
    return Trim(ToLower(key));
}

std::size_t RegisteredCount()
{
    return Shared().AllAppenders.size();
}

void RegisterDefaultAppender()
{
    Config::RegisterAppender("console", New<NovumConsoleAppender>());
}

// Accepts a level name in any case or a whole decimal number, so "warn" and "3" both give `Warn`.
// The number is not limited to the five levels.
LogLevel ParseLevel(const std::string& text)
{
    if (const auto level = ParseEnum<LogLevel>(Trim(text), true))
        return *level;
    int number = 0;
    const std::string trimmed = Trim(text);
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    // Requires the number to use up the whole text: "3x" stops early and is refused, as are empty
    // text and a value too large for int.
    if (error != std::errc() || end != trimmed.data() + trimmed.size() || trimmed.empty())
        throw FormatException("Unknown log level: " + text);
    return static_cast<LogLevel>(number);
}

} // namespace

Config::LogConfig::LogConfig(bool enable, LogLevel level, const std::string& pattern,
                             const std::vector<std::string>& appenders, std::optional<std::set<std::string>> playerIds,
                             bool safeMode)
{
    try {
        _pattern = std::regex(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error& failure) {
        if (!safeMode)
            throw FormatException("Invalid logger name pattern \"" + pattern + "\": " + failure.what());
        // No character is outside both classes, so this pattern finds nothing in any name.
        // `_enable` stays false and the key set empty.
        _pattern = std::regex(R"([^\s\S])");
        _playerIds.emplace();
        Console::Error(std::string("Error while creating LogConfig instance: ") + failure.what() +
                       " Default empty log config was created.");
        return;
    }
    _enable = enable;
    _level = level;
    _playerIds = std::move(playerIds);
    for (const std::string& key : appenders)
        _appenders.insert(CleanKey(key));
}

Config::Config(std::vector<LogConfigPtr> logConfigs) : _logConfigs(std::move(logConfigs)) {}

std::shared_ptr<Config> Config::FromLines(const std::vector<std::string>& configLines)
{
    // A bad level or pattern in one line throws out of the loop, so no partial configuration is
    // returned.
    std::vector<LogConfigPtr> rules;
    for (const std::string& line : configLines) {
        if (line.size() <= 1)
            continue;
        // The line chooses its own separator, so a pattern that contains "|" can be written with
        // another one: ";enable;Info;Net|Disk;console" gives the four fields enable, Info,
        // Net|Disk and console.
        const std::vector<std::string> fields = Split(std::string_view(line).substr(1), line[0]);
        if (fields.size() < 4)
            continue;
        std::optional<std::set<std::string>> playerIds;
        if (fields.size() > 4) {
            playerIds.emplace();
            for (const std::string& id : Split(fields[4], ','))
                playerIds->insert(Trim(id));
        }
        rules.push_back(std::make_shared<const LogConfig>(ToLower(fields[0]) == "enable", ParseLevel(fields[1]),
                                                          fields[2], Split(fields[3], ','), std::move(playerIds),
                                                          false));
    }
    return std::make_shared<Config>(std::move(rules));
}

std::vector<Config::LogConfigPtr> Config::LogConfigs() const
{
    // Returns a copy made under the lock, so the caller can iterate while other threads add or
    // remove rules.
    const Lock lock(Shared().Mutex);
    return _logConfigs;
}

bool Config::AddLogConfig(const LogConfigPtr& logConfig)
{
    {
        const Lock lock(Shared().Mutex);
        // Compares pointers, not contents: two separately made rules with equal settings can both
        // be listed.
        if (!logConfig || std::ranges::find(_logConfigs, logConfig) != _logConfigs.end())
            return false;
        _logConfigs.push_back(logConfig);
    }
    RaiseConfigChanged();
    return true;
}

bool Config::RemoveLogConfig(const LogConfigPtr& logConfig)
{
    {
        const Lock lock(Shared().Mutex);
        const auto found = std::ranges::find(_logConfigs, logConfig);
        if (!logConfig || found == _logConfigs.end())
            return false;
        _logConfigs.erase(found);
    }
    RaiseConfigChanged();
    return true;
}

// Starts with no outputs and applies the rules in list order, so the last rule that covers an
// output decides its bit. With "console" in slot 0, an enabling rule at Info followed by a
// disabling rule at Warn gives 1 then 0 for an Info entry, but 1 for an Error entry, which the
// second rule does not reach.
std::uint32_t Config::GetAppenders(const std::string& name, LogLevel level) const
{
    if (name.empty())
        return 0;
    const Lock lock(Shared().Mutex);
    const auto& playerId = Shared().PlayerId;
    std::uint32_t mask = 0;
    for (const LogConfigPtr& rule : _logConfigs) {
        const auto& playerIds = rule->PlayerIds();
        // A missing set and an empty one both mean no restriction. With ids listed, an unset
        // player id fails the test and the rule is skipped.
        if (playerIds && !playerIds->empty() && (!playerId || !playerIds->contains(*playerId)))
            continue;
        // Searches anywhere in the name, so "Net" also matches "Game.Network"; a pattern needs ^
        // and $ to match the whole name.
        if (!std::regex_search(name, rule->Pattern()))
            continue;
        if (rule->Enable() ? level < rule->Level() : level > rule->Level())
            continue;
        for (std::size_t index = 0; index < RegisteredCount(); ++index) {
            if (!rule->Appenders().contains(Shared().AppenderIndexMap[index]))
                continue;
            if (rule->Enable())
                mask |= 1U << index;
            else
                mask &= ~(1U << index);
        }
    }
    return mask;
}

std::shared_ptr<Config> Config::Current()
{
    const Lock lock(Shared().Mutex);
    if (!Shared().CurrentConfig) {
        // Stored before the output is registered, because registering can raise the change event:
        // a listener that calls `Current` then finds a configuration instead of building another.
        Shared().CurrentConfig = std::make_shared<Config>(std::vector{std::make_shared<const LogConfig>(
            true, LogLevel::Info, ".*", std::vector<std::string>{"console"}, std::set<std::string>(), true)});
        RegisterDefaultAppender();
    }
    return Shared().CurrentConfig;
}

void Config::Current(std::shared_ptr<Config> config)
{
    {
        const Lock lock(Shared().Mutex);
        // Null is accepted and makes the next read of `Current` build the default configuration
        // again.
        Shared().CurrentConfig = std::move(config);
        if (RegisteredCount() == 0)
            RegisterDefaultAppender();
    }
    RaiseConfigChanged();
}

std::optional<std::string> Config::PlayerId()
{
    const Lock lock(Shared().Mutex);
    return Shared().PlayerId;
}

void Config::SetPlayerId(std::optional<std::string> newPlayerId)
{
    {
        const Lock lock(Shared().Mutex);
        Shared().PlayerId = std::move(newPlayerId);
    }
    RaiseConfigChanged();
}

bool Config::RegisterAppender(const std::string& key, std::shared_ptr<IAppender> appender)
{
    if (!appender)
        return false;
    if (As<ConsoleAppender>(appender)) {
        // Inside the engine standard output goes nowhere, so the engine console takes its place.
        auto engineConsole = New<NovumConsoleAppender>();
        engineConsole->WriteMessage(
            LogLevel::Warn, "Corvane.Core.VLogger.Config",
            "NO LONGER SUPPORTED: RegisterAppender() called with ConsoleAppender inside of Novum.  ConsoleAppender is "
            "now stdout-only; NovumConsoleAppender must be used in Novum.  The given appender has been swapped with "
            "NovumConsoleAppender instead.  Please change all RegisterAppender() calls made within Novum to use "
            "NovumConsoleAppender rather than ConsoleAppender.",
            nullptr);
        appender = std::move(engineConsole);
    }
    bool added = false;
    {
        const Lock lock(Shared().Mutex);
        const std::string cleaned = CleanKey(key);
        // Checked before the key is looked up, so a full registry also refuses a new output for a
        // key it already holds.
        if (RegisteredCount() >= MaxAppenders)
            return false;
        // `second` is true only for a new key. The count then already includes it, so the first
        // output goes to slot 0 and the third to slot 2. A known key just has its output replaced.
        added = Shared().AllAppenders.insert_or_assign(cleaned, std::move(appender)).second;
        if (added)
            Shared().AppenderIndexMap[RegisteredCount() - 1] = cleaned;
    }
    if (added)
        RaiseConfigChanged();
    return true;
}

bool Config::UnRegisterAppender(const std::string& key)
{
    {
        const Lock lock(Shared().Mutex);
        const std::string cleaned = CleanKey(key);
        if (Shared().AllAppenders.erase(cleaned) == 0)
            return false;
        auto& slots = Shared().AppenderIndexMap;
        const auto found = std::ranges::find(slots, cleaned);
        if (found != slots.end()) {
            // Closes the gap to keep the used slots contiguous: with a, b and c in slots 0 to 2,
            // removing b moves c from bit 2 to bit 1. Masks computed earlier no longer fit, hence
            // the notification below.
            std::move(found + 1, slots.end(), found);
            slots.back().clear();
        }
    }
    RaiseConfigChanged();
    return true;
}

void Config::ClearAppenders()
{
    const Lock lock(Shared().Mutex);
    Shared().AllAppenders.clear();
    Shared().AppenderIndexMap = {};
}

std::shared_ptr<IAppender> Config::GetAppender(int index)
{
    const Lock lock(Shared().Mutex);
    // An index past the used slots but below the limit is valid and gives null through the empty
    // key.
    if (index < 0 || static_cast<std::size_t>(index) >= MaxAppenders)
        return nullptr;
    const std::string& key = Shared().AppenderIndexMap[static_cast<std::size_t>(index)];
    const auto found = Shared().AllAppenders.find(key);
    return key.empty() || found == Shared().AllAppenders.end() ? nullptr : found->second;
}

void Config::CompileAppenders(std::vector<std::shared_ptr<IAppender>>& list)
{
    const Lock lock(Shared().Mutex);
    // Appends in slot order without clearing `list`, so position i matches bit i only when the
    // list arrives empty.
    for (std::size_t index = 0; index < RegisteredCount(); ++index)
        list.push_back(Shared().AllAppenders.at(Shared().AppenderIndexMap[index]));
}

LoadConfigResult Config::Load(const std::vector<std::string>& configLines)
{
    try {
        return {.IsSuccessful = true, .Error = VLoggerLoadError::None, .Config = FromLines(configLines)};
    } catch (...) {
        return {.IsSuccessful = false, .Error = VLoggerLoadError::InvalidFormat, .Config = nullptr};
    }
}

LoadConfigResult Config::LoadFromFile(const std::filesystem::path& filename)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(filename, error))
        return {.IsSuccessful = false, .Error = VLoggerLoadError::NotFound, .Config = nullptr};
    std::vector<std::string> lines;
    std::ifstream file(filename);
    for (std::string line; std::getline(file, line);) {
        // Drops the carriage return of Windows line endings, which `getline` leaves in place.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    // A complete read ends with the end-of-file flag set. A file that exists but cannot be opened
    // fails the first read without it, and is reported here as `Unknown` rather than `NotFound`.
    if (file.bad() || !file.eof())
        return {.IsSuccessful = false, .Error = VLoggerLoadError::Unknown, .Config = nullptr};
    if (StorageProfiler::IsEnabled())
        StorageProfiler::RegisterStorageInputTransfer(filename.string(), std::filesystem::file_size(filename, error));
    return Load(lines);
}

Event<>& Config::OnConfigChanged()
{
    return Shared().ConfigChanged;
}

void Config::RaiseConfigChanged()
{
    try {
        Shared().ConfigChanged.Raise();
    } catch (...) {
        // A listener's failure ends this notification only.
    }
}

} // namespace Corvane::Core::VLogger
