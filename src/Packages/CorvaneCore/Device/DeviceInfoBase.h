#pragma once

#include "Packages/CorvaneCore/Device/DeviceTypes.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Util/Version.h"
#include "Runtime/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Core {

/// The kit's one source of facts about the device: identifiers, system, hardware, screen, memory, battery, audio,
/// storage and advertising identifiers. A platform implementation asks the system on every read and may throw;
/// read it through `DeviceInfoCacheDecorator`, which never does. An empty text stands for "none".
class DeviceInfoBase : public virtual Object
{
public:
    virtual std::string PersistentDataPath() const = 0;
    virtual TriState AreRemoteNotificationsEnabled() const = 0;
    virtual TriState AreNotificationsDisplayed() const = 0;
    virtual std::string CarrierName() const = 0;
    virtual std::string ConnectionType() const = 0;
    virtual TriState IsAdTrackingEnabled() const = 0;
    virtual std::string LocaleCode() const = 0;
    virtual std::string PreferredLanguage() const = 0;
    virtual std::string TimeZone() const = 0;
    virtual Core::FormFactor FormFactor() const = 0;
    virtual Core::ClientId ClientId() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual DevicePlatform Platform() const = 0;
    virtual std::string Manufacturer() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string DeviceUniqueIdentifier() const = 0;
    virtual std::string UserAgent() const = 0;
    virtual std::string DeviceName() const = 0;
    virtual double DeviceMemoryMB() const = 0;
    virtual double CurrentMemoryMB() const = 0;
    virtual double RemainingMemoryMB() const = 0;
    virtual std::optional<Version> OperatingSystemVersion() const = 0;
    virtual std::string GPUManufacturer() const = 0;
    virtual Core::GPUArchitecture GPUArchitecture() const = 0;
    virtual std::string GPUName() const = 0;
    virtual int GPUMemorySize() const = 0;
    virtual Core::GPUMemoryType GPUMemoryType() const = 0;
    virtual std::string GPUDriverVersion() const = 0;
    virtual std::string GPUDriverList() const = 0;
    virtual std::string GraphicsApiName() const = 0;
    virtual std::string GraphicsApiVersion() const = 0;
    virtual std::string GraphicsApiFeatureLevel() const = 0;
    virtual std::vector<std::string> AudioDevices() const = 0;
    virtual std::string AudioPrimaryInputDevice() const = 0;
    virtual std::string AudioPrimaryOutputDevice() const = 0;
    virtual std::string AudioPrimaryOutputChannels() const = 0;
    virtual std::string CPUManufacturerName() const = 0;
    virtual std::string CPUArchitectureName() const = 0;
    virtual std::string CPUProcessorName() const = 0;
    virtual int CPUMaxClockSpeedInMhz() const = 0;
    virtual int CPUNumberOfPhysicalCores() const = 0;
    virtual int CPUNumberOfLogicalCores() const = 0;
    virtual Task<int> CPULoadPercentage() const = 0;
    virtual int DeviceBatteryLevelPercentage() const = 0;
    virtual PowerMode DevicePowerMode() const = 0;
    virtual BatteryChargingStatus DeviceBatteryChargingStatus() const = 0;
    virtual int DisplayCount() const = 0;
    virtual Size VirtualScreenSize() const = 0;
    virtual Size MainDisplaySize() const = 0;
    virtual Size MainDisplayPhysicalSize() const = 0;
    virtual Rect MainDisplayNotchFrame() const = 0;
    virtual float MainDisplayDpi() const = 0;
    virtual int MainDisplayRefreshRate() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual double ScreenDpi() const = 0;
    virtual std::vector<PhysicalMemoryInfo> PhysicalMemoryInfos() const = 0;
    virtual Core::MemoryUtilizationInfo MemoryUtilizationInfo() const = 0;
    virtual Core::MemoryUtilizationInfo GetMemoryUtilizationInfo(MemoryUtilizationCounters counters) const = 0;
    virtual float TemperatureInCelsius() const = 0;
    virtual Core::ThermalState ThermalState() const = 0;
    virtual std::vector<DeviceStorageInfo> DeviceStorageInfos() const = 0;
    virtual std::vector<DeviceControllerInfo> DeviceControllerInfos() const = 0;
    virtual std::string AndroidId() const = 0;
    virtual std::string AmazonAdvertisingId() const = 0;
    virtual std::string GoogleAdvertisingId() const = 0;
    virtual std::string GoogleAppSetId() const = 0;

