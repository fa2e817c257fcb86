#pragma once

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"

namespace Corvane::Services {

/// The checks with which a service operation makes sure, before it sends anything, that the service client is
/// authenticated the way the operation needs. An id names the player only under internal authentication: with
/// user authentication the session does.
struct ServicesPreconditions
{
    static Core::PreconditionsResult HasUserAuth(const ServiceClientBase* client);
    static Core::PreconditionsResult HasInternalAuth(const ServiceClientBase* client);
    static Core::PreconditionsResult HasUserOrInternalAuth(const ServiceClientBase* client);
    static Core::PreconditionsResult HasUserOrInternalAuth(const ServiceClientBase* client,
                                                           const std::optional<Pid>& playerId);
    static Core::PreconditionsResult HasUserOrInternalAuth(const ServiceClientBase* client,
                                                           const std::optional<Vyid>& vyid);
};

} // namespace Corvane::Services
