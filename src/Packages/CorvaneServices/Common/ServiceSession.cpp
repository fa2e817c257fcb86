/*
 * Keeps a user's identity, token and player id. The setters store the value and its flag before
 * raising an event, so handlers that read the session see the new state.
 */
#include "Packages/CorvaneServices/Common/ServiceSession.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Services {

ServiceSession::ServiceSession(std::optional<std::string> password, Services::Vyid vyid, Core::Snid snid,
                               Services::Snuid snuid, std::optional<std::int64_t> deviceIdentifier)
{
    if (!Core::Preconditions::False(vyid.IsDefault(), "The Vyid passed in cannot be a default Vyid"))
        return;
    _password = std::move(password);
    _vyid = vyid;
    _snid = std::move(snid);
    _snuid = std::move(snuid);
    _deviceIdentifier = deviceIdentifier;
}

void ServiceSession::SetToken(std::optional<std::string> token, DateTime)
{
    if (!Core::Preconditions::NotNullStruct(token, "token"))
        return;
    _token = std::move(*token);
    _hasToken = true;
    TokenSet.Raise();
}

void ServiceSession::SetPlayerId(Pid pid)
{
    // Compared before the assignment overwrites the old id. A first id equal to the default Pid
    // sets _hasPlayerId but raises nothing.
    const bool changed = pid != _playerId;
    _playerId = pid;
    _hasPlayerId = true;
    if (changed)
        PidChanged.Raise();
}

} // namespace Corvane::Services
