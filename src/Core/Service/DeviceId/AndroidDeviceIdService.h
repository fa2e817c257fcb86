#pragma once

#include "Core/Service/DeviceId/IDeviceIdFetcherService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

class IPrefs;

/// Keeps the id of this installation in the preferences, so that a later change of the platform's id changes
/// nothing. When the platform gives no id, a random one is made once: the id is all that tells one guest from another.
class AndroidDeviceIdService final : public IDeviceIdProviderService, public IDeviceIdFetcherService
{
public:
    /// Sixteen hexadecimal digits, the length of the platform's own ids.
    static constexpr std::size_t GeneratedIdLength = 16;

    /// `platformId` gives the platform's Android id, empty when it has none.
    AndroidDeviceIdService(std::shared_ptr<IPrefs> prefs, std::function<std::string()> platformId);

    const std::optional<std::string>& DeviceId() const override { return _deviceId; }
    const std::optional<std::string>& UniqueDeviceId() const override { return _none; }
    const std::optional<std::string>& CrossDeviceId() const override { return _none; }

    void FetchDeviceId() override;

    /// Lower-case hexadecimal from the system's random source.
    static std::string GenerateDeviceId();

private:
    std::shared_ptr<IPrefs> _prefs;
    std::function<std::string()> _platformId;
    std::optional<std::string> _deviceId;
    std::optional<std::string> _none;
};

} // namespace Quadrel::Core
