#pragma once

#include "Core/Remote/Web/FormRequest.h"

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

/// The advertising-id calls of the web API, signed with the advertising-id salt over the advertising id.
class IdentityPlatformRequest : public FormRequest
{
public:
    IdentityPlatformRequest() : FormRequest("identity_platform/info") {}
    static std::string HashOf(const std::string& salt, const std::string& idfa);
};

class GetDeviceIdByIdfaRequest final : public IdentityPlatformRequest
{
public:
    GetDeviceIdByIdfaRequest(const std::string& idfa, const std::string& salt);
};

class SaveIdfaRequest final : public IdentityPlatformRequest
{
public:
    SaveIdfaRequest(const std::string& idfa, const std::string& vendorId, const std::string& salt);
};

class GetDeviceIdRequest final : public IdentityPlatformRequest
{
public:
    GetDeviceIdRequest() { AddParameter("action", std::string("get_by_idfa")); }
    void SetIdfa(std::string value) { AddParameter("idfa", std::move(value)); }
    void SetHash(std::string value) { AddParameter("hash", std::move(value)); }
};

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
