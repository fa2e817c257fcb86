#pragma once

#include <optional>
#include <string>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

// Device identifiers of other platforms, kept so that the same interfaces serve them; no path of this platform sends
// the advertising-id calls.

struct IOSDeviceIdResponse
{
    std::string Date;
    std::optional<std::string> VendorId;
    void MapJson(Platform::JsonFields& json);
};

struct CloudDeviceIdResult
{
    std::string Date;
    std::string VendorId;
    void MapJson(Platform::JsonFields& json);
};

struct DeviceIdByIdfa
{
    std::string Idfa;
    std::optional<std::string> DeviceId;
    void MapJson(Platform::JsonFields& json);
};

struct GetDeviceIdByIdfaResponse
{
    std::optional<DeviceIdByIdfa> Data;
    std::optional<std::string> Error;

    bool IsSuccess() const { return !Error && Data && Data->DeviceId; }
    std::optional<std::string> Idfa() const { return Data ? std::optional(Data->Idfa) : std::nullopt; }
    std::optional<std::string> DeviceId() const { return Data ? Data->DeviceId : std::nullopt; }
    void MapJson(Platform::JsonFields& json);
};

struct SaveIdfaResponse
{
    bool Success = false;
    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
