#pragma once

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"

namespace Corvane::Services {

/// Builds a session from a JWT: with a player id at once, else by asking the external session endpoint for it.
class ServiceClientJwt
{
public:
    using SessionResult = Core::Result<std::shared_ptr<ServiceSession>, ServiceClientJwtError>;

    static constexpr std::string_view PbrSessionUrl = "session";
    static constexpr std::string_view PlayerIdParam = "playerId";
    static constexpr std::string_view SnidParam = "networkId";
    static constexpr std::string_view ExpirationParam = "expiration";
    static constexpr std::string_view ErrorMessageHeader = "Error-Message";

    explicit ServiceClientJwt(std::weak_ptr<ServiceClientBase> client) : _client(std::move(client)) {}

    Task<SessionResult> SessionFromJwt(std::string jwt, std::optional<Pid> playerId, std::optional<Core::Snid> snid);

private:
    static SessionResult MakeSession(const std::string& jwt, Pid playerId, std::optional<Core::Snid> snid,
                                     std::optional<std::int64_t> expiration);

    std::weak_ptr<ServiceClientBase> _client;
};

} // namespace Corvane::Services
