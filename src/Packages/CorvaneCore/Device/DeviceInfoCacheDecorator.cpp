#include "Packages/CorvaneCore/Device/DeviceInfoCacheDecorator.h"

#include <algorithm>

namespace Corvane::Core {
namespace {

std::string Unknown()
{
    return std::string(DeviceInfoConstants::UnknownValue);
}

template <class Read, class T> T Guard(Read read, T fallback)
{
    try {
        return read();
    } catch (...) {
        return fallback;
    }
}

template <class E> E NoValueToUnknown(E value, E noValue, E unknown)
{
    return value == noValue ? unknown : value;
}

bool IsBlank(const std::string& text)
{
    return std::ranges::all_of(text, [](unsigned char character) { return std::isspace(character); });
}

/// Kept once the platform gives one; until then "Unknown", and asked again.
template <class Read> std::string Present(std::optional<std::string>& cached, Read read)
{
    if (!cached) {
        const std::string value = Guard(read, std::string());
        if (value.empty())
            return Unknown();
        cached = value;
    }
    return *cached;
}

/// Asked every time; nothing or blank is "Unknown".
template <class Read> std::string LiveText(Read read)
{
    const std::string value = Guard(read, std::string());
    return IsBlank(value) ? Unknown() : value;
}

/// Asked once; nothing, or a failure, is kept as "Unknown".
template <class Read> std::string KeptText(std::optional<std::string>& cached, Read read)
{
    if (!cached) {
        const std::string value = Guard(read, std::string());
        cached = value.empty() ? Unknown() : value;
    }
    return *cached;
}

/// Asked once; the platform's "no value" is kept as `unknown`.
template <class E, class Read> E KeptEnum(std::optional<E>& cached, Read read, E noValue, E unknown)
{
    if (!cached)
        cached = NoValueToUnknown(Guard(read, noValue), noValue, unknown);
    return *cached;
}

/// Asked until the platform gives a positive value, which is then kept; zero until then.
template <class T, class Read> T KeptPositive(T& cached, Read read)
{
    if (cached <= 0)
        cached = std::max<T>(Guard(read, T{}), 0);
    return cached;
}

} // namespace

DeviceInfoCacheDecorator::DeviceInfoCacheDecorator(std::shared_ptr<DeviceInfoBase> wrappedInstance,
                                                   bool prePopulateCache) : _baseInstance(std::move(wrappedInstance))
{
    if (prePopulateCache)
        InitCachedValues();
}

void DeviceInfoCacheDecorator::InitCachedValues()
{
    static_cast<void>(PersistentDataPath());
    static_cast<void>(DeviceUniqueIdentifier());
    static_cast<void>(ScreenWidth());
    static_cast<void>(ScreenHeight());
    static_cast<void>(ScreenDpi());
}

void DeviceInfoCacheDecorator::Initialize()
{
    Guard(
        [this] {
            _baseInstance->Initialize();
            return true;
        },
        false);
}

std::string DeviceInfoCacheDecorator::PersistentDataPath() const
{
    if (!_cache.PersistentDataPath)
        _cache.PersistentDataPath = Guard([&] { return BaseInstance()->PersistentDataPath(); }, std::string());
    return *_cache.PersistentDataPath;
}

TriState DeviceInfoCacheDecorator::AreRemoteNotificationsEnabled() const
{
    return Guard([&] { return BaseInstance()->AreRemoteNotificationsEnabled(); }, TriState::Unknown);
}

TriState DeviceInfoCacheDecorator::AreNotificationsDisplayed() const
{
    return Guard([&] { return BaseInstance()->AreNotificationsDisplayed(); }, TriState::Unknown);
}

std::string DeviceInfoCacheDecorator::CarrierName() const
{
    return Present(_cache.CarrierName, [&] { return BaseInstance()->CarrierName(); });
}

std::string DeviceInfoCacheDecorator::ConnectionType() const
{
    return LiveText([&] { return BaseInstance()->ConnectionType(); });
}

TriState DeviceInfoCacheDecorator::IsAdTrackingEnabled() const
{
    return Guard([&] { return BaseInstance()->IsAdTrackingEnabled(); }, TriState::Unknown);
}

std::string DeviceInfoCacheDecorator::LocaleCode() const
{
    return LiveText([&] { return BaseInstance()->LocaleCode(); });
}

std::string DeviceInfoCacheDecorator::PreferredLanguage() const
{
    return LiveText([&] { return BaseInstance()->PreferredLanguage(); });
}

std::string DeviceInfoCacheDecorator::TimeZone() const
{
    return LiveText([&] { return BaseInstance()->TimeZone(); });
}

Core::FormFactor DeviceInfoCacheDecorator::FormFactor() const
{
    if (_cache.FormFactor)
        return *_cache.FormFactor;
    const Core::FormFactor read = Guard([&] { return BaseInstance()->FormFactor(); }, Core::FormFactor::NoValue);
    if (read == Core::FormFactor::NoValue)
        return Core::FormFactor::Unknown;
    _cache.FormFactor = read;
    return read;
}

Core::ClientId DeviceInfoCacheDecorator::ClientId() const
{
    if (_cache.ClientId)
        return *_cache.ClientId;
    const Core::ClientId read = Guard([&] { return BaseInstance()->ClientId(); }, Core::ClientId::Unknown);
    if (read != Core::ClientId::Unknown)
        _cache.ClientId = read;
    return read;
}

std::string DeviceInfoCacheDecorator::OperatingSystem() const
{
    return Present(_cache.OperatingSystem, [&] { return BaseInstance()->OperatingSystem(); });
}

DevicePlatform DeviceInfoCacheDecorator::Platform() const
{
    return KeptEnum(
        _cache.Platform, [&] { return BaseInstance()->Platform(); }, DevicePlatform::NoValue, DevicePlatform::Unknown);
}

std::string DeviceInfoCacheDecorator::Manufacturer() const
{
    return Present(_cache.Manufacturer, [&] { return BaseInstance()->Manufacturer(); });
}

std::string DeviceInfoCacheDecorator::DeviceModel() const
{
    return Present(_cache.DeviceModel, [&] { return BaseInstance()->DeviceModel(); });
}

std::string DeviceInfoCacheDecorator::DeviceUniqueIdentifier() const
{
    return KeptText(_cache.DeviceUniqueIdentifier, [&] { return BaseInstance()->DeviceUniqueIdentifier(); });
}

std::string DeviceInfoCacheDecorator::UserAgent() const
{
    return KeptText(_cache.UserAgent, [&] { return BaseInstance()->UserAgent(); });
}

std::string DeviceInfoCacheDecorator::DeviceName() const
{
    return LiveText([&] { return BaseInstance()->DeviceName(); });
}

double DeviceInfoCacheDecorator::DeviceMemoryMB() const
{
    if (_cache.DeviceMemoryMB)
        return *_cache.DeviceMemoryMB;
    const double read = Guard([&] { return BaseInstance()->DeviceMemoryMB(); }, 0.0);
    if (read == -1)
        return 0;
    _cache.DeviceMemoryMB = static_cast<float>(std::max(read, 0.0));
    return *_cache.DeviceMemoryMB;
}

double DeviceInfoCacheDecorator::CurrentMemoryMB() const
{
    return std::max<double>(Guard([&] { return BaseInstance()->CurrentMemoryMB(); }, double{}), 0);
}

double DeviceInfoCacheDecorator::RemainingMemoryMB() const
{
    return Guard([&] { return BaseInstance()->RemainingMemoryMB(); }, 0.0);
}

std::optional<Version> DeviceInfoCacheDecorator::OperatingSystemVersion() const
{
    if (!_cache.OperatingSystemVersion)
        _cache.OperatingSystemVersion =
            Guard([&] { return BaseInstance()->OperatingSystemVersion(); }, std::optional<Version>());
    return _cache.OperatingSystemVersion;
}

std::string DeviceInfoCacheDecorator::GPUManufacturer() const
{
    return KeptText(_cache.GPUManufacturer, [&] { return BaseInstance()->GPUManufacturer(); });
}

Core::GPUArchitecture DeviceInfoCacheDecorator::GPUArchitecture() const
{
    return KeptEnum(
        _cache.GPUArchitecture, [&] { return BaseInstance()->GPUArchitecture(); }, Core::GPUArchitecture::NoValue,
        Core::GPUArchitecture::Unknown);
}

std::string DeviceInfoCacheDecorator::GPUName() const
{
    return KeptText(_cache.GPUName, [&] { return BaseInstance()->GPUName(); });
}

int DeviceInfoCacheDecorator::GPUMemorySize() const
{
    if (_cache.GPUMemorySize)
        return *_cache.GPUMemorySize;
    const int read = Guard([&] { return BaseInstance()->GPUMemorySize(); }, 0);
    if (read == -1)
        return 0;
    _cache.GPUMemorySize = std::max(read, 0);
    return *_cache.GPUMemorySize;
}

Core::GPUMemoryType DeviceInfoCacheDecorator::GPUMemoryType() const
{
    return KeptEnum(
        _cache.GPUMemoryType, [&] { return BaseInstance()->GPUMemoryType(); }, Core::GPUMemoryType::NoValue,
        Core::GPUMemoryType::Unknown);
}

std::string DeviceInfoCacheDecorator::GPUDriverVersion() const
{
    return KeptText(_cache.GPUDriverVersion, [&] { return BaseInstance()->GPUDriverVersion(); });
}

std::string DeviceInfoCacheDecorator::GPUDriverList() const
{
    return KeptText(_cache.GPUDriverList, [&] { return BaseInstance()->GPUDriverList(); });
}

std::string DeviceInfoCacheDecorator::GraphicsApiName() const
{
    return KeptText(_cache.GraphicsApiName, [&] { return BaseInstance()->GraphicsApiName(); });
}

std::string DeviceInfoCacheDecorator::GraphicsApiVersion() const
{
    return KeptText(_cache.GraphicsApiVersion, [&] { return BaseInstance()->GraphicsApiVersion(); });
}

std::string DeviceInfoCacheDecorator::GraphicsApiFeatureLevel() const
{
    return KeptText(_cache.GraphicsApiFeatureLevel, [&] { return BaseInstance()->GraphicsApiFeatureLevel(); });
}

std::vector<std::string> DeviceInfoCacheDecorator::AudioDevices() const
{
    return Guard([&] { return BaseInstance()->AudioDevices(); }, std::vector<std::string>{});
}

std::string DeviceInfoCacheDecorator::AudioPrimaryInputDevice() const
{
    return LiveText([&] { return BaseInstance()->AudioPrimaryInputDevice(); });
}

std::string DeviceInfoCacheDecorator::AudioPrimaryOutputDevice() const
{
    return LiveText([&] { return BaseInstance()->AudioPrimaryOutputDevice(); });
}

std::string DeviceInfoCacheDecorator::AudioPrimaryOutputChannels() const
{
    return LiveText([&] { return BaseInstance()->AudioPrimaryOutputChannels(); });
}

std::string DeviceInfoCacheDecorator::CPUManufacturerName() const
{
    return KeptText(_cache.CPUManufacturerName, [&] { return BaseInstance()->CPUManufacturerName(); });
}

std::string DeviceInfoCacheDecorator::CPUArchitectureName() const
{
    return KeptText(_cache.CPUArchitectureName, [&] { return BaseInstance()->CPUArchitectureName(); });
}

std::string DeviceInfoCacheDecorator::CPUProcessorName() const
{
    return KeptText(_cache.CPUProcessorName, [&] { return BaseInstance()->CPUProcessorName(); });
}

int DeviceInfoCacheDecorator::CPUMaxClockSpeedInMhz() const
{
    return KeptPositive(_cache.CPUMaxClockSpeedInMhz, [&] { return BaseInstance()->CPUMaxClockSpeedInMhz(); });
}

int DeviceInfoCacheDecorator::CPUNumberOfPhysicalCores() const
{
    return KeptPositive(_cache.CPUNumberOfPhysicalCores, [&] { return BaseInstance()->CPUNumberOfPhysicalCores(); });
}

int DeviceInfoCacheDecorator::CPUNumberOfLogicalCores() const
{
    return KeptPositive(_cache.CPUNumberOfLogicalCores, [&] { return BaseInstance()->CPUNumberOfLogicalCores(); });
}

Task<int> DeviceInfoCacheDecorator::CPULoadPercentage() const
{
    try {
        return BaseInstance()->CPULoadPercentage().Callback(
            [](const Task<int>& done) { return done.IsSucceeded() ? done.Result() : -1; });
    } catch (...) {
        return Task<int>::FromResult(-1);
    }
}

int DeviceInfoCacheDecorator::DeviceBatteryLevelPercentage() const
{
    return std::max<int>(Guard([&] { return BaseInstance()->DeviceBatteryLevelPercentage(); }, int{}), 0);
}

PowerMode DeviceInfoCacheDecorator::DevicePowerMode() const
{
    return NoValueToUnknown(Guard([&] { return BaseInstance()->DevicePowerMode(); }, PowerMode::NoValue),
                            PowerMode::NoValue, PowerMode::Unknown);
}

BatteryChargingStatus DeviceInfoCacheDecorator::DeviceBatteryChargingStatus() const
{
    return NoValueToUnknown(
        Guard([&] { return BaseInstance()->DeviceBatteryChargingStatus(); }, BatteryChargingStatus::NoValue),
        BatteryChargingStatus::NoValue, BatteryChargingStatus::Unknown);
}

int DeviceInfoCacheDecorator::DisplayCount() const
{
    return std::max<int>(Guard([&] { return BaseInstance()->DisplayCount(); }, int{}), 0);
}

Size DeviceInfoCacheDecorator::VirtualScreenSize() const
{
    return Guard([&] { return BaseInstance()->VirtualScreenSize(); }, Size{});
}

Size DeviceInfoCacheDecorator::MainDisplaySize() const
{
    return Guard([&] { return BaseInstance()->MainDisplaySize(); }, Size{});
}

Size DeviceInfoCacheDecorator::MainDisplayPhysicalSize() const
{
    return Guard([&] { return BaseInstance()->MainDisplayPhysicalSize(); }, Size{});
}

Rect DeviceInfoCacheDecorator::MainDisplayNotchFrame() const
{
    return Guard([&] { return BaseInstance()->MainDisplayNotchFrame(); }, Rect{});
}

float DeviceInfoCacheDecorator::MainDisplayDpi() const
{
    return std::max<float>(Guard([&] { return BaseInstance()->MainDisplayDpi(); }, float{}), 0);
}

int DeviceInfoCacheDecorator::MainDisplayRefreshRate() const
{
    return std::max<int>(Guard([&] { return BaseInstance()->MainDisplayRefreshRate(); }, int{}), 0);
}

int DeviceInfoCacheDecorator::ScreenHeight() const
{
    return KeptPositive(_cache.ScreenHeight, [&] { return BaseInstance()->ScreenHeight(); });
}

int DeviceInfoCacheDecorator::ScreenWidth() const
{
    return KeptPositive(_cache.ScreenWidth, [&] { return BaseInstance()->ScreenWidth(); });
}

double DeviceInfoCacheDecorator::ScreenDpi() const
{
    return KeptPositive(_cache.ScreenDpi, [&] { return BaseInstance()->ScreenDpi(); });
}

std::vector<PhysicalMemoryInfo> DeviceInfoCacheDecorator::PhysicalMemoryInfos() const
{
    if (!_cache.PhysicalMemoryInfos)
        _cache.PhysicalMemoryInfos =
            Guard([&] { return BaseInstance()->PhysicalMemoryInfos(); }, std::vector<PhysicalMemoryInfo>{});
    return *_cache.PhysicalMemoryInfos;
}

Core::MemoryUtilizationInfo DeviceInfoCacheDecorator::MemoryUtilizationInfo() const
{
    return GetMemoryUtilizationInfo(MemoryUtilizationCounters::All);
}

float DeviceInfoCacheDecorator::TemperatureInCelsius() const
{
    const float read = Guard([&] { return BaseInstance()->TemperatureInCelsius(); }, 0.0f);
    return read == -1000 ? 0 : read;
}

Core::ThermalState DeviceInfoCacheDecorator::ThermalState() const
{
    return NoValueToUnknown(Guard([&] { return BaseInstance()->ThermalState(); }, Core::ThermalState::NoValue),
                            Core::ThermalState::NoValue, Core::ThermalState::Unknown);
}

std::vector<DeviceStorageInfo> DeviceInfoCacheDecorator::DeviceStorageInfos() const
{
    return Guard([&] { return BaseInstance()->DeviceStorageInfos(); }, std::vector<DeviceStorageInfo>{});
}

std::vector<DeviceControllerInfo> DeviceInfoCacheDecorator::DeviceControllerInfos() const
{
    return Guard([&] { return BaseInstance()->DeviceControllerInfos(); }, std::vector<DeviceControllerInfo>{});
}

std::string DeviceInfoCacheDecorator::AndroidId() const
{
    return Present(_cache.AndroidId, [&] { return BaseInstance()->AndroidId(); });
}

std::string DeviceInfoCacheDecorator::AmazonAdvertisingId() const
{
    return LiveText([&] { return BaseInstance()->AmazonAdvertisingId(); });
}

std::string DeviceInfoCacheDecorator::GoogleAdvertisingId() const
{
    return LiveText([&] { return BaseInstance()->GoogleAdvertisingId(); });
}

std::string DeviceInfoCacheDecorator::GoogleAppSetId() const
{
    return LiveText([&] { return BaseInstance()->GoogleAppSetId(); });
}

Core::MemoryUtilizationInfo DeviceInfoCacheDecorator::GetMemoryUtilizationInfo(MemoryUtilizationCounters counters) const
{
    return Guard([&] { return BaseInstance()->GetMemoryUtilizationInfo(counters); }, Core::MemoryUtilizationInfo{});
}

} // namespace Corvane::Core
