#pragma once

#include "Packages/KvrNetwork/IRemoteLogger.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"

namespace Kvr::RemoteLogging {

/// Serves the socket package's remote log with the game's remote logger, so that socket events obey the same
/// per-context levels and carry the same session.
class SocketRemoteLog final : public Network::IRemoteLogger
{
public:
    explicit SocketRemoteLog(std::shared_ptr<RemoteLogging::IRemoteLogger> logger);

    void Log(Network::RemoteLogEntry entry) override;

private:
    std::shared_ptr<RemoteLogging::IRemoteLogger> _logger;
};

} // namespace Kvr::RemoteLogging