    virtual void Initialize() {}
};

/// Forwards every fact to a wrapped instance; a subclass overrides the few it answers itself.
class DeviceInfoWrapper : public DeviceInfoBase
{
public:
    explicit DeviceInfoWrapper(std::shared_ptr<DeviceInfoBase> baseInstance) : _baseInstance(std::move(baseInstance)) {}

    std::string PersistentDataPath() const override { return _baseInstance->PersistentDataPath(); }
    TriState AreRemoteNotificationsEnabled() const override { return _baseInstance->AreRemoteNotificationsEnabled(); }
    TriState AreNotificationsDisplayed() const override { return _baseInstance->AreNotificationsDisplayed(); }
    std::string CarrierName() const override { return _baseInstance->CarrierName(); }
    std::string ConnectionType() const override { return _baseInstance->ConnectionType(); }
    TriState IsAdTrackingEnabled() const override { return _baseInstance->IsAdTrackingEnabled(); }
    std::string LocaleCode() const override { return _baseInstance->LocaleCode(); }
    std::string PreferredLanguage() const override { return _baseInstance->PreferredLanguage(); }
    std::string TimeZone() const override { return _baseInstance->TimeZone(); }
    Core::FormFactor FormFactor() const override { return _baseInstance->FormFactor(); }
    Core::ClientId ClientId() const override { return _baseInstance->ClientId(); }
    std::string OperatingSystem() const override { return _baseInstance->OperatingSystem(); }
    DevicePlatform Platform() const override { return _baseInstance->Platform(); }
    std::string Manufacturer() const override { return _baseInstance->Manufacturer(); }
    std::string DeviceModel() const override { return _baseInstance->DeviceModel(); }
    std::string DeviceUniqueIdentifier() const override { return _baseInstance->DeviceUniqueIdentifier(); }
    std::string UserAgent() const override { return _baseInstance->UserAgent(); }
    std::string DeviceName() const override { return _baseInstance->DeviceName(); }
    double DeviceMemoryMB() const override { return _baseInstance->DeviceMemoryMB(); }
    double CurrentMemoryMB() const override { return _baseInstance->CurrentMemoryMB(); }
    double RemainingMemoryMB() const override { return _baseInstance->RemainingMemoryMB(); }
    std::optional<Version> OperatingSystemVersion() const override { return _baseInstance->OperatingSystemVersion(); }
    std::string GPUManufacturer() const override { return _baseInstance->GPUManufacturer(); }
    Core::GPUArchitecture GPUArchitecture() const override { return _baseInstance->GPUArchitecture(); }
    std::string GPUName() const override { return _baseInstance->GPUName(); }
    int GPUMemorySize() const override { return _baseInstance->GPUMemorySize(); }
    Core::GPUMemoryType GPUMemoryType() const override { return _baseInstance->GPUMemoryType(); }
    std::string GPUDriverVersion() const override { return _baseInstance->GPUDriverVersion(); }
    std::string GPUDriverList() const override { return _baseInstance->GPUDriverList(); }
    std::string GraphicsApiName() const override { return _baseInstance->GraphicsApiName(); }
    std::string GraphicsApiVersion() const override { return _baseInstance->GraphicsApiVersion(); }
    std::string GraphicsApiFeatureLevel() const override { return _baseInstance->GraphicsApiFeatureLevel(); }
    std::vector<std::string> AudioDevices() const override { return _baseInstance->AudioDevices(); }
    std::string AudioPrimaryInputDevice() const override { return _baseInstance->AudioPrimaryInputDevice(); }
    std::string AudioPrimaryOutputDevice() const override { return _baseInstance->AudioPrimaryOutputDevice(); }
    std::string AudioPrimaryOutputChannels() const override { return _baseInstance->AudioPrimaryOutputChannels(); }
    std::string CPUManufacturerName() const override { return _baseInstance->CPUManufacturerName(); }
    std::string CPUArchitectureName() const override { return _baseInstance->CPUArchitectureName(); }
    std::string CPUProcessorName() const override { return _baseInstance->CPUProcessorName(); }
    int CPUMaxClockSpeedInMhz() const override { return _baseInstance->CPUMaxClockSpeedInMhz(); }
    int CPUNumberOfPhysicalCores() const override { return _baseInstance->CPUNumberOfPhysicalCores(); }
    int CPUNumberOfLogicalCores() const override { return _baseInstance->CPUNumberOfLogicalCores(); }
    Task<int> CPULoadPercentage() const override { return _baseInstance->CPULoadPercentage(); }
    int DeviceBatteryLevelPercentage() const override { return _baseInstance->DeviceBatteryLevelPercentage(); }
    PowerMode DevicePowerMode() const override { return _baseInstance->DevicePowerMode(); }
    BatteryChargingStatus DeviceBatteryChargingStatus() const override
    {
        return _baseInstance->DeviceBatteryChargingStatus();
    }
    int DisplayCount() const override { return _baseInstance->DisplayCount(); }
    Size VirtualScreenSize() const override { return _baseInstance->VirtualScreenSize(); }
    Size MainDisplaySize() const override { return _baseInstance->MainDisplaySize(); }
    Size MainDisplayPhysicalSize() const override { return _baseInstance->MainDisplayPhysicalSize(); }
    Rect MainDisplayNotchFrame() const override { return _baseInstance->MainDisplayNotchFrame(); }
    float MainDisplayDpi() const override { return _baseInstance->MainDisplayDpi(); }
    int MainDisplayRefreshRate() const override { return _baseInstance->MainDisplayRefreshRate(); }
    int ScreenHeight() const override { return _baseInstance->ScreenHeight(); }
    int ScreenWidth() const override { return _baseInstance->ScreenWidth(); }
    double ScreenDpi() const override { return _baseInstance->ScreenDpi(); }
    std::vector<PhysicalMemoryInfo> PhysicalMemoryInfos() const override
    {
        return _baseInstance->PhysicalMemoryInfos();
    }
    Core::MemoryUtilizationInfo MemoryUtilizationInfo() const override
    {
        return _baseInstance->MemoryUtilizationInfo();
    }
    Core::MemoryUtilizationInfo GetMemoryUtilizationInfo(MemoryUtilizationCounters counters) const override
    {
        return _baseInstance->GetMemoryUtilizationInfo(counters);
    }
    float TemperatureInCelsius() const override { return _baseInstance->TemperatureInCelsius(); }
    Core::ThermalState ThermalState() const override { return _baseInstance->ThermalState(); }
    std::vector<DeviceStorageInfo> DeviceStorageInfos() const override { return _baseInstance->DeviceStorageInfos(); }
    std::vector<DeviceControllerInfo> DeviceControllerInfos() const override
    {
        return _baseInstance->DeviceControllerInfos();
    }
    std::string AndroidId() const override { return _baseInstance->AndroidId(); }
    std::string AmazonAdvertisingId() const override { return _baseInstance->AmazonAdvertisingId(); }
    std::string GoogleAdvertisingId() const override { return _baseInstance->GoogleAdvertisingId(); }
    std::string GoogleAppSetId() const override { return _baseInstance->GoogleAppSetId(); }

    void Initialize() override { _baseInstance->Initialize(); }

protected:
    const std::shared_ptr<DeviceInfoBase>& BaseInstance() const { return _baseInstance; }

private:
    std::shared_ptr<DeviceInfoBase> _baseInstance;
};

} // namespace Corvane::Core
