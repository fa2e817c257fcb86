#pragma once

#include "Packages/CorvaneCore/Device/DeviceTypes.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Util/Version.h"

#include "Runtime/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Core {

/// The facts that every source of device information answers without arguments, as (type, name). The classes that
/// answer all of them declare them from this one list.
#define CORVANE_DEVICE_INFO_FACTS(Fact)                                                                                \
    Fact(std::string, PersistentDataPath) Fact(TriState, AreRemoteNotificationsEnabled) Fact(                          \
        TriState, AreNotificationsDisplayed) Fact(std::string, CarrierName) Fact(std::string, ConnectionType)          \
        Fact(TriState, IsAdTrackingEnabled) Fact(std::string, LocaleCode) Fact(std::string, PreferredLanguage) Fact(   \
            std::string, TimeZone) Fact(Core::FormFactor, FormFactor) Fact(Core::ClientId, ClientId)                   \
            Fact(std::string, OperatingSystem) Fact(DevicePlatform, Platform) Fact(std::string, Manufacturer) Fact(    \
                std::string, DeviceModel) Fact(std::string, DeviceUniqueIdentifier) Fact(std::string, UserAgent)       \
                Fact(std::string, DeviceName) Fact(double, DeviceMemoryMB) Fact(double, CurrentMemoryMB) Fact(         \
                    double, RemainingMemoryMB) Fact(std::optional<Version>, OperatingSystemVersion)                    \
                    Fact(std::string, GPUManufacturer) Fact(Core::GPUArchitecture, GPUArchitecture) Fact(              \
                        std::string,                                                                                   \
                        GPUName) Fact(int, GPUMemorySize) Fact(Core::GPUMemoryType,                                    \
                                                               GPUMemoryType) Fact(std::string, GPUDriverVersion)      \
                        Fact(std::string, GPUDriverList) Fact(std::string, GraphicsApiName) Fact(                      \
                            std::string,                                                                               \
                            GraphicsApiVersion) Fact(std::string, GraphicsApiFeatureLevel)                             \
                            Fact(std::vector<std::string>, AudioDevices) Fact(                                         \
                                std::string,                                                                           \
                                AudioPrimaryInputDevice) Fact(std::string, AudioPrimaryOutputDevice)                   \
                                Fact(std::string, AudioPrimaryOutputChannels) Fact(std::string, CPUManufacturerName)   \
                                    Fact(std::string, CPUArchitectureName) Fact(std::string, CPUProcessorName) Fact(   \
                                        int, CPUMaxClockSpeedInMhz) Fact(int, CPUNumberOfPhysicalCores)                \
                                        Fact(int, CPUNumberOfLogicalCores) Fact(Task<int>, CPULoadPercentage) Fact(    \
                                            int, DeviceBatteryLevelPercentage) Fact(PowerMode, DevicePowerMode)        \
                                            Fact(BatteryChargingStatus,                                                \
                                                 DeviceBatteryChargingStatus) Fact(int, DisplayCount)                  \
                                                Fact(Size, VirtualScreenSize) Fact(Size, MainDisplaySize) Fact(        \
                                                    Size, MainDisplayPhysicalSize) Fact(Rect, MainDisplayNotchFrame)   \
                                                    Fact(float, MainDisplayDpi)                                        \
                                                        Fact(int, MainDisplayRefreshRate) Fact(int, ScreenHeight)      \
                                                            Fact(int, ScreenWidth) Fact(double, ScreenDpi) Fact(       \
                                                                std::vector<PhysicalMemoryInfo>, PhysicalMemoryInfos)  \
                                                                Fact(Core::MemoryUtilizationInfo,                      \
                                                                     MemoryUtilizationInfo) Fact(float,                \
                                                                                                 TemperatureInCelsius) \
                                                                    Fact(Core::ThermalState, ThermalState) Fact(       \
                                                                        std::vector<DeviceStorageInfo>,                \
                                                                        DeviceStorageInfos)                            \
                                                                        Fact(std::vector<DeviceControllerInfo>,        \
                                                                             DeviceControllerInfos) Fact(std::string,  \
                                                                                                         AndroidId)    \
                                                                            Fact(std::string, AmazonAdvertisingId)     \
                                                                                Fact(std::string, GoogleAdvertisingId) \
                                                                                    Fact(std::string, GoogleAppSetId)

/// The kit's one source of facts about the device: identifiers, system, hardware, screen, memory, battery, audio,
/// storage and advertising identifiers. A platform implementation asks the system on every read and may throw;
/// read it through `DeviceInfoCacheDecorator`, which never does. An empty text stands for "none".
class DeviceInfoBase : public virtual Object
{
public:
#define CORVANE_DECLARE_DEVICE_FACT(Type, Name) virtual Type Name() const = 0;
    CORVANE_DEVICE_INFO_FACTS(CORVANE_DECLARE_DEVICE_FACT)
#undef CORVANE_DECLARE_DEVICE_FACT
    virtual Core::MemoryUtilizationInfo GetMemoryUtilizationInfo(MemoryUtilizationCounters counters) const = 0;

    virtual void Initialize() {}
};

} // namespace Corvane::Core
