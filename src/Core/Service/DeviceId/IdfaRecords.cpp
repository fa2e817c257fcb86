/*
 * Binds the fields of each record to their JSON names. The names are the wire format and differ
 * between replies: the vendor records use `vendorId`, the lookup by advertising id uses
 * `device_id`.
 */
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

} // namespace Quadrel::Core
