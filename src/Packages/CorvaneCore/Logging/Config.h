#pragma once

#include "Packages/CorvaneCore/Logging/IAppender.h"

#include "Runtime/Event.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Core::VLogger {

enum class VLoggerLoadError : std::int32_t { None = 1, Unknown = -1, NotFound = -2, InvalidFormat = -3 };
QUADREL_ENUM(VLoggerLoadError, None, Unknown, NotFound, InvalidFormat)

class Config;

struct LoadConfigResult
{
    bool IsSuccessful = false;
    VLoggerLoadError Error = VLoggerLoadError::Unknown;
    std::shared_ptr<Config> Config;
};

/// Decides which outputs a named logger feeds at each level. It keeps a process-wide registry of at most 31 named
/// outputs, each with a bit index, and, per configuration, an ordered list of rules that switch outputs on or off for
/// loggers whose names match a pattern. Later rules override earlier ones bit by bit.
///
/// Every operation holds one process-wide lock and raises `OnConfigChanged` after releasing it.
class Config
{
public:
    static constexpr std::size_t MaxAppenders = 31;

    /// One rule: an enabling rule covers its level and every higher one, a disabling rule its level and every lower.
    /// With a non-empty set of player ids it applies only while the current player is one of them.
    class LogConfig
    {
    public:
        /// In safe mode an invalid pattern gives the empty rule, which matches no logger, and reports the failure
        /// to the console; otherwise the failure is thrown.
        LogConfig(bool enable, LogLevel level, const std::string& pattern, const std::vector<std::string>& appenders,
                  std::optional<std::set<std::string>> playerIds, bool safeMode);

        bool Enable() const { return _enable; }
        LogLevel Level() const { return _level; }
        const std::regex& Pattern() const { return _pattern; }
        const std::optional<std::set<std::string>>& PlayerIds() const { return _playerIds; }
        /// The output keys, lower-cased and trimmed.
        const std::set<std::string>& Appenders() const { return _appenders; }

    private:
        bool _enable = false;
        LogLevel _level = LogLevel::Trace;
        std::regex _pattern;
        std::optional<std::set<std::string>> _playerIds;
        std::set<std::string> _appenders;
    };

    using LogConfigPtr = std::shared_ptr<const LogConfig>;

    explicit Config(std::vector<LogConfigPtr> logConfigs);
    /// One rule per line, in the form "|enable|Info|.*|console|player1,player2": the first character separates the
    /// fields, the player ids are optional, and lines of fewer than four fields are skipped. Throws
    /// `FormatException` for an unknown level or an invalid pattern.
    static std::shared_ptr<Config> FromLines(const std::vector<std::string>& configLines);

    std::vector<LogConfigPtr> LogConfigs() const;
    /// False for no rule or one already listed.
    bool AddLogConfig(const LogConfigPtr& logConfig);
    bool RemoveLogConfig(const LogConfigPtr& logConfig);
    /// The outputs of a logger at a level, bit i for the output in slot i.
    std::uint32_t GetAppenders(const std::string& name, LogLevel level) const;

    /// Made on first read: one rule (enabled, Info, ".*", "console") with the engine console registered as "console".
    static std::shared_ptr<Config> Current();
    static void Current(std::shared_ptr<Config> config);

    static std::optional<std::string> PlayerId();
    static void PlayerId(std::optional<std::string> playerId) { SetPlayerId(std::move(playerId)); }
    static void SetPlayerId(std::optional<std::string> newPlayerId);

    /// Keys are compared lower-cased and trimmed. A known key keeps its slot and raises no notification; with 31
    /// outputs registered nothing more is taken.
    static bool RegisterAppender(const std::string& key, std::shared_ptr<IAppender> appender);
    /// Later outputs move down one slot.
    static bool UnRegisterAppender(const std::string& key);
    static void ClearAppenders();
    static std::shared_ptr<IAppender> GetAppender(int index);
    static void CompileAppenders(std::vector<std::shared_ptr<IAppender>>& list);

    static LoadConfigResult Load(const std::vector<std::string>& configLines);
    static LoadConfigResult LoadFromFile(const std::filesystem::path& filename);

    static Event<>& OnConfigChanged();
    /// A listener's failure ends the notification and is swallowed.
    static void RaiseConfigChanged();

private:
    std::vector<LogConfigPtr> _logConfigs;
};

} // namespace Corvane::Core::VLogger
