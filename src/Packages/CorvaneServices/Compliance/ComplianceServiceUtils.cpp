/*
 * Picks the player and the app id for a compliance request from the caller's value or the client's
 * session and settings.
 */
#include "Packages/CorvaneServices/Compliance/ComplianceServiceUtils.h"

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"

namespace Corvane::Services {

Pid ComplianceServiceUtils::PlayerOf(const ServiceClientBase& client, const std::optional<Pid>& given)
{
    if (given)
        return *given;
    const auto session = client.Session();
    // Without a session the result is a default Pid, not a failure.
    return session ? session->PlayerId() : Pid();
}

std::string ComplianceServiceUtils::AppIdOf(const ServiceClientBase& client)
{
    const auto settings = client.Settings();
    return settings ? settings->CorvaneAppId().value_or("") : std::string();
}

} // namespace Corvane::Services
