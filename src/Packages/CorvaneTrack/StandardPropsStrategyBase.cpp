/*
 * Holds the steps that the strategies share: fetching a session that passes the checks, turning
 * the client id into text and writing the three identity members. The session has to come from
 * CheckedSession first, because WritePlayer takes a reference and checks nothing itself.
 */
#include "Packages/CorvaneTrack/StandardPropsStrategyBase.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Services::Track {

std::shared_ptr<ServiceSession> StandardPropsStrategyBase::CheckedSession(bool needPlayerId) const
{
    const auto session = _serviceClient ? _serviceClient->Session() : nullptr;
    if (!Core::Preconditions::NotNull(session, "serviceClient.Session"))
        return nullptr;
    if (needPlayerId && !Core::Preconditions::True(session->HasPlayerId(), "serviceClient.Session"))
        return nullptr;
    return session;
}

std::string StandardPropsStrategyBase::ClientIdText() const
{
    // Without device information the client id is sent as 0 rather than left out.
    return _deviceInfo ? std::to_string(_deviceInfo->ClientId().Value()) : std::string("0");
}

bool StandardPropsStrategyBase::WritePlayer(Core::JsonFragment& request, std::string_view snid,
                                            const ServiceSession& session, const std::string& clientId)
{
    request.Put("overrideSnid", snid);
    request.Put("playerId", std::string_view(session.PlayerId().ToString()));
    request.Put("clientId", std::string_view(clientId));
    return true;
}

} // namespace Corvane::Services::Track
