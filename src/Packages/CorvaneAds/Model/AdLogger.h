#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Ads {

/// Which runtime drives the ads SDK: the native Android SDK, or the managed engine.
enum class Implementation : std::int32_t { Native = 0, UniZuva = 1 };

/// The name the runtime logs and reports for an implementation; empty for a value outside the two.
std::string_view ImplementationName(Implementation implementation);

/// The ads package's own logger: one level and implementation tag for the run of the app, written once per start, in
/// front of every line. `Info` and `Trace` lines go to the platform log as ordinary lines.
class AdLogger
{
public:
    enum class LogLevel : std::int32_t { None = 0, Error = 1, Warning = 2, Info = 3, Trace = 4 };

    static void SetSessionVariables(LogLevel level, Implementation implementation);
    static LogLevel AdLogLevel();
    static const std::optional<std::string>& Tag();

    static bool ShouldLogForLevel(LogLevel level);

    static void Error(std::string_view message);
    static void Warning(std::string_view message);
    static void Info(std::string_view message);
    static void Trace(std::string_view message);
    /// One untagged line naming the call; each argument is already in its JSON form.
    static void Trace(std::string_view className, std::string_view methodName,
                      const std::vector<std::string>& jsonArgs);
};

} // namespace Corvane::Ads
