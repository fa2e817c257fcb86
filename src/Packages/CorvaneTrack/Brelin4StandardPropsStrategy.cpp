/*
 * Writes the session's network id, its user id and the client id into a request, each as text, and
 * returns false with nothing written when the session check fails.
 */
#include "Packages/CorvaneTrack/Brelin4StandardPropsStrategy.h"

namespace Corvane::Services::Track {

bool Brelin4StandardPropsStrategy::Write(Core::JsonFragment& request)
{
    const auto session = CheckedSession(false);
    if (!session)
        return false;
    request.Put("overrideSnid", std::string_view(std::to_string(session->Snid().Value())));
    request.Put("vyid", std::string_view(session->Vyid().ToString()));
    request.Put("clientId", std::string_view(ClientIdText()));
    return true;
}

} // namespace Corvane::Services::Track
