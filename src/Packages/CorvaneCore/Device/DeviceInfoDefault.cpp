#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"

#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/IClock.h"

#include <random>

namespace Corvane::Core {

std::string DeviceInfoDefault::CultureName()
{
    const auto profile = MainLoop::Exists() ? ::Platform::Find<::Platform::DeviceProfile>() : nullptr;
    std::string locale = profile ? profile->GetString("LocaleCode", "") : "";
    std::ranges::replace(locale, '_', '-');
    return locale.empty() ? "en-US" : locale;
}

std::string DeviceInfoDefault::TimeZoneId()
{
    const std::string zone = Clock::Current().ZoneId();
    return zone.empty() || zone == "Local" ? Unknown() : zone;
}

std::string DeviceInfoDefault::UniqueIdentifier() const
{
    const std::scoped_lock lock(_mutex);
    if (_deviceUniqueIdentifier.empty()) {
        std::random_device device;
        std::uniform_int_distribution<int> digit(0, 15);
        static constexpr char Hex[] = "0123456789abcdef";
        for (int index = 0; index < 32; ++index) {
            if (index == 8 || index == 12 || index == 16 || index == 20)
                _deviceUniqueIdentifier += '-';
            _deviceUniqueIdentifier += Hex[digit(device)];
        }
    }
    return _deviceUniqueIdentifier;
}

std::string DeviceInfoDefault::PersistentDataPath() const
{
    return "";
}

TriState DeviceInfoDefault::AreRemoteNotificationsEnabled() const
{
    return TriState::Unknown;
}

TriState DeviceInfoDefault::AreNotificationsDisplayed() const
{
    return TriState::Unknown;
}

std::string DeviceInfoDefault::CarrierName() const
{
    return Unknown();
}

std::string DeviceInfoDefault::ConnectionType() const
{
    return Unknown();
}

TriState DeviceInfoDefault::IsAdTrackingEnabled() const
{
    return TriState::Unknown;
}

std::string DeviceInfoDefault::LocaleCode() const
{
    return CultureName();
}

std::string DeviceInfoDefault::PreferredLanguage() const
{
    return CultureName();
}

std::string DeviceInfoDefault::TimeZone() const
{
    return TimeZoneId();
}

Core::FormFactor DeviceInfoDefault::FormFactor() const
{
    return Core::FormFactor::Unknown;
}

Core::ClientId DeviceInfoDefault::ClientId() const
{
    return FormFactor() == Core::FormFactor::Tablet ? Core::ClientId::AndroidTablet : Core::ClientId::AndroidPhone;
}

std::string DeviceInfoDefault::OperatingSystem() const
{
    return Unknown();
}

DevicePlatform DeviceInfoDefault::Platform() const
{
    return DevicePlatform::Unknown;
}

std::string DeviceInfoDefault::Manufacturer() const
{
    return Unknown();
}

std::string DeviceInfoDefault::DeviceModel() const
{
    return Unknown();
}

std::string DeviceInfoDefault::DeviceUniqueIdentifier() const
{
    return UniqueIdentifier();
}

std::string DeviceInfoDefault::UserAgent() const
{
    return Unknown();
}

std::string DeviceInfoDefault::DeviceName() const
{
    return Unknown();
}

double DeviceInfoDefault::DeviceMemoryMB() const
{
    return 0;
}

double DeviceInfoDefault::CurrentMemoryMB() const
{
    return 0;
}

double DeviceInfoDefault::RemainingMemoryMB() const
{
    return -1;
}

std::optional<Version> DeviceInfoDefault::OperatingSystemVersion() const
{
    return std::nullopt;
}

std::string DeviceInfoDefault::GPUManufacturer() const
{
    return Unknown();
}

Core::GPUArchitecture DeviceInfoDefault::GPUArchitecture() const
{
    return Core::GPUArchitecture::Unknown;
}

std::string DeviceInfoDefault::GPUName() const
{
    return Unknown();
}

int DeviceInfoDefault::GPUMemorySize() const
{
    return 0;
}

Core::GPUMemoryType DeviceInfoDefault::GPUMemoryType() const
{
    return Core::GPUMemoryType::Unknown;
}

std::string DeviceInfoDefault::GPUDriverVersion() const
{
    return Unknown();
}

std::string DeviceInfoDefault::GPUDriverList() const
{
    return Unknown();
}

std::string DeviceInfoDefault::GraphicsApiName() const
{
    return Unknown();
}

std::string DeviceInfoDefault::GraphicsApiVersion() const
{
    return Unknown();
}

std::string DeviceInfoDefault::GraphicsApiFeatureLevel() const
{
    return Unknown();
}

std::vector<std::string> DeviceInfoDefault::AudioDevices() const
{
    return {};
}

std::string DeviceInfoDefault::AudioPrimaryInputDevice() const
{
    return Unknown();
}

std::string DeviceInfoDefault::AudioPrimaryOutputDevice() const
{
    return Unknown();
}

std::string DeviceInfoDefault::AudioPrimaryOutputChannels() const
{
    return Unknown();
}

std::string DeviceInfoDefault::CPUManufacturerName() const
{
    return Unknown();
}

std::string DeviceInfoDefault::CPUArchitectureName() const
{
    return Unknown();
}

std::string DeviceInfoDefault::CPUProcessorName() const
{
    return Unknown();
}

int DeviceInfoDefault::CPUMaxClockSpeedInMhz() const
{
    return 0;
}

int DeviceInfoDefault::CPUNumberOfPhysicalCores() const
{
    return 0;
}

int DeviceInfoDefault::CPUNumberOfLogicalCores() const
{
    return 0;
}

Task<int> DeviceInfoDefault::CPULoadPercentage() const
{
    return Task<int>::FromResult(0);
}

int DeviceInfoDefault::DeviceBatteryLevelPercentage() const
{
    return 0;
}

PowerMode DeviceInfoDefault::DevicePowerMode() const
{
    return PowerMode::Unknown;
}

BatteryChargingStatus DeviceInfoDefault::DeviceBatteryChargingStatus() const
{
    return BatteryChargingStatus::Unknown;
}

int DeviceInfoDefault::DisplayCount() const
{
    return 0;
}

Size DeviceInfoDefault::VirtualScreenSize() const
{
    return {};
}

Size DeviceInfoDefault::MainDisplaySize() const
{
    return {};
}

Size DeviceInfoDefault::MainDisplayPhysicalSize() const
{
    return {};
}

Rect DeviceInfoDefault::MainDisplayNotchFrame() const
{
    return {};
}

float DeviceInfoDefault::MainDisplayDpi() const
{
    return 0;
}

int DeviceInfoDefault::MainDisplayRefreshRate() const
{
    return 0;
}

int DeviceInfoDefault::ScreenHeight() const
{
    return 0;
}

int DeviceInfoDefault::ScreenWidth() const
{
    return 0;
}

double DeviceInfoDefault::ScreenDpi() const
{
    return 0;
}

std::vector<PhysicalMemoryInfo> DeviceInfoDefault::PhysicalMemoryInfos() const
{
    return {};
}

Core::MemoryUtilizationInfo DeviceInfoDefault::MemoryUtilizationInfo() const
{
    return {};
}

float DeviceInfoDefault::TemperatureInCelsius() const
{
    return 0;
}

Core::ThermalState DeviceInfoDefault::ThermalState() const
{
    return Core::ThermalState::Unknown;
}

std::vector<DeviceStorageInfo> DeviceInfoDefault::DeviceStorageInfos() const
{
    return {};
}

std::vector<DeviceControllerInfo> DeviceInfoDefault::DeviceControllerInfos() const
{
    return {};
}

std::string DeviceInfoDefault::AndroidId() const
{
    return Unknown();
}

std::string DeviceInfoDefault::AmazonAdvertisingId() const
{
    return Unknown();
}

std::string DeviceInfoDefault::GoogleAdvertisingId() const
{
    return Unknown();
}

std::string DeviceInfoDefault::GoogleAppSetId() const
{
    return Unknown();
}

Core::MemoryUtilizationInfo DeviceInfoDefault::GetMemoryUtilizationInfo(MemoryUtilizationCounters) const
{
    return {};
}

} // namespace Corvane::Core
