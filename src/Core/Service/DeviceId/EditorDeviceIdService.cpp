/*
 * Resolves the id afresh at each fetch and announces it once it is set.
 */
#include "Core/Service/DeviceId/EditorDeviceIdService.h"

#include "Core/Service/DeviceId/AndroidDeviceIdService.h"

namespace Quadrel::Core {

void EditorDeviceIdService::FetchDeviceId()
{
    std::string id = _uniqueIdentifier ? _uniqueIdentifier() : std::string();
    // A repeated fetch keeps the id from the last one, so a random id stays the same between
    // fetches.
    if (id.empty())
        id = _deviceId.value_or(AndroidDeviceIdService::GenerateDeviceId());
    _deviceId = std::move(id);
    OnFetchCompleted.RaiseGuarded();
}

} // namespace Quadrel::Core
