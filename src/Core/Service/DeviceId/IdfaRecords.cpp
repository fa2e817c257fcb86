#include "Core/Service/DeviceId/IdfaRecords.h"

#include "Core/Utils/Util.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void IOSDeviceIdResponse::MapJson(Platform::JsonFields& json)
{
    json("date", Date);
    json("vendorId", VendorId);
}

void CloudDeviceIdResult::MapJson(Platform::JsonFields& json)
{
    json("date", Date);
    json("vendorId", VendorId);
}

void DeviceIdByIdfa::MapJson(Platform::JsonFields& json)
{
    json("idfa", Idfa);
    json("device_id", DeviceId);
}

void GetDeviceIdByIdfaResponse::MapJson(Platform::JsonFields& json)
{
    json("data", Data);
    json("error", Error);
}

void SaveIdfaResponse::MapJson(Platform::JsonFields& json)
{
    json("success", Success);
}

std::string IdentityPlatformRequest::HashOf(const std::string& salt, const std::string& idfa)
{
    return Util::Md5(salt + idfa);
}

GetDeviceIdByIdfaRequest::GetDeviceIdByIdfaRequest(const std::string& idfa, const std::string& salt)
{
    AddParameter("action", std::string("get_by_idfa"));
    AddParameter("idfa", idfa);
    AddParameter("hash", HashOf(salt, idfa));
}

SaveIdfaRequest::SaveIdfaRequest(const std::string& idfa, const std::string& vendorId, const std::string& salt)
{
    AddParameter("action", std::string("save_idfa"));
    AddParameter("idfa", idfa);
    AddParameter("device_id", vendorId);
    AddParameter("hash", HashOf(salt, idfa));
}

bool IOSVendorProxyHelper::TryParse(const std::string& json, std::optional<std::string>& deviceId)
{
    deviceId = std::string();
    if (json.empty())
        return false;
    try {
        deviceId = Platform::FromJson<IOSDeviceIdResponse>(json).VendorId;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace Quadrel::Core
