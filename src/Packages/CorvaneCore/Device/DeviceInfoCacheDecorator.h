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

    std::string PersistentDataPath() const override;
    TriState AreRemoteNotificationsEnabled() const override;
    TriState AreNotificationsDisplayed() const override;
    std::string CarrierName() const override;
    std::string ConnectionType() const override;
    TriState IsAdTrackingEnabled() const override;
    std::string LocaleCode() const override;
    std::string PreferredLanguage() const override;
    std::string TimeZone() const override;
    Core::FormFactor FormFactor() const override;
    Core::ClientId ClientId() const override;
    std::string OperatingSystem() const override;
    DevicePlatform Platform() const override;
    std::string Manufacturer() const override;
    std::string DeviceModel() const override;
    std::string DeviceUniqueIdentifier() const override;
    std::string UserAgent() const override;
    std::string DeviceName() const override;
    double DeviceMemoryMB() const override;
    double CurrentMemoryMB() const override;
    double RemainingMemoryMB() const override;
    std::optional<Version> OperatingSystemVersion() const override;
    std::string GPUManufacturer() const override;
    Core::GPUArchitecture GPUArchitecture() const override;
    std::string GPUName() const override;
    int GPUMemorySize() const override;
    Core::GPUMemoryType GPUMemoryType() const override;
    std::string GPUDriverVersion() const override;
    std::string GPUDriverList() const override;
    std::string GraphicsApiName() const override;
    std::string GraphicsApiVersion() const override;
    std::string GraphicsApiFeatureLevel() const override;
    std::vector<std::string> AudioDevices() const override;
    std::string AudioPrimaryInputDevice() const override;
    std::string AudioPrimaryOutputDevice() const override;
    std::string AudioPrimaryOutputChannels() const override;
    std::string CPUManufacturerName() const override;
    std::string CPUArchitectureName() const override;
    std::string CPUProcessorName() const override;
    int CPUMaxClockSpeedInMhz() const override;
    int CPUNumberOfPhysicalCores() const override;
    int CPUNumberOfLogicalCores() const override;
    Task<int> CPULoadPercentage() const override;
    int DeviceBatteryLevelPercentage() const override;
    PowerMode DevicePowerMode() const override;
    BatteryChargingStatus DeviceBatteryChargingStatus() const override;
    int DisplayCount() const override;
    Size VirtualScreenSize() const override;
    Size MainDisplaySize() const override;
    Size MainDisplayPhysicalSize() const override;
    Rect MainDisplayNotchFrame() const override;
    float MainDisplayDpi() const override;
    int MainDisplayRefreshRate() const override;
    int ScreenHeight() const override;
    int ScreenWidth() const override;
    double ScreenDpi() const override;
    std::vector<PhysicalMemoryInfo> PhysicalMemoryInfos() const override;
    Core::MemoryUtilizationInfo MemoryUtilizationInfo() const override;
    Core::MemoryUtilizationInfo GetMemoryUtilizationInfo(MemoryUtilizationCounters counters) const override;
    float TemperatureInCelsius() const override;
    Core::ThermalState ThermalState() const override;
    std::vector<DeviceStorageInfo> DeviceStorageInfos() const override;
    std::vector<DeviceControllerInfo> DeviceControllerInfos() const override;
    std::string AndroidId() const override;
    std::string AmazonAdvertisingId() const override;
    std::string GoogleAdvertisingId() const override;
    std::string GoogleAppSetId() const override;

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
