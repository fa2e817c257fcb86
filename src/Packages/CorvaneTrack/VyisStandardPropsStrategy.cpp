/*
 * Writes the player's fields into a request when `CheckedSession` yields a session, and otherwise
 * returns false without calling `WritePlayer`.
 */
#include "Packages/CorvaneTrack/VyisStandardPropsStrategy.h"

namespace Corvane::Services::Track {

bool VyisStandardPropsStrategy::Write(Core::JsonFragment& request)
{
    const auto session = CheckedSession(true);
    return session && WritePlayer(request, "47", *session, ClientIdText());
}

} // namespace Corvane::Services::Track
