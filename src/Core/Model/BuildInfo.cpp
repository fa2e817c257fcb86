/*
 * Keeps one build record, constructed on first use, and parses the build number from its text on
 * each call.
 */
#include "Core/Model/BuildInfo.h"

#include "Runtime/Strings.h"

namespace Quadrel::Core {

const Kvr::Build::GameVersionBase& BuildInfo::GameVersion()
{
    static const Kvr::Build::GameVersionBase version;
    return version;
}

int BuildInfo::BuildNumber()
{
    return ParseInt32(GameVersion().BuildNumber()).value_or(0);
}

} // namespace Quadrel::Core
