#pragma once

#include <optional>
#include <string>

namespace Quadrel::Core {

/// Reads and checks a vendor-id reply of another platform.
class IOSVendorProxyHelper
{
public:
    IOSVendorProxyHelper() = delete;

    /// False for an empty or unreadable text; `deviceId` starts empty and takes "vendorId" when it reads.
    static bool TryParse(const std::string& json, std::optional<std::string>& deviceId);
    /// False for an empty id, "-1" or "-2".
    static bool IsValid(const std::string& deviceId)
    {
        return !deviceId.empty() && deviceId != "-1" && deviceId != "-2";
    }
};

} // namespace Quadrel::Core
