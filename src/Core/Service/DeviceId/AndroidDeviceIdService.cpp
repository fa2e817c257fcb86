/*
 * Resolves the device id from the stored value, then the platform, then a random one, and stores
 * whatever was newly found before announcing it.
 */
#include "Core/Service/DeviceId/AndroidDeviceIdService.h"

#include "Core/Logging/Logger.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Utils/Constants.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

namespace Quadrel::Core {

AndroidDeviceIdService::AndroidDeviceIdService(std::shared_ptr<IPrefs> prefs, std::function<std::string()> platformId) :
    _prefs(std::move(prefs)), _platformId(std::move(platformId))
{}

void AndroidDeviceIdService::FetchDeviceId()
{
    // A missing preference and an empty one both become an empty string, so both lead to a new id.
    std::string id = _prefs->GetString(Constants::PrefKeyCachedDeviceId, std::string()).value_or(std::string());
    if (id.empty()) {
        id = _platformId ? _platformId() : std::string();
        if (id.empty()) {
            id = GenerateDeviceId();
            Logger::Info("[AndroidDeviceIdService]::FetchDeviceId the platform gives no id; a random one is kept");
        }
        _prefs->SetString(Constants::PrefKeyCachedDeviceId, id);
    }
    // Set before the event is raised, so that listeners can read DeviceId.
    _deviceId = std::move(id);
    OnFetchCompleted.RaiseGuarded();
}

std::string AndroidDeviceIdService::GenerateDeviceId()
{
    // Each byte gives two digits, so 16 / 2 = 8 random bytes make the 16 digits.
    return Platform::ToHex(Platform::RandomBytes(GeneratedIdLength / 2));
}

} // namespace Quadrel::Core
