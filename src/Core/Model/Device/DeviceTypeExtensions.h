/*
 * Declares two separate device enums and their text names. Their numbers differ in meaning, 0
 * being Unknown in one and WebGL in the other, so convert by name and not by cast.
 */
#pragma once

#include "Runtime/Enum.h"

#include <string_view>

namespace Quadrel::Core {

enum class DeviceType { Unknown = 0, Iphone = 1, Android = 2, Ipad = 3, Kindle = 4, Web = 5 };

QUADREL_ENUM(DeviceType, Unknown, Iphone, Android, Ipad, Kindle, Web)

enum class ClientDeviceType { WebGL = 0, Iphone = 1, Android = 2, Ipad = 3 };

QUADREL_ENUM(ClientDeviceType, WebGL, Iphone, Android, Ipad)

class DeviceTypeExtensions
{
public:
    DeviceTypeExtensions() = delete;

    static std::string_view StrValue(DeviceType type);
    static std::string_view StrValue(ClientDeviceType type);
};

} // namespace Quadrel::Core
