#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"

#include <mutex>

namespace Corvane::Core {

/// Fixed answers for a platform without an implementation of its own: "Unknown", zero and empty, with the locale
/// and time zone of the host and a random device identifier made once.
class DeviceInfoDefault : public DeviceInfoBase
{
public:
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

private:
    static std::string Unknown() { return std::string(DeviceInfoConstants::UnknownValue); }
    static std::string CultureName();
    static std::string TimeZoneId();
    std::string UniqueIdentifier() const;

    mutable std::mutex _mutex;
    mutable std::string _deviceUniqueIdentifier;
};

} // namespace Corvane::Core
