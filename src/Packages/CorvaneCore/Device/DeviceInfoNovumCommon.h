#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"

namespace Platform {
class Settings;
}

namespace Corvane::Core {

/// The device facts that the engine knows: graphics, screen, input, memory counters, the data folder and the
/// identifier kept in the engine's preferences. Everything is asked for on every read and may throw; read it
/// through the cache decorator.
class DeviceInfoNovumCommon : public DeviceInfoBase
{
public:
    static constexpr std::string_view deviceIdKey = "Corvane_Core_NovumUtil_DeviceInfo_DeviceUniqueIdentifierKey";

    std::string PersistentDataPath() const override;
    std::string DeviceUniqueIdentifier() const override;
    std::string UserAgent() const override;
    std::string GPUManufacturer() const override;
    Core::GPUArchitecture GPUArchitecture() const override { return GPUArchitecture::Unknown; }
    std::string GPUName() const override;
    int GPUMemorySize() const override;
    Core::GPUMemoryType GPUMemoryType() const override { return GPUMemoryType::Unknown; }
    std::string GPUDriverVersion() const override { return std::string(DeviceInfoConstants::UnknownValue); }
    std::string GPUDriverList() const override { return std::string(DeviceInfoConstants::UnknownValue); }
    std::string GraphicsApiName() const override;
    std::string GraphicsApiVersion() const override;
    std::string GraphicsApiFeatureLevel() const override;
    float MainDisplayDpi() const override;
    int MainDisplayRefreshRate() const override;
    std::vector<PhysicalMemoryInfo> PhysicalMemoryInfos() const override { return {}; }
    Core::MemoryUtilizationInfo MemoryUtilizationInfo() const override
    {
        return GetMemoryUtilizationInfo(MemoryUtilizationCounters::All);
    }
    Core::MemoryUtilizationInfo GetMemoryUtilizationInfo(MemoryUtilizationCounters counters) const override;
    std::vector<DeviceControllerInfo> DeviceControllerInfos() const override;

protected:
    /// The phone that the host presents itself as.
    static const Platform::Settings& Profile();
    /// The engine's name of the operating system, as the device reports it.
    static std::string EngineOperatingSystem();
};

/// The part of a graphics device's version text that is a version number: "3.2" of "OpenGL ES 3.2 [core]".
std::string GraphicsVersionPart(std::string_view deviceVersion);
/// The text in the first brackets, or "Unknown".
std::string GraphicsFeatureLevel(std::string_view deviceVersion);

} // namespace Corvane::Core
