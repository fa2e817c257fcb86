/*
 * Passes a checked session to WritePlayer with network 18, and returns false when there is none.
 */
#include "Packages/CorvaneTrack/Brelin5StandardPropsStrategy.h"

namespace Corvane::Services::Track {

bool Brelin5StandardPropsStrategy::Write(Core::JsonFragment& request)
{
    const auto session = CheckedSession(true);
    return session && WritePlayer(request, "18", *session, ClientIdText());
}

} // namespace Corvane::Services::Track
