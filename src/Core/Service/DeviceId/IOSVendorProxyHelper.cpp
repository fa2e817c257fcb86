/*
 * Turns a vendor-id reply into an optional id, reporting unreadable JSON as false instead of
 * throwing.
 */
#include "Core/Service/DeviceId/IOSVendorProxyHelper.h"

#include "Core/Service/DeviceId/IdfaRecords.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

bool IOSVendorProxyHelper::TryParse(const std::string& json, std::optional<std::string>& deviceId)
{
    deviceId = std::string();
    if (json.empty())
        return false;
    try {
        // True means only that the text was read: `VendorId` is optional and may still be unset.
        deviceId = Platform::FromJson<IOSDeviceIdResponse>(json).VendorId;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace Quadrel::Core
