#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kvr::RemoteLogging {
class IRemoteLogger;
}

namespace Quadrel::Core {

/// One record of a partner code attempt for the remote log's "partner_campaign" context, sent once the maker's client
/// has signed in so that it names the player. Does nothing without a logger.
void LogPartnerAttempt(const std::shared_ptr<Kvr::RemoteLogging::IRemoteLogger>& logger, bool isError,
                       std::string message, std::vector<std::pair<std::string, std::string>> values);

} // namespace Quadrel::Core
