/*
 * Adapts socket log entries to the game's logger: the level is mapped by name, the fields are
 * moved into a `RemoteLogEvent`, and the logger does all filtering and sending.
 */
#include "Packages/KvrRemoteLogger/SocketRemoteLog.h"

namespace Kvr::RemoteLogging {

namespace {

RemoteLogLevel LevelOf(Network::RemoteLogLevel level)
{
    switch (level) {
    case Network::RemoteLogLevel::Warn: return RemoteLogLevel::Warn;
    case Network::RemoteLogLevel::Error: return RemoteLogLevel::Error;
    case Network::RemoteLogLevel::Info: break;
    }
    // Info, and any value outside the enum, ends up here.
    return RemoteLogLevel::Info;
}

} // namespace

SocketRemoteLog::SocketRemoteLog(std::shared_ptr<RemoteLogging::IRemoteLogger> logger) : _logger(std::move(logger)) {}

void SocketRemoteLog::Log(Network::RemoteLogEntry entry)
{
    // Without a logger, entries are dropped silently.
    if (!_logger)
        return;
    Corvane::Core::VariantMap parameters;
    for (auto& [key, value] : entry.Parameters)
        parameters.Set(key, std::move(value));
    // `Caller` is passed on explicitly; its default would name this line instead of the socket
    // code that logged.
    _logger->Log(LevelOf(entry.Level), {.Message = std::move(entry.Message),
                                        .Context = entry.Context.value_or(""),
                                        .Parameters = std::move(parameters),
                                        .Exception = std::move(entry.Exception),
                                        .WaitForServiceClientAuth = entry.WaitForServiceClientAuth,
                                        .Caller = entry.Caller});
}

} // namespace Kvr::RemoteLogging
