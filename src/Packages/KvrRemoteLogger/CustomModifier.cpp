/*
 * Reads RemoteLogger::Session() on each Modify call and stores it under "session".
 */
#include "Packages/KvrRemoteLogger/CustomModifier.h"

#include "Packages/KvrRemoteLogger/RemoteLogger.h"

namespace Kvr::RemoteLogging {

using Corvane::Core::VariantMap;

void CustomModifier::Modify(VariantMap& entry)
{
    entry.Set("session", RemoteLogger::Session());
}

} // namespace Kvr::RemoteLogging
