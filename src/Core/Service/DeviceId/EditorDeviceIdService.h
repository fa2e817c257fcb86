#pragma once

#include "Core/Service/DeviceId/IDeviceIdFetcherService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"

#include <functional>
#include <string>

namespace Quadrel::Core {

/// The device id of a development build run from the editor: the machine's own identifier, read at each fetch and
/// kept nowhere. A machine that gives none gets a random id for the run, so that it never signs in as the shared
/// empty identity.
class EditorDeviceIdService final : public IDeviceIdProviderService, public IDeviceIdFetcherService
{
public:
    /// `uniqueIdentifier` gives the machine's identifier, empty when it has none.
    explicit EditorDeviceIdService(std::function<std::string()> uniqueIdentifier) :
        _uniqueIdentifier(std::move(uniqueIdentifier))
    {}

    const std::optional<std::string>& DeviceId() const override { return _deviceId; }
    const std::optional<std::string>& UniqueDeviceId() const override { return _none; }
    const std::optional<std::string>& CrossDeviceId() const override { return _none; }

    void FetchDeviceId() override;

private:
    std::function<std::string()> _uniqueIdentifier;
    std::optional<std::string> _deviceId;
    std::optional<std::string> _none;
};

} // namespace Quadrel::Core
