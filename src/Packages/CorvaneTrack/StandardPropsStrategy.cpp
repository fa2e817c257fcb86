/*
 * Puts the identity members of the current session into a tracking request. Each Write first asks
 * CheckedSession for a usable session and puts nothing when there is none. Two strategies then
 * share WritePlayer and differ only in the fixed network they pass, while the third takes network
 * and user id from the session.
 */
#include "Packages/CorvaneTrack/StandardPropsStrategy.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Services::Track {

namespace {

bool WritePlayer(Core::JsonFragment& request, std::string_view snid, const ServiceSession& session,
                 const std::string& clientId)
{
    request.Put("overrideSnid", snid);
    request.Put("playerId", std::string_view(session.PlayerId().ToString()));
    request.Put("clientId", std::string_view(clientId));
    return true;
}

} // namespace

std::shared_ptr<ServiceSession> StandardPropsStrategyBase::CheckedSession(bool needPlayerId) const
{
    // A missing client counts as a missing session, so both end at the same check before the
    // player id is looked at.
    const auto session = _serviceClient ? _serviceClient->Session() : nullptr;
    if (!Core::Preconditions::NotNull(session, "serviceClient.Session"))
        return nullptr;
    if (needPlayerId && !Core::Preconditions::True(session->HasPlayerId(), "serviceClient.Session"))
        return nullptr;
    return session;
}

std::string StandardPropsStrategyBase::ClientIdText() const
{
    return _deviceInfo ? std::to_string(_deviceInfo->ClientId().Value()) : std::string("0");
}

bool Brelin5StandardPropsStrategy::Write(Core::JsonFragment& request)
{
    const auto session = CheckedSession(true);
    return session && WritePlayer(request, "18", *session, ClientIdText());
}

bool VyisStandardPropsStrategy::Write(Core::JsonFragment& request)
{
    const auto session = CheckedSession(true);
    return session && WritePlayer(request, "47", *session, ClientIdText());
}

bool Brelin4StandardPropsStrategy::Write(Core::JsonFragment& request)
{
    // Any session will do, because this strategy writes no player id.
    const auto session = CheckedSession(false);
    if (!session)
        return false;
    // The view refers to a temporary string that ends with this statement, so it cannot be moved
    // into a named view first.
    request.Put("overrideSnid", std::string_view(std::to_string(session->Snid().Value())));
    request.Put("vyid", std::string_view(session->Vyid().ToString()));
    request.Put("clientId", std::string_view(ClientIdText()));
    return true;
}

} // namespace Corvane::Services::Track
