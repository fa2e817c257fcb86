/*
 * Maps device types to fixed lower-case names; the views point at string literals and stay valid
 * for the whole run.
 */
#include "Core/Model/Device/DeviceTypeExtensions.h"

namespace Quadrel::Core {

std::string_view DeviceTypeExtensions::StrValue(DeviceType type)
{
    switch (type) {
    case DeviceType::Iphone: return "iphone";
    case DeviceType::Android: return "android";
    case DeviceType::Ipad: return "ipad";
    case DeviceType::Web: return "web";
    // Unknown and Kindle have no name and give an empty view.
    default: return {};
    }
}

std::string_view DeviceTypeExtensions::StrValue(ClientDeviceType type)
{
    switch (type) {
    case ClientDeviceType::WebGL: return "webgl";
    case ClientDeviceType::Iphone: return "iphone";
    case ClientDeviceType::Android: return "android";
    case ClientDeviceType::Ipad: return "ipad";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return {};
}

} // namespace Quadrel::Core
