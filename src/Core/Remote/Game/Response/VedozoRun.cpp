/*
 * Turns the raw run of a message into a VedozoUser and hands it to the tournament service.
 */
#include "Core/Remote/Game/Response/VedozoRun.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

std::optional<VedozoUser> ReadRun(const Platform::JsonValue& userData, bool purchasedOptionsRequired)
{
    // A run that does not read ends in an exception; caught here, it becomes nullopt, so handlers
    // test a value instead of catching.
    try {
        return ReadVedozoUser(userData, purchasedOptionsRequired);
    } catch (const std::exception& e) {
        Logger::Warn("[VedozoUserData]::Read the run of the message is not applied: {0}", e.what());
        return std::nullopt;
    }
}

bool ApplyVedozoUserData(IVedozoService& vedozo, const Platform::JsonValue& userData)
{
    const std::optional<VedozoUser> run = ReadRun(userData);
    if (!run)
        return false;
    vedozo.SetVedozoUserData(*run);
    return true;
}

} // namespace Quadrel::Core
