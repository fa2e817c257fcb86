#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"

#include <memory>

namespace Corvane::Core {

/// Wraps a platform implementation: remembers the facts that cannot change while the process runs, reads the others
/// live, and turns failures and missing values into fixed fallbacks, so that no read ever throws. The cache is never
/// cleared; concurrent first reads may both ask the platform.
class DeviceInfoCacheDecorator final : public DeviceInfoBase
{
public:
    /// With `prePopulateCache`, the data path, the device identifier and the screen are read at once.
    DeviceInfoCacheDecorator(std::shared_ptr<DeviceInfoBase> wrappedInstance, bool prePopulateCache);

    const std::shared_ptr<DeviceInfoBase>& BaseInstance() const { return _baseInstance; }

#define CORVANE_OVERRIDE_DEVICE_FACT(Type, Name) Type Name() const override;
    CORVANE_DEVICE_INFO_FACTS(CORVANE_OVERRIDE_DEVICE_FACT)
#undef CORVANE_OVERRIDE_DEVICE_FACT
    Core::MemoryUtilizationInfo GetMemoryUtilizationInfo(MemoryUtilizationCounters counters) const override;

    void Initialize() override;

private:
    struct Cache
    {
        std::optional<std::string> PersistentDataPath;
        std::optional<std::string> CarrierName;
        std::optional<Core::FormFactor> FormFactor;
        std::optional<Core::ClientId> ClientId;
        std::optional<std::string> OperatingSystem;
        std::optional<DevicePlatform> Platform;
        std::optional<std::string> Manufacturer;
        std::optional<std::string> DeviceModel;
        std::optional<std::string> DeviceUniqueIdentifier;
        std::optional<std::string> UserAgent;
        std::optional<float> DeviceMemoryMB;
        std::optional<Version> OperatingSystemVersion;
        std::optional<std::string> GPUManufacturer;
        std::optional<Core::GPUArchitecture> GPUArchitecture;
        std::optional<std::string> GPUName;
        std::optional<int> GPUMemorySize;
        std::optional<Core::GPUMemoryType> GPUMemoryType;
        std::optional<std::string> GPUDriverVersion;
        std::optional<std::string> GPUDriverList;
        std::optional<std::string> GraphicsApiName;
        std::optional<std::string> GraphicsApiVersion;
        std::optional<std::string> GraphicsApiFeatureLevel;
        std::optional<std::string> CPUManufacturerName;
        std::optional<std::string> CPUArchitectureName;
        std::optional<std::string> CPUProcessorName;
        int CPUMaxClockSpeedInMhz = 0;
        int CPUNumberOfPhysicalCores = 0;
        int CPUNumberOfLogicalCores = 0;
        int ScreenHeight = 0;
        int ScreenWidth = 0;
        double ScreenDpi = 0;
        std::optional<std::vector<PhysicalMemoryInfo>> PhysicalMemoryInfos;
        std::optional<std::string> AndroidId;
    };

    void InitCachedValues();

    std::shared_ptr<DeviceInfoBase> _baseInstance;
    mutable Cache _cache;
};

} // namespace Corvane::Core
