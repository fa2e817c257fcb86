#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Enum.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <source_location>
#include <string>

namespace Kvr::RemoteLogging {

/// Minimum levels of a context; the values match the kit logger's levels, and a context at `None` receives nothing.
enum class RemoteLogLevel : std::int32_t { Info = 2, Warn = 3, Error = 4, None = 5 };
QUADREL_ENUM(RemoteLogLevel, Info, Warn, Error, None)

/// One event as the caller describes it. `Parameters` become the entry that is sent; the logger completes them.
struct RemoteLogEvent
{
    std::string Message;
    /// Selects the minimum level; empty for none.
    std::string Context;
    std::optional<Corvane::Core::VariantMap> Parameters;
    std::exception_ptr Exception;
    /// Hand the entry to the log service, which holds it until the service client has a session.
    bool WaitForServiceClientAuth = false;
    std::source_location Caller = std::source_location::current();
};

class RemoteLoggerConfig;

/// Sends diagnostic events of the game to the maker's remote log service, filtered by the minimum level of their
/// context. Logging never waits for the network and reports nothing back.
class IRemoteLogger : public virtual Object
{
public:
    virtual std::shared_ptr<RemoteLoggerConfig> LoggerConfig() const = 0;
    virtual void SetLoggerConfig(std::shared_ptr<RemoteLoggerConfig> config) = 0;

    void Info(std::string message, std::string context, std::optional<Corvane::Core::VariantMap> parameters = {},
              std::exception_ptr exception = nullptr, bool waitForServiceClientAuth = false,
              std::source_location caller = std::source_location::current())
    {
        Log(RemoteLogLevel::Info, {std::move(message), std::move(context), std::move(parameters), std::move(exception),
                                   waitForServiceClientAuth, caller});
    }

    void Warn(std::string message, std::string context, std::optional<Corvane::Core::VariantMap> parameters = {},
              std::exception_ptr exception = nullptr, bool waitForServiceClientAuth = false,
              std::source_location caller = std::source_location::current())
    {
        Log(RemoteLogLevel::Warn, {std::move(message), std::move(context), std::move(parameters), std::move(exception),
                                   waitForServiceClientAuth, caller});
    }

    void Error(std::string message, std::string context, std::optional<Corvane::Core::VariantMap> parameters = {},
               std::exception_ptr exception = nullptr, bool waitForServiceClientAuth = false,
               std::source_location caller = std::source_location::current())
    {
        Log(RemoteLogLevel::Error, {std::move(message), std::move(context), std::move(parameters), std::move(exception),
                                    waitForServiceClientAuth, caller});
    }

    /// Filters, completes and sends one event at `level` (Info, Warn or Error).
    virtual void Log(RemoteLogLevel level, RemoteLogEvent event) = 0;
};

} // namespace Kvr::RemoteLogging
